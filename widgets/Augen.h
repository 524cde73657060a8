#pragma once
// TCustomAugen: a pair of eyes whose pupils follow the mouse pointer. A timer of its own reads
// the pointer ten times a second; the pupils move only when the pointer has. TAugen publishes
// the properties. GUI thread only.
#include <array>

#include <QColor>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class TCustomAugen : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TrackInterval = 100; // ms between two looks at the pointer
    static constexpr int LeftEye = 0;
    static constexpr int RightEye = 1;

    explicit TCustomAugen(QWidget* parent = nullptr);

    // While active the timer runs and the pupils follow the pointer.
    bool Active() const { return m_active; }
    void SetActive(bool active);
    QColor EyeColor() const { return m_eyeColor; }
    void SetEyeColor(const QColor& color);
    QColor PupilColor() const { return m_pupilColor; }
    void SetPupilColor(const QColor& color);

    int PupilRadius() const { return m_pupilRadius; }
    int PupilMargin() const { return m_pupilMargin; }
    int EyeWidth() const;
    int RightEyeLeft() const;
    int EyeCentreX(int eye) const;
    // Where the eye's pupil goes, in screen pixels, with the pointer at the screen point: under
    // the pointer while it is inside the pupil's travel ellipse, else on the ellipse's edge
    // towards it.
    QPoint PupilPosition(int eye, QPoint pointer) const;
    // The screen points the pupils were last placed on; (-1, -1) while unset.
    QPoint Pupil(int eye) const { return m_pupils[static_cast<std::size_t>(eye)]; }

    // Places the control; a height greater than the width is cut to the width.
    void SetBounds(int left, int top, int width, int height);
    // Forgets the pupils, sizes them for the control's size and repaints; the next look at the
    // pointer places them again.
    void Invalidate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TrackCursor();
    void UpdatePupils(QPoint pointer);

    static constexpr QPoint Unset{-1, -1};

    QTimer m_trackTimer;
    bool m_active = true;
    QColor m_eyeColor = Qt::white;
    QColor m_pupilColor = Qt::black;
    // The pointer position the pupils were placed for.
    QPoint m_lastPointer = Unset;
    std::array<QPoint, 2> m_pupils{Unset, Unset};
    int m_pupilRadius = 1;
    int m_pupilMargin = 1;
};

class TAugen : public TCustomAugen
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(QColor EyeColor READ EyeColor WRITE SetEyeColor)
    Q_PROPERTY(QColor PupilColor READ PupilColor WRITE SetPupilColor)

public:
    using TCustomAugen::TCustomAugen;
};
