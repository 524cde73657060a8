#pragma once
// TWindowDrag: moves a frameless window while a mouse button is held. The window system moves it
// where it can; elsewhere the window follows the pointer itself, only while the button that
// started the move is held and nothing else is: a lost release ends the move at the next pointer
// move. The owner starts it at a press and feeds it the pointer events of its drag surfaces.
// GUI thread only.
#include <QPoint>
#include <Qt>

class QEvent;
class QMouseEvent;
class QWidget;

class TWindowDrag
{
public:
    explicit TWindowDrag(QWidget& window);
    ~TWindowDrag() { End(); }
    TWindowDrag(const TWindowDrag&) = delete;
    TWindowDrag& operator=(const TWindowDrag&) = delete;

    // Starts moving the window by the button pressed at the global point, with the size-all
    // cursor while the window follows the pointer when asked for. Answers true while the window
    // follows the pointer itself, false when the window system took the move over.
    bool Begin(Qt::MouseButton button, QPoint pressedAt, bool sizeAllCursor);
    // True while the window follows the pointer.
    bool Moving() const { return m_button != Qt::NoButton; }
    // A pointer move or release on a drag surface: true when the move used it up. A pointer move
    // without exactly the held button ends the move (its release never arrived) and is an
    // ordinary pointer move.
    bool PointerEvent(const QEvent& event);
    void End();

private:
    bool Follow(const QMouseEvent& event);

    QWidget& m_window;
    Qt::MouseButton m_button = Qt::NoButton;
    QPoint m_pressedAt;
    QPoint m_windowAtPress;
    bool m_sizeAllShown = false;
};
