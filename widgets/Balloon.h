#pragma once
// TBalloon: one speech-balloon window: frameless, top-most, never taking the focus, shaped as a
// rounded rectangle with an arrow whose tip touches a given screen point. It closes itself when
// clicked or when its duration has passed, and deletes itself on closing. GUI thread only.
#include <cstdint>

#include <QPainterPath>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class QLabel;

enum class TBalloonPosition : std::uint8_t
{
    blnArrowTopLeft,    // the balloon stands above and left of the point
    blnArrowTopRight,   // above and right
    blnArrowBottomLeft, // below and left
    blnArrowBottomRight // below and right
};

enum class TBalloonType : std::uint8_t
{
    blnInfo,
    blnError,
    blnWarning
};

class TBalloon : public QWidget
{
    Q_OBJECT

public:
    static constexpr QRgb BalloonColor = 0xff3a6ea5; // RGB (58, 110, 165)

    TBalloon();

    // Lays the balloon out for the text and title, places it so that the arrow's tip is on the
    // screen point (x, y), shapes and shows it without activating it. duration is in seconds;
    // 0 keeps the balloon until it is clicked or closed.
    void ShowBalloon(int x, int y, TBalloonPosition position, int duration, TBalloonType type,
                     const QString& text, const QString& title);

    // The arrow's tip in window coordinates.
    QPoint ArrowTip() const { return m_arrowTip; }

    // The picture shown beside a title of the given type, drawn by the program.
    static QPixmap Icon(TBalloonType type);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_titleLabel;
    QLabel* m_textLabel;
    QLabel* m_iconLabel;
    QTimer m_timer;
    QPainterPath m_outline;
    QPoint m_arrowTip;
};
