#pragma once

#include <QImage>
#include <QWidget>

// The picture of a lifted or gliding piece: a small see-through child of the window that follows
// the pointer (or the glide) over the board and its surroundings. It never takes the mouse.
class TDragPicture : public QWidget
{
    Q_OBJECT

public:
    explicit TDragPicture(QWidget* parent);

    void SetPicture(const QImage& picture);
    // Moves the picture's top-left corner to a point of the parent and repaints the area it left
    // and entered at once, so every step reaches the screen.
    void MoveNow(QPoint topLeft);
    // Takes the picture away and repaints what it covered at once.
    void HideNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
