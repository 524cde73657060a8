#include "window/WindowMover.h"

#include "widgets/BalloonControl.h"
#include "widgets/Shader.h"
#include "widgets/WallPaper.h"
#include "window/ZorvChessForm.h"

#include <initializer_list>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

TWindowMover::TWindowMover(TZorvChessForm& form)
    : m_form(form)
{
    const std::initializer_list<QWidget*> dragSurfaces = {form.WPPanBrettLeft,  form.PanBrettTop,
                                                          form.DisplayTop,      form.lb_kopf,
                                                          form.WPPanBrettRight, form.Display};
    for (QWidget* surface : dragSurfaces)
        surface->installEventFilter(this);
}

bool TWindowMover::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        // A second button while moving ends the move instead of starting another.
        if (m_manualButton != Qt::NoButton)
        {
            EndManualMove();
            return true;
        }
        const auto* press = static_cast<QMouseEvent*>(event);
        OnMouseDown(static_cast<QWidget*>(watched), press->button(),
                    press->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        return m_manualButton != Qt::NoButton && FollowPointer(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        if (m_manualButton == Qt::NoButton)
            return false;
        EndManualMove();
        return true;
    default:
        return false;
    }
}

void TWindowMover::OnMouseDown(QWidget* /*sender*/, Qt::MouseButton button, QPoint pressedAt)
{
    TBalloonControl::CloseAllBalloons();
    if (m_form.isMinimized() || m_form.isMaximized())
        return;
    if (button == Qt::RightButton)
    {
        BeginWindowMove(button, pressedAt);
        return;
    }
    QApplication::setOverrideCursor(Qt::SizeAllCursor);
    m_sizeAllShown = true;
    if (button == Qt::LeftButton)
        BeginWindowMove(button, pressedAt);
    // A move by the window system runs on its own; the normal cursor returns at once.
    if (m_manualButton == Qt::NoButton)
        EndManualMove();
}

void TWindowMover::BeginWindowMove(Qt::MouseButton button, QPoint pressedAt)
{
    QWindow* handle = m_form.windowHandle();
    if (handle != nullptr && handle->startSystemMove())
        return;
    // Without the window system's help the window follows the pointer until the button is up.
    m_manualButton = button;
    m_pressedAt = pressedAt;
    m_windowAtPress = m_form.pos();
}

bool TWindowMover::FollowPointer(const QMouseEvent& event)
{
    // A release that never arrived (a grab lost to another window, a notice that took it) shows
    // as a move without the button: the move is over, and this pointer move is an ordinary one.
    if (event.buttons() != m_manualButton)
    {
        EndManualMove();
        return false;
    }
    m_form.move(m_windowAtPress + event.globalPosition().toPoint() - m_pressedAt);
    return true;
}

void TWindowMover::EndManualMove()
{
    m_manualButton = Qt::NoButton;
    if (m_sizeAllShown)
    {
        m_sizeAllShown = false;
        QApplication::restoreOverrideCursor();
    }
}
