#pragma once
// THeaderTimer: the window's chores four times a second, done by the header timer Kopf_Timer:
// the title scrolling in the task bar, the take-back image, speech and the speech button's hint
// while the sound output is muted, keeping the window on a single screen, and the clock labels.
// It uses the window's state, labels and buttons, the board's game and clocks and the volume
// device.
//
// GUI thread only.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

class QLabel;
class TZorvChessForm;

class THeaderTimer : public QObject
{
    Q_OBJECT

public:
    explicit THeaderTimer(TZorvChessForm& form);

    // Runs once the window is on screen; the error trap stops it.
    QTimer Kopf_Timer;

    void Kopf_TimerTimer();
    void ResetClockLabels();

    // The text with its first character (as a reader counts characters) moved to its end.
    static QString RotatedLeft(const QString& text);
    // Where a window with this frame stands once moved into the area: an edge beyond the area is
    // brought back to it. A window larger than the area keeps its top and left edges on it.
    static QPoint KeptOnScreen(const QRect& window, const QRect& area);

private:
    void KeepOnScreen();
    static void SetTextIfChanged(QLabel* label, const QString& text);

    TZorvChessForm& m_form;
};
