/*
 * Turns presses on six surfaces of the frameless window into window drags. This object filters
 * their events and closes all balloons on each press. The drag itself is left to the TWindowDrag
 * member, which gets every event that is not a press.
 */
#include "window/WindowMover.h"

#include "widgets/BalloonControl.h"
#include "widgets/Shader.h"
#include "widgets/WallPaper.h"
#include "window/ZorvChessForm.h"

#include <initializer_list>

#include <QLabel>
#include <QMouseEvent>

TWindowMover::TWindowMover(TZorvChessForm& form)
    : m_form(form)
    , m_drag(form)
{
    const std::initializer_list<QWidget*> dragSurfaces = {form.WPPanBrettLeft,  form.PanBrettTop,
                                                          form.DisplayTop,      form.lb_kopf,
                                                          form.WPPanBrettRight, form.Display};
    for (QWidget* surface : dragSurfaces)
        surface->installEventFilter(this);
}

bool TWindowMover::eventFilter(QObject* watched, QEvent* event)
{
    // Events that are not presses go to the drag, and its answer decides whether the surface still
    // sees them.
    if (event->type() != QEvent::MouseButtonPress)
        return m_drag.PointerEvent(*event);
    // A second button while moving ends the move instead of starting another.
    if (m_drag.Moving())
    {
        m_drag.End();
        return true;
    }
    const auto* press = static_cast<QMouseEvent*>(event);
    OnMouseDown(static_cast<QWidget*>(watched), press->button(), press->globalPosition().toPoint());
    return true;
}

void TWindowMover::OnMouseDown(QWidget* /*sender*/, Qt::MouseButton button, QPoint pressedAt)
{
    TBalloonControl::CloseAllBalloons();
    // A minimised or maximised window is never dragged, though the balloons still close.
    if (m_form.isMinimized() || m_form.isMaximized())
        return;
    if (button == Qt::LeftButton || button == Qt::RightButton)
        m_drag.Begin(button, pressedAt, button == Qt::LeftButton);
}
