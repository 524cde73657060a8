// The program's own controls: glass button accelerator, radio group, track bar, progress bar.
#include "widgets/GlassButton.h"
#include "widgets/LevelProgressBar.h"
#include "widgets/RadioGroup.h"
#include "widgets/TrackBar.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(GlassButton, ClicksOnItsAcceleratorAndOnTheMouse)
{
    QWidget window;
    // The "&" makes Alt+N this button's accelerator.
    auto* button = new TGlassButton(QStringLiteral("&Neues Spiel"), &window);
    button->setGeometry(8, 40, 185, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // The key goes to the window and not to the button, because the button cannot take focus (see
    // the last check).
    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    // An accelerator presses the button visibly, so the click follows a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, 2000));
    // A mouse click takes effect at once, so the count reads 2 immediately, with no wait.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    // With NoFocus, clicking the button leaves the keyboard focus where it was.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST(RadioGroup, SelectsTheClickedEntryAndKeepsTheIndexInRange)
{
    TRadioGroup group;
    group.SetCaption(QStringLiteral("wer spielt:"));
    group.SetItems({QStringLiteral("Computer spielt weiß"),
                    QStringLiteral("Computer spielt schwarz"),
                    QStringLiteral("Computer spielt nicht")});
    group.resize(185, 80);
    // After SetItems the first entry is selected.
    EXPECT_EQ(group.ItemIndex(), 0);
    QSignalSpy clicks(&group, &TRadioGroup::Click);

    // Entries share the room below the caption; a click in the last third picks the last.
    QTest::mouseClick(&group, Qt::LeftButton, Qt::NoModifier, QPoint(40, 72));
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&group, Qt::LeftButton, Qt::NoModifier, QPoint(40, 72));
    EXPECT_EQ(clicks.count(), 1); // no change, no click

    // With three entries, an index past the end is clamped to the last one, 2, while any negative
    // index becomes -1, meaning nothing is selected.
    group.SetItemIndex(3);
    EXPECT_EQ(group.ItemIndex(), 2);
    group.SetItemIndex(-5);
    EXPECT_EQ(group.ItemIndex(), -1);
}

TEST(TrackBar, ClickMovesTheThumbToTheNearestPosition)
{
    TTrackBar bar;
    bar.setRange(1, 8);
    bar.setValue(3);
    bar.resize(185, 40);
    QSignalSpy changed(&bar, &QAbstractSlider::valueChanged);
    // x = 184 is the last pixel of the 185-wide bar, which maps to the maximum, 8; x = 0 maps to
    // the minimum, 1.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(184, 10));
    EXPECT_EQ(bar.value(), 8);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(0, 10));
    EXPECT_EQ(bar.value(), 1);
    // Both clicks changed the value, first from 3 to 8 and then from 8 to 1, so exactly two
    // signals arrive.
    EXPECT_EQ(changed.count(), 2);
}

TEST(LevelProgressBar, ColoursEachBlockByItsLevel)
{
    TLevelProgressBar bar;
    bar.setTextVisible(false);
    bar.resize(280, 20);
    // At the maximum the whole bar is filled: the block at the left is green, and the block at the
    // right is red.
    bar.setValue(100);
    const QImage image = bar.grab().toImage();
    const QColor low = image.pixelColor(10, 10);
    const QColor high = image.pixelColor(270, 10);
    EXPECT_GT(low.green(), 150);
    EXPECT_LT(low.red(), 120);
    EXPECT_GT(high.red(), 150);
    EXPECT_LT(high.green(), 120);

    bar.setValue(0);
    // At value 0 no block is drawn, so the left pixel is not green.
    EXPECT_LT(bar.grab().toImage().pixelColor(10, 10).green(), 120);
}

TEST(LevelProgressBar, WithoutAnEndShowsARunOfBlocksThatMoves)
{
    TLevelProgressBar bar;
    bar.setTextVisible(false);
    bar.resize(280, 20);
    // A range of 0 to 0 is QProgressBar's busy mode, which has no end value.
    bar.setRange(0, 0);
    bar.show();
    const auto litPixels = [&bar]
    {
        const QImage image = bar.grab().toImage();
        QList<int> lit;
        for (int x = 0; x < image.width(); ++x)
        {
            // A pixel counts as lit when its green channel is above 150 in row 10.
            if (image.pixelColor(x, 10).green() > 150)
                lit << x;
        }
        return lit;
    };
    const QList<int> first = litPixels();
    EXPECT_FALSE(first.isEmpty());
    // Fewer lit pixels than half the width shows a run of blocks rather than a full bar.
    EXPECT_LT(first.size(), bar.width() / 2);
    // The pattern must change within 2 seconds, which proves the run moves by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return litPixels() != first; }, 2000));

    bar.setRange(0, 100);
    bar.setValue(0);
    // Once a real range is set at value 0, the busy run must stop being drawn.
    EXPECT_TRUE(litPixels().isEmpty());
}
