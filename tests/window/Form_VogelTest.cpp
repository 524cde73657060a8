// The splash window: the owl on a see-through window, the balloon it speaks in (title, side,
// blank and hidden cases), the wing beat ending at rest, the waits, and closing on destruction.
#include "window/Form_Vogel.h"

#include "widgets/Augen.h"
#include "widgets/BalloonControl.h"
#include "widgets/MascotPictures.h"

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
QList<TBalloon*> VisibleBalloons()
{
    QList<TBalloon*> balloons;
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (auto* balloon = qobject_cast<TBalloon*>(window); balloon && balloon->isVisible())
            balloons << balloon;
    }
    return balloons;
}

QStringList LabelTexts(const QWidget* window)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

class Form_Vogel : public testing::Test
{
protected:
    void SetUp() override
    {
        splash = std::make_unique<TForm_Vogel>();
        splash->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(splash.get()));
    }

    void TearDown() override
    {
        splash.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<TForm_Vogel> splash;
};

TEST_F(Form_Vogel, ShowsTheOwlWithLiveEyesAndNothingAroundIt)
{
    EXPECT_EQ(splash->size(), QSize(55, 85));
    EXPECT_EQ(splash->pos(), TForm_Vogel::ScreenCentre());
    EXPECT_EQ(splash->Augen->geometry(), QRect(16, 2, 25, 17));
    splash->Augen->SetActive(false); // no pupils in the way
    const QImage picture = splash->grab().toImage();
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);     // corners see-through
    EXPECT_EQ(picture.pixelColor(54, 84).alpha(), 0);   // no box around the owl
    EXPECT_EQ(picture.pixelColor(27, 50).alpha(), 255); // the owl's breast
    // The eyes' whites, drawn over the owl's head.
    EXPECT_EQ(picture.pixelColor(16 + 5, 2 + 8), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(16 + 19, 2 + 8), QColor(Qt::white));
}

TEST_F(Form_Vogel, ShapeForScreensWithoutTranslucencyIsTheFramesOwl)
{
    // The picture stands 1 pixel left of the window and 2 below its top. Points: breast, foot,
    // the left wing half raised (frame 1) and raised (frame 2), a corner, above the head.
    const QPoint breast(27, 50), foot(22, 79), halfRaised(7, 33), raised(7, 20);
    const struct
    {
        int Frame;
        std::vector<QPoint> Inside;
        std::vector<QPoint> Outside;
    } frames[] = {{1, {breast, foot, halfRaised}, {raised, {0, 84}, {27, 0}}},
                  {2, {breast, foot, raised}, {halfRaised, {0, 84}, {27, 0}}},
                  {3, {breast, foot}, {raised, halfRaised, {0, 84}, {27, 0}}}};
    for (const auto& row : frames)
    {
        SCOPED_TRACE(row.Frame);
        const QRegion shape = splash->OwlShape(row.Frame);
        EXPECT_TRUE(shape.contains(QRect(16, 2, 25, 17))); // the eyes
        for (const QPoint& point : row.Inside)
            EXPECT_TRUE(shape.contains(point)) << point.x() << "," << point.y();
        for (const QPoint& point : row.Outside)
            EXPECT_FALSE(shape.contains(point)) << point.x() << "," << point.y();
    }
}

struct TSayCase
{
    const char* Name;
    int Left; // the window's left edge on the 800 pixels wide test screen
    QString Text;
    QString Title;
    TBalloonPosition Position;
    int ArrowX; // relative to the window's left edge
    QString Shown;
};

class Say : public Form_Vogel, public testing::WithParamInterface<TSayCase>
{
};

TEST_P(Say, PutsTheBalloonAboveTheOwlTowardsTheMiddle)
{
    const TSayCase& row = GetParam();
    splash->move(row.Left, 300);
    splash->Say(row.Text, false);
    const QList<TBalloon*> balloons = VisibleBalloons();
    ASSERT_EQ(balloons.size(), 1);
    EXPECT_EQ(splash->bh_1->Title, row.Title);
    EXPECT_EQ(splash->bh_1->Position, row.Position);
    EXPECT_EQ(splash->bh_1->PixelCoordinateX, row.Left + row.ArrowX);
    EXPECT_EQ(splash->bh_1->PixelCoordinateY, 300);
    EXPECT_TRUE(LabelTexts(balloons.first()).contains(row.Shown));
}

// The owl's picture is 57 wide: its head is 28 to the right of the window's left edge.
INSTANTIATE_TEST_SUITE_P(
    Sides, Say,
    testing::Values(TSayCase{"greeting_in_the_right_half", 400, "Hallo", "",
                             TBalloonPosition::blnArrowTopLeft, 18, "Hallo"},
                    TSayCase{"tip_in_the_left_half", 399, "Tipp: Ziehe!", "Info",
                             TBalloonPosition::blnArrowTopRight, 38, "Tipp: Ziehe!"},
                    TSayCase{"lines_broken_plainly", 100, "ZorvChess\r\n\r\nBitte warten!", "",
                             TBalloonPosition::blnArrowTopRight, 38, "ZorvChess\n\nBitte warten!"}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(Form_Vogel, BlankTextOnlyClosesTheBalloon)
{
    splash->Say(QStringLiteral("Hallo"), false);
    ASSERT_EQ(VisibleBalloons().size(), 1);
    splash->Say(QStringLiteral(" \r\n "), false);
    EXPECT_TRUE(VisibleBalloons().isEmpty());
}

TEST_F(Form_Vogel, HiddenOrDisabledWindowSaysNothing)
{
    splash->setEnabled(false);
    splash->Say(QStringLiteral("Hallo"), false);
    EXPECT_TRUE(VisibleBalloons().isEmpty());
    splash->setEnabled(true);
    splash->hide();
    splash->Say(QStringLiteral("Hallo"), false);
    EXPECT_TRUE(VisibleBalloons().isEmpty());
}

TEST_F(Form_Vogel, GoingAwayClosesTheBalloons)
{
    splash->Say(QStringLiteral("Hallo"), false);
    ASSERT_EQ(VisibleBalloons().size(), 1);
    splash.reset();
    EXPECT_TRUE(VisibleBalloons().isEmpty());
}

TEST_F(Form_Vogel, WingBeatEndsWithTheOwlAtRest)
{
    splash->PlayBirdAnimation();
    const QImage rest =
        MascotFrame(3).pixmap(TForm_Vogel::BirdSize, splash->devicePixelRatioF()).toImage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash->Vogel->pixmap().toImage() == rest; }, 1000));
    // It stays there: the beat plays once.
    QTest::qWait(300);
    EXPECT_EQ(splash->Vogel->pixmap().toImage(), rest);
}

TEST_F(Form_Vogel, WaitTicksAnswersEventsAtLeastOnceAndWaitsTheAmount)
{
    bool answered = false;
    QMetaObject::invokeMethod(
        qApp, [&answered] { answered = true; }, Qt::QueuedConnection);
    TForm_Vogel::WaitTicks(0);
    EXPECT_TRUE(answered);

    QElapsedTimer clock;
    clock.start();
    TForm_Vogel::WaitTicks(-60);
    EXPECT_GE(clock.elapsed(), 60);
}
} // namespace
