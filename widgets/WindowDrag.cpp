/*
 * Begin records the button, the press point and the window's position. PointerEvent hands moves to
 * Follow and releases to End. End clears the button and restores the override cursor at most once,
 * so repeated calls, including the destructor's, are harmless.
 */
#include "widgets/WindowDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

TWindowDrag::TWindowDrag(QWidget& window)
    : m_window(window)
{
}

bool TWindowDrag::Begin(Qt::MouseButton button, QPoint pressedAt, bool sizeAllCursor)
{
    // Ending any earlier move first keeps override cursors from stacking.
    End();
    QWindow* handle = m_window.windowHandle();
    if (handle != nullptr && handle->startSystemMove())
        return false;
    m_button = button;
    m_pressedAt = pressedAt;
    m_windowAtPress = m_window.pos();
    if (sizeAllCursor)
    {
        QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
        m_sizeAllShown = true;
    }
    return true;
}

bool TWindowDrag::PointerEvent(const QEvent& event)
{
    switch (event.type())
    {
    case QEvent::MouseMove:
        return Follow(static_cast<const QMouseEvent&>(event));
    case QEvent::MouseButtonRelease:
        if (!Moving())
            return false;
        End();
        return true;
    default:
        return false;
    }
}

bool TWindowDrag::Follow(const QMouseEvent& event)
{
    if (m_button == Qt::NoButton)
        return false;
    if (event.buttons() != m_button)
    {
        End();
        return false;
    }
    // For example, a window at (100,100), pressed at (500,300), with the pointer now at (520,310),
    // moves to (120,110).
    m_window.move(m_windowAtPress + event.globalPosition().toPoint() - m_pressedAt);
    return true;
}

void TWindowDrag::End()
{
    m_button = Qt::NoButton;
    if (m_sizeAllShown)
    {
        m_sizeAllShown = false;
        QGuiApplication::restoreOverrideCursor();
    }
}
