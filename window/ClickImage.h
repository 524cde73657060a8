#pragma once
// TClickImage: a picture control of the game window (menu, update, close, take-back and logo
// images, captured pieces). It shows its picture scaled to its size and reports a left click
// that ends on it.
#include <QLabel>

class TClickImage : public QLabel
{
    Q_OBJECT

public:
    explicit TClickImage(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
