/*
 * Draws one image on a transparent child widget that never takes the mouse, and moves or hides it
 * with an immediate repaint of the parent area it covered and now covers, so each step shows
 * without waiting for the event loop.
 */
#include "board/DragPicture.h"

#include <QPainter>

TDragPicture::TDragPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TDragPicture::SetPicture(const QImage& picture)
{
    m_picture = picture;
    resize(picture.size());
}

void TDragPicture::MoveNow(QPoint topLeft)
{
    // A hidden widget is not on screen, so it leaves nothing behind that needs repainting.
    const QRect before = isVisible() ? geometry() : QRect();
    move(topLeft);
    if (!isVisible())
    {
        show();
        raise();
    }
    parentWidget()->repaint(before.united(geometry()));
}

void TDragPicture::HideNow()
{
    if (!isVisible())
        return;
    const QRect covered = geometry();
    hide();
    parentWidget()->repaint(covered);
}

void TDragPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
