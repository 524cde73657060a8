/*
 * Remembers a left press, and emits Click only when the next left release lands inside the enabled
 * control.
 */
#include "window/ClickImage.h"

#include <QMouseEvent>

TClickImage::TClickImage(QWidget* parent)
    : QLabel(parent)
{
    setScaledContents(true);
}

void TClickImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TClickImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on every release, so a release with no press of its own is never a click.
    m_pressed = false;
    event->accept();
    if (click && isEnabled())
        emit Click();
}
