// The information window: its size and place, its title, how it closes, and that a blank text
// opens none.
#include "services/Form_Ueber.h"

#include "services/Services.h"
#include "support/ModalWindowWatch.h"
#include "widgets/DesignedFonts.h"
#include "widgets/GlassButton.h"
#include "widgets/HintService.h"
#include "widgets/ScrollingText.h"
#include "widgets/Shader.h"

#include <functional>
#include <optional>

#include <QAccessible>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

namespace
{
// HintLight is the hint colour expected only while the information window is open.
const QColor HintLight(209, 225, 250);

class InfoWindow : public ::testing::Test
{
protected:
    // Every test must close the window itself; the guard closing it counts as a failure.
    void TearDown() override { EXPECT_FALSE(watch.GuardFired()) << "the guard closed the window"; }

    TModalWindowWatch<TForm_Ueber> watch;
};

// Measures a line in pixels in CanvasFont, bold or not, which is the width the window is expected
// to fit.
int DrawnWidth(const QString& text, bool bold)
{
    QFont font = CanvasFont();
    font.setBold(bold);
    return QFontMetrics(font).horizontalAdvance(text);
}
} // namespace

TEST_F(InfoWindow, FitsTheWidestLineAsDrawnOverItsOwnerWithTheLightHintsWhileOpen)
{
    // Yellow is set first so the test can see the window change the hint colour while open and put
    // yellow back afterwards.
    SetHintColor(Qt::yellow);
    QWidget owner;
    owner.setGeometry(100, 80, 868, 567);
    owner.show();
    // The bold line is the widest only as drawn, bold and without its "#".
    const QString boldLine = QStringLiteral("Eine breite Zeile in fetter Schrift");
    const QString plainLine = QStringLiteral("Eine breite Zeile in dünner Schrift...");
    // Together these hold only if bold is taken into account: undrawn, the plain line is over 3
    // pixels wider, yet the bold line drawn bold is wider still.
    ASSERT_LT(DrawnWidth(plainLine, false), DrawnWidth(boldLine, true));
    ASSERT_GT(DrawnWidth(plainLine, false), DrawnWidth(boldLine, false) + 3);
    QStringList lines;
    QRect geometry;
    int buttonLeft = -1;
    QString accessibleName;
    QColor hintsWhileOpen;
    bool scrolling = false;
    watch.WhenShown(
        [&](TForm_Ueber& window)
        {
            lines = window.ScrollingText->Lines();
            geometry = window.geometry();
            buttonLeft = window.btn_ende->x();
            accessibleName =
                QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name);
            hintsWhileOpen = HintColor();
            scrolling = window.ScrollingText->Active();
            window.reject();
        });
    // The text mixes CR LF and a bare LF. Both split lines, the blank line is kept as an empty
    // line, and the '#' stays in Lines although it is not measured.
    ShowInfoWindow(QStringLiteral("Titel\r\n#") + boldLine + QStringLiteral("\n") + plainLine +
                       QStringLiteral("\r\n\r\nhttps://www.zorv-software.example"),
                   &owner);
    ASSERT_TRUE(watch.Seen);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Titel"), QLatin1Char('#') + boldLine, plainLine,
                                  QString(), QStringLiteral("https://www.zorv-software.example")}));
    // Expected width is the widest drawn line plus 20. Expected height is 567 - 80 = 487, and the
    // button is centred for a width of 99, at (width - 99) / 2.
    const int width = DrawnWidth(boldLine, true) + 20;
    EXPECT_EQ(geometry.size(), QSize(width, 567 - 80));
    EXPECT_LE((geometry.center() - owner.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(buttonLeft, (width - 99) / 2);
    EXPECT_EQ(
        accessibleName,
        QStringLiteral("Informationen zu %1 Version %2").arg(ProgramBaseName(), ProgramVersion()));
    EXPECT_EQ(hintsWhileOpen, HintLight);
    EXPECT_EQ(HintColor(), QColor(Qt::yellow)) << "the hint colour stays changed";
    EXPECT_TRUE(scrolling);
}

// A line of 400 'W' is wider than the screen, so the width is capped at the screen width less 20.
TEST_F(InfoWindow, LineWiderThanTheScreenMakesItScreenWidthLessTwenty)
{
    int width = 0;
    int screenWidth = 0;
    watch.WhenShown(
        [&](TForm_Ueber& window)
        {
            width = window.width();
            screenWidth = window.screen()->geometry().width();
            window.reject();
        });
    ShowInfoWindow(QStringLiteral("Titel\n") + QString(400, QLatin1Char('W')));
    ASSERT_TRUE(watch.Seen);
    EXPECT_EQ(width, screenWidth - 20);
}

TEST_F(InfoWindow, BlankTextOpensNone)
{
    watch.WhenShown([](TForm_Ueber& window) { window.reject(); });
    // Blank, space-only and line-break-only texts must open no window; processEvents lets any
    // queued showing happen before Seen is checked.
    for (const QString& blank : {QString(), QStringLiteral("  "), QStringLiteral("\r\n \t\r\n")})
        ShowInfoWindow(blank);
    QCoreApplication::processEvents();
    EXPECT_FALSE(watch.Seen);
}

TEST_F(InfoWindow, PanelMovesTheWindowWhileTheLeftButtonIsHeld)
{
    QPoint start;
    QPoint moved;
    std::optional<Qt::CursorShape> cursorWhileMoving;
    watch.WhenShown(
        [&](TForm_Ueber& window)
        {
            start = window.pos();
            TShader* panel = window.PanBottom;
            // A move event carries NoButton as its own button and the held left button only in its
            // buttons state, as Qt reports a real drag.
            const auto send = [panel](QEvent::Type type, QPoint at, Qt::MouseButtons held)
            {
                QMouseEvent event(type, QPointF(at), panel->mapToGlobal(QPointF(at)),
                                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                                  Qt::NoModifier);
                QApplication::sendEvent(panel, &event);
            };
            // Pressing at (5, 5) and moving to (45, 25) must move the window by (40, 20). The
            // SizeAll cursor must be set while the button is held and removed on release.
            send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
            // The cursor is read only when set, so a missing override shows up as a failed
            // comparison.
            if (QApplication::overrideCursor() != nullptr)
                cursorWhileMoving = QApplication::overrideCursor()->shape();
            send(QEvent::MouseMove, QPoint(45, 25), Qt::LeftButton);
            send(QEvent::MouseButtonRelease, QPoint(45, 25), Qt::NoButton);
            moved = window.pos();
            window.reject();
        });
    ShowInfoWindow(QStringLiteral("Titel"));
    ASSERT_TRUE(watch.Seen);
    EXPECT_EQ(moved, start + QPoint(40, 20));
    EXPECT_EQ(cursorWhileMoving, Qt::SizeAllCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

struct TCloseRow
{
    const char* Name;
    std::function<void(TForm_Ueber&)> Close;
};

class InfoWindowCloses : public InfoWindow, public ::testing::WithParamInterface<TCloseRow>
{
};

TEST_P(InfoWindowCloses, AsCancelled)
{
    // QPointer becomes null once the window is deleted, which shows the window does not outlive
    // ShowInfoWindow.
    QPointer<TForm_Ueber> shown;
    int result = -1;
    watch.WhenShown(
        [&](TForm_Ueber& window)
        {
            shown = &window;
            QObject::connect(&window, &QDialog::finished, [&result](int r) { result = r; });
            GetParam().Close(window);
        });
    ShowInfoWindow(QStringLiteral("Titel\r\nText"));
    ASSERT_TRUE(watch.Seen);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(shown.isNull()) << "the window outlives its display";
}

// The four ways to close are Escape, the end button, the first popup menu action, and Alt+S; each
// must end the window as Rejected.
INSTANTIATE_TEST_SUITE_P(
    Rows, InfoWindowCloses,
    ::testing::Values(
        TCloseRow{"escape", [](TForm_Ueber& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        TCloseRow{"button", [](TForm_Ueber& w) { QTest::mouseClick(w.btn_ende, Qt::LeftButton); }},
        TCloseRow{"menu_item", [](TForm_Ueber& w) { w.PopupMenu->actions().at(0)->trigger(); }},
        TCloseRow{"alt_s",
                  [](TForm_Ueber& w) { QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier); }}),
    [](const auto& row) { return std::string(row.param.Name); });
