#pragma once
// TLevelProgressBar: a progress bar of glassy blocks whose colour tells the level reached: the
// first colour up to Level1Percent, the second up to Level2Percent, the third beyond; the
// percentage is written in the middle. With an unknown end (minimum and maximum both 0) a short
// run of blocks in the first colour travels along the bar instead.
#include <QColor>
#include <QProgressBar>
#include <QTimer>

class TLevelProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit TLevelProgressBar(QWidget* parent = nullptr);

    // Colours of the three levels (lime, yellow and red after construction).
    QColor LevelColor(int level) const;
    void SetLevelColor(int level, const QColor& color);
    int Level1Percent() const { return m_level1Percent; }
    int Level2Percent() const { return m_level2Percent; }
    void SetLevelPercents(int level1, int level2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Busy() const { return minimum() == 0 && maximum() == 0; }
    void PaintBlock(QPainter& painter, const QRect& block, const QColor& base) const;
    void AdvanceBusyRun();

    QColor m_levelColors[3] = {QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    int m_level1Percent = 70;
    int m_level2Percent = 90;
    // Moves the busy run; it runs only while the bar is busy and painted.
    QTimer m_busyTimer;
    int m_busyOffset = 0;
};
