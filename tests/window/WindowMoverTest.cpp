// Moving the frameless window by its drag surfaces. Offscreen there is no window system to move
// it, so the window follows the pointer itself: only while the button pressed on a drag surface
// is held.
#include "FormFixture.h"
#include "services/Services.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"

#include <functional>

#include <QPushButton>

namespace
{
// A pointer event on the control at a point of the control.
void Send(QWidget* control, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    // The local point becomes the event's position and its global mapping the screen position;
    // sendEvent delivers the event straight to this control and returns after it is handled.
    QMouseEvent event(type, QPointF(at), control->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

void Press(QWidget* control, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    Send(control, QEvent::MouseButtonPress, at, button, held);
}

void MoveTo(QWidget* control, QPoint at, Qt::MouseButtons held)
{
    Send(control, QEvent::MouseMove, at, Qt::NoButton, held);
}

void Release(QWidget* control, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    Send(control, QEvent::MouseButtonRelease, at, button, held);
}

// Away lies (30, 20) from PressAt, which is the offset a drag should move the window by.
constexpr QPoint PressAt(100, 10);
constexpr QPoint Away(130, 30);
} // namespace

using WindowMover = FormFixture;

TEST_F(WindowMover, FollowsThePointerWhileTheButtonIsHeldAndStopsAtTheRelease)
{
    const QPoint start = form->pos();
    Press(form->lb_kopf, PressAt, Qt::LeftButton, Qt::LeftButton);
    // A left press on a drag surface sets the SizeAll override cursor.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    MoveTo(form->lb_kopf, Away, Qt::LeftButton);
    // The window moves by exactly the pointer's travel, so it stands at start + (30, 20).
    EXPECT_EQ(form->pos(), start + (Away - PressAt));
    Release(form->lb_kopf, Away, Qt::LeftButton, Qt::NoButton);
    // The release must remove the override cursor again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Afterwards pointer moves are hover moves again.
    MoveTo(form->lb_kopf, PressAt, Qt::NoButton);
    // The window must stay where the drag left it, and the menu button must react to hovering
    // again.
    Hover(form->btnMenue);
    EXPECT_EQ(form->pos(), start + (Away - PressAt));
    EXPECT_TRUE(form->p_menue->isVisible());
}

TEST_F(WindowMover, RightButtonMovesTooWithoutTheSizeAllCursor)
{
    const QPoint start = form->pos();
    Press(form->WPPanBrettRight, PressAt, Qt::RightButton, Qt::RightButton);
    // A right press moves the window too, but it must set no override cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    MoveTo(form->WPPanBrettRight, Away, Qt::RightButton);
    Release(form->WPPanBrettRight, Away, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(form->pos(), start + (Away - PressAt));
}

// Sequences after which the window must stand where it stood.
struct TStayRow
{
    const char* Situation;
    // Runs the steps on the fixture and its form; Situation also names the test instance.
    std::function<void(FormFixture&, TZorvChessForm&)> Sequence;
};

class WindowStays : public FormFixture, public testing::WithParamInterface<TStayRow>
{
};

TEST_P(WindowStays, AfterTheSequence)
{
    const QPoint start = form->pos();
    GetParam().Sequence(*this, *form);
    // Whatever came before, a pointer move without a button is no move of the window.
    MoveTo(form->Display, Away + QPoint(40, 40), Qt::NoButton);
    MoveTo(form->WPPanBrettLeft, PressAt, Qt::NoButton);
    // Neither the sequence nor the button-less moves over Display and WPPanBrettLeft after it may
    // have moved the window or left an override cursor.
    EXPECT_EQ(form->pos(), start);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Each row runs as a test of its own, named by its Situation.
INSTANTIATE_TEST_SUITE_P(
    Rows, WindowStays,
    testing::Values(TStayRow{"click_without_motion",
                             [](FormFixture&, TZorvChessForm& form)
                             {
                                 // A press and a release at the same point form a click without
                                 // motion, which must not move the window.
                                 Press(form.WPPanBrettLeft, PressAt, Qt::LeftButton,
                                       Qt::LeftButton);
                                 Release(form.WPPanBrettLeft, PressAt, Qt::LeftButton,
                                         Qt::NoButton);
                             }},
                    TStayRow{"release_lost", [](FormFixture&, TZorvChessForm& form)
                             { Press(form.Display, PressAt, Qt::LeftButton, Qt::LeftButton); }},
                    TStayRow{"second_button",
                             [](FormFixture&, TZorvChessForm& form)
                             {
                                 // A second button is pressed during a left drag; the moves with
                                 // both buttons and then with the left alone must not move the
                                 // window.
                                 Press(form.DisplayTop, PressAt, Qt::LeftButton, Qt::LeftButton);
                                 Press(form.DisplayTop, PressAt, Qt::RightButton,
                                       Qt::LeftButton | Qt::RightButton);
                                 MoveTo(form.DisplayTop, Away, Qt::LeftButton | Qt::RightButton);
                                 MoveTo(form.DisplayTop, Away, Qt::LeftButton);
                             }},
                    TStayRow{"press_elsewhere",
                             [](FormFixture&, TZorvChessForm& form)
                             {
                                 // The press falls on a button, not on a drag surface, so holding
                                 // the left button while the pointer moves over Display must not
                                 // drag the window.
                                 Press(form.btnStart, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
                                 MoveTo(form.btnStart, Away, Qt::LeftButton);
                                 MoveTo(form.Display, Away, Qt::LeftButton);
                             }},
                    TStayRow{"notice_takes_the_release",
                             [](FormFixture& fixture, TZorvChessForm& form)
                             {
                                 // A drag begins on lb_kopf, then a notice opens and the fixture's
                                 // answer closes it, so the release never reaches the form and the
                                 // later button-less moves must not drag.
                                 Press(form.lb_kopf, PressAt, Qt::LeftButton, Qt::LeftButton);
                                 fixture.AnswerNextMessage([](TForm_Message& window)
                                                           { window.close(); });
                                 ShowNotice(QStringLiteral("Eine Meldung"));
                             }}),
    [](const auto& row) { return std::string(row.param.Situation); });
