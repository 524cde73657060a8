#pragma once
// TForm_Vogel: the splash window of the program's start, the mascot owl whose eyes follow the
// pointer. It says short texts in a balloon above its head and greets aloud. Frameless, above
// other windows, and see-through around the owl. GUI thread only.
#include "audio/PulseOutput.h"

#include <array>

#include <QIcon>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QLabel;
class TAugen;
class TBalloonControl;

class TForm_Vogel : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize BirdSize{57, 80};

    explicit TForm_Vogel(QWidget* parent = nullptr);
    ~TForm_Vogel() override;

    // The middle of the main screen, where the start puts the pointer and the window's corner.
    static QPoint ScreenCentre();

    // Shows the text in the balloon above the owl, towards the middle of the screen, flaps the
    // wings and, when asked, greets aloud. A blank text only closes the balloons. Does nothing
    // while the window is hidden or disabled.
    void Say(const QString& text, bool withSound);
    // Plays the wing beat from its start, twice, answering events meanwhile.
    void PlayBirdAnimation();
    // Plays the greeting clip to its end; silent without a sound server.
    void PlayGreeting();
    // Answers events until |milliseconds| have passed on a monotonic clock, at least once.
    static void WaitTicks(int milliseconds);
    // Where the owl is in the frame (1..3), with its eyes: what stays of the window where it
    // cannot be see-through.
    QRegion OwlShape(int frame) const;

    QLabel* Vogel;
    TAugen* Augen;
    TBalloonControl* bh_1;
    bool SoundAllowed = true;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void RestartBirdAnimation();
    void NextBirdFrame();
    void ShowBirdFrame(int frame);

    std::array<QIcon, 3> m_frames;
    int m_frame = 0; // the frame shown, 1..3
    bool m_cutToOwlShape = false;
    QTimer m_frameTimer;
    TPulseOutput m_greetingOutput;
};
