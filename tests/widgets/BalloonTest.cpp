// Speech balloons: placement of the arrow's tip, shape, layout, closing.
#include "widgets/BalloonControl.h"
#include "widgets/HintService.h"

#include <functional>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace
{
// The screen point every balloon in these tests is aimed at: Show passes it as the pixel
// coordinates, and the position rows check that the arrow's tip lands exactly on it.
const QPoint Point(400, 300);

// Builds a TBalloonControl on the stack and returns the balloon from ShowBalloon; the tests go on
// using the returned balloon after the control has gone out of scope.
TBalloon* Show(TBalloonPosition position, const QString& title = QString(),
               bool translucent = false)
{
    TBalloonControl control;
    // The lines carry leading and trailing spaces on purpose: the title test expects a body label
    // reading "Spielverlauf laden\naus der Liste", so the balloon must trim each line and join the
    // lines with a newline.
    control.Text = {QStringLiteral("  Spielverlauf laden"), QStringLiteral("aus der Liste ")};
    control.Title = title;
    control.Position = position;
    control.PixelCoordinateX = Point.x();
    control.PixelCoordinateY = Point.y();
    return control.ShowBalloon(translucent);
}

// CloseAllBalloons on its own does not make the windows disappear from one test to the next, so
// the pending DeferredDelete events are delivered here; only after that do the QPointer checks in
// later tests see null.
void CloseAll()
{
    TBalloonControl::CloseAllBalloons();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct PositionRow
{
    const char* name;
    TBalloonPosition position;
    // This is a function of width and height because the balloon's size follows its text and is
    // only known after it is shown.
    std::function<QPoint(int w, int h)> tip; // where the arrow's tip lies in the window
    QPoint inward;                           // from the tip into the arrow
    bool bodyAbove;
};

class BalloonPosition : public ::testing::TestWithParam<PositionRow>
{
protected:
    // Without this, one row's balloon would still be open when the next row shows its own.
    void TearDown() override { CloseAll(); }
};
} // namespace

TEST_P(BalloonPosition, PutsTheArrowTipOnThePoint)
{
    const PositionRow& row = GetParam();
    TBalloon* balloon = Show(row.position);
    const int w = balloon->width();
    const int h = balloon->height();
    const QPoint tip = row.tip(w, h);
    // For example, in above_left the tip is at (w - 20, h), so the balloon's top left must be at
    // (400 - w + 20, 300 - h).
    EXPECT_EQ(balloon->pos() + tip, Point);

    const QRegion shape = balloon->mask();
    // The points one and five steps inward from the tip must lie inside the mask, so the arrow is
    // part of the window shape. For above_left these are (w - 21, h - 2) and (w - 25, h - 10).
    EXPECT_TRUE(shape.contains(tip + row.inward));
    EXPECT_TRUE(shape.contains(tip + 5 * row.inward));
    // The body is a rounded rectangle: its far corners are cut, its middle is inside.
    EXPECT_FALSE(shape.contains(QPoint(0, row.bodyAbove ? 0 : h - 1)));
    EXPECT_TRUE(shape.contains(QPoint(w / 2, row.bodyAbove ? 3 : h - 4)));
    // Beside the arrow, outside the body, lies nothing.
    EXPECT_FALSE(shape.contains(QPoint(2, row.bodyAbove ? h - 2 : 1)));
}

// The tip sits 20 pixels from the left or right side. In the two rows whose body is above, the tip
// lies on the bottom edge; in the two rows whose body is below, it lies 2 pixels from the top.
INSTANTIATE_TEST_SUITE_P(
    Rows, BalloonPosition,
    ::testing::Values(PositionRow{"above_left", TBalloonPosition::blnArrowTopLeft,
                                  [](int w, int h) { return QPoint(w - 20, h); }, QPoint(-1, -2),
                                  true},
                      PositionRow{"above_right", TBalloonPosition::blnArrowTopRight,
                                  [](int, int h) { return QPoint(20, h); }, QPoint(1, -2), true},
                      PositionRow{"below_left", TBalloonPosition::blnArrowBottomLeft,
                                  [](int w, int) { return QPoint(w - 20, 2); }, QPoint(-1, 2),
                                  false},
                      PositionRow{"below_right", TBalloonPosition::blnArrowBottomRight,
                                  [](int, int) { return QPoint(20, 2); }, QPoint(1, 2), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Balloon, TitleBringsTheIconAndPushesTheTextDown)
{
    TBalloon* titled = Show(TBalloonPosition::blnArrowTopLeft, QStringLiteral("Info"));
    QList<QLabel*> labels = titled->findChildren<QLabel*>();
    const auto labelWith = [&](const QString& text)
    {
        for (QLabel* label : labels)
        {
            if (label->text() == text)
                return label;
        }
        return static_cast<QLabel*>(nullptr);
    };
    const QString text = QStringLiteral("Spielverlauf laden\naus der Liste");
    QLabel* title = labelWith(QStringLiteral("Info"));
    QLabel* body = labelWith(text);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(body, nullptr);
    // The title sits to the right of the icon at (10, 10).
    EXPECT_EQ(title->pos(), QPoint(34, 12));
    // bottom() is inclusive, so adding 1 gives the first row below the title; the body starts 8
    // pixels under that.
    EXPECT_EQ(body->y(), title->geometry().bottom() + 1 + 8);
    // The icon is the only label that has no text.
    const QLabel* icon = labelWith(QString());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->pos(), QPoint(10, 10));
    // The space under the body is 30 here, against 10 for the plain balloon below, which matches
    // the 20 pixels the arrow takes when it is at the bottom.
    EXPECT_EQ(titled->height(), body->geometry().bottom() + 1 + 30);

    TBalloon* plain = Show(TBalloonPosition::blnArrowBottomRight);
    labels = plain->findChildren<QLabel*>();
    body = labelWith(text);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->pos(), QPoint(10, 32)); // the title's place, 20 lower for the arrow on top
    // Any text-less label that carries a pixmap would be an icon, and an untitled balloon must
    // show none.
    for (const QLabel* label : labels)
    {
        if (label->text().isEmpty() && label->pixmap().isNull() == false)
            ADD_FAILURE() << "an icon shows without a title";
    }
    EXPECT_EQ(plain->height(), body->geometry().bottom() + 1 + 10);
    CloseAll();
}

TEST(Balloon, CloseAllBalloonsCountsWhatItClosed)
{
    QPointer<TBalloon> first = Show(TBalloonPosition::blnArrowTopLeft);
    QPointer<TBalloon> second = Show(TBalloonPosition::blnArrowTopRight);
    QPointer<TBalloon> third = Show(TBalloonPosition::blnArrowBottomLeft, QStringLiteral("Fehler"));
    // The second call is made before any deferred deletion has run, so a balloon that is already
    // closed must not be counted again even though it still exists.
    EXPECT_EQ(TBalloonControl::CloseAllBalloons(), 3);
    EXPECT_EQ(TBalloonControl::CloseAllBalloons(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull() && second.isNull() && third.isNull());
}

TEST(Balloon, ClickClosesItAndTranslucentIsAlpha80)
{
    QPointer<TBalloon> balloon = Show(TBalloonPosition::blnArrowTopLeft, QString(), true);
    // 80 / 255 is about 0.314; the tolerance allows for the window system rounding the opacity.
    EXPECT_NEAR(balloon->windowOpacity(), 80 / 255.0, 0.003);
    EXPECT_TRUE(balloon->isVisible());
    // (15, 8) lies inside the body, which is at the top for an arrow at the top left.
    QTest::mouseClick(balloon, Qt::LeftButton, Qt::NoModifier, QPoint(15, 8));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(balloon.isNull());
    // A balloon closed by a click is no longer counted.
    EXPECT_EQ(TBalloonControl::CloseAllBalloons(), 0);
}

// Closing balloons runs inside event handlers and the hint service's filter: a balloon whose
// deletion is due must not be deleted while one of its events is still being delivered.
TEST(Balloon, ClosingBalloonsDeletesNoWindowInTheMiddleOfItsEvent)
{
    QPointer<TBalloon> balloon = Show(TBalloonPosition::blnArrowTopLeft);
    ASSERT_TRUE(balloon->windowHandle() != nullptr);
    // Closed inside a nested event loop, as from a message window: its deletion is due as soon
    // as events are processed at an outer level.
    QEventLoop nested;
    // The lambda closes the balloon from inside the nested loop and then ends that loop.
    QTimer::singleShot(0, &nested,
                       [&]
                       {
                           balloon->close();
                           nested.quit();
                       });
    nested.exec();
    // The balloon must still exist after the nested loop returns, so its deletion is held back and
    // not carried out inside that loop.
    ASSERT_FALSE(balloon.isNull());
    // The pointer leaves the balloon's window, and the hint that changes with it closes balloons.
    SetApplicationHint(QStringLiteral("vorher"));
    SetHintHandler([](const QString&) { TBalloonControl::CloseAllBalloons(); });
    QEvent leave(QEvent::Leave);
    // The handler closes every balloon while this Leave is still being delivered to the balloon's
    // own window, so the window must survive until sendEvent returns.
    QCoreApplication::sendEvent(balloon->windowHandle(), &leave);
    // The handler and the hint are reset so that no later test sees them.
    SetHintHandler({});
    SetApplicationHint(QString());
    // The balloon is gone only once the deferred deletions are flushed.
    CloseAll();
    EXPECT_TRUE(balloon.isNull());
}

TEST(Balloon, NeverTakesTheFocus)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Show(TBalloonPosition::blnArrowTopLeft, QStringLiteral("Info"));
    QCoreApplication::processEvents();
    // The window made active above must stay active after the balloon appears and events are
    // processed.
    EXPECT_EQ(QApplication::activeWindow(), &window);
    CloseAll();
}
