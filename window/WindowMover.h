#pragma once
// TWindowMover: moves the frameless game window by its drag surfaces (the side columns, the header
// and the display column) with the left or the right button; the left one shows the size-all
// cursor while the window follows the pointer. A click, a lost release or a second button never
// moves it.
//
// GUI thread only.
#include "widgets/WindowDrag.h"

#include <QObject>
#include <QPoint>

class QWidget;
class TZorvChessForm;

class TWindowMover : public QObject
{
    Q_OBJECT

public:
    explicit TWindowMover(TZorvChessForm& form);

    // The drag surfaces' press: closes the balloons and starts moving the window.
    void OnMouseDown(QWidget* sender, Qt::MouseButton button, QPoint pressedAt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZorvChessForm& m_form;
    TWindowDrag m_drag;
};
