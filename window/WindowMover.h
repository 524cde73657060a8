#pragma once
// TWindowMover: moves the frameless game window by its drag surfaces (the side columns, the header
// and the display column). The window system moves it where it can; elsewhere the window follows
// the pointer itself, and only while the button pressed on the surface is held and nothing else
// is: a click, a lost release or a second button never moves it.
//
// GUI thread only.
#include <QObject>
#include <QPoint>

class QMouseEvent;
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
    void BeginWindowMove(Qt::MouseButton button, QPoint pressedAt);
    bool FollowPointer(const QMouseEvent& event);
    void EndManualMove();

    TZorvChessForm& m_form;
    // A move by hand: the button that holds it (none while no move is under way), and where the
    // pointer and the window were when it was pressed.
    Qt::MouseButton m_manualButton = Qt::NoButton;
    QPoint m_pressedAt;
    QPoint m_windowAtPress;
    bool m_sizeAllShown = false;
};
