/*
 * Paints a progress bar as a dark rounded trough holding glass blocks. In normal mode blocks fill
 * up to the current value, each coloured by which level threshold its position falls under. While
 * Busy() answers true a run of five blocks moves along instead: paintEvent starts the timer,
 * AdvanceBusyRun moves the run and stops the timer itself once the bar is no longer busy or
 * visible.
 */
#include "widgets/LevelProgressBar.h"

#include <algorithm>

#include <QPainter>

namespace
{
// Block and gap widths in pixels; their sum is the step between blocks.
constexpr int BlockWidth = 8;
constexpr int BlockGap = 2;
constexpr int BusyRunBlocks = 5;
// Milliseconds between steps of the busy run.
constexpr int BusyStepMs = 60;
} // namespace

TLevelProgressBar::TLevelProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(true);
    m_busyTimer.setInterval(BusyStepMs);
    connect(&m_busyTimer, &QTimer::timeout, this, &TLevelProgressBar::AdvanceBusyRun);
}

QColor TLevelProgressBar::LevelColor(int level) const
{
    // Levels outside 0..2 take the nearest level's colour.
    return m_levelColors[std::clamp(level, 0, 2)];
}

void TLevelProgressBar::SetLevelColor(int level, const QColor& color)
{
    m_levelColors[std::clamp(level, 0, 2)] = color;
    update();
}

// The thresholds are not checked against each other; paintEvent only compares a block's percent
// with level1 first, then level2.
void TLevelProgressBar::SetLevelPercents(int level1, int level2)
{
    m_level1Percent = level1;
    m_level2Percent = level2;
    update();
}

void TLevelProgressBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(30, 55, 95), 1));
    QLinearGradient trough(frame.topLeft(), frame.bottomLeft());
    trough.setColorAt(0, QColor(20, 35, 60));
    trough.setColorAt(1, QColor(60, 90, 135));
    painter.setBrush(trough);
    painter.drawRoundedRect(frame, 3, 3);

    const QRect inner = rect().adjusted(3, 3, -3, -3);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (Busy())
    {
        // The busy timer is started by painting, so the run moves only once the bar has been
        // painted busy.
        if (!m_busyTimer.isActive())
            m_busyTimer.start();
        const int pitch = BlockWidth + BlockGap;
        // The number of block positions, at least 1 so the modulo below never divides by zero.
        // With inner width 94 and pitch 10 there are 9; offset 7 and block 3 give (7 + 3) % 9 = 1,
        // one step from the left.
        const int places = std::max(1, inner.width() / pitch);
        for (int block = 0; block < BusyRunBlocks; ++block)
        {
            const int left = inner.left() + (m_busyOffset + block) % places * pitch;
            PaintBlock(painter, QRect(left, inner.top(), BlockWidth, inner.height()),
                       m_levelColors[0]);
        }
        return;
    }

    const int span = maximum() - minimum();
    // An empty or reversed range draws no blocks.
    const double done = span > 0 ? double(value() - minimum()) / span : 0.0;
    const int filledRight = inner.left() + static_cast<int>(inner.width() * done);
    for (int left = inner.left(); left < filledRight; left += BlockWidth + BlockGap)
    {
        // Each block takes the colour of the level at its own position.
        const int percent = (left - inner.left()) * 100 / std::max(1, inner.width());
        const QColor base = percent < m_level1Percent   ? m_levelColors[0]
                            : percent < m_level2Percent ? m_levelColors[1]
                                                        : m_levelColors[2];
        // The last block is cut at the filled edge.
        PaintBlock(
            painter,
            QRect(left, inner.top(), std::min(BlockWidth, filledRight - left), inner.height()),
            base);
    }

    if (isTextVisible())
    {
        painter.setPen(Qt::black);
        // A black copy one pixel down and right lets the white text stand out on any block colour.
        const QRect shadow = rect().translated(1, 1);
        painter.drawText(shadow, Qt::AlignCenter, text());
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
}

void TLevelProgressBar::PaintBlock(QPainter& painter, const QRect& block, const QColor& base) const
{
    QLinearGradient glass(block.topLeft(), block.bottomLeft());
    glass.setColorAt(0, base.lighter(160));
    glass.setColorAt(0.45, base);
    glass.setColorAt(1, base.darker(140));
    painter.fillRect(block, glass);
}

void TLevelProgressBar::AdvanceBusyRun()
{
    // Stopping here ends the run even when no further paint comes.
    if (!Busy() || !isVisible())
    {
        m_busyTimer.stop();
        return;
    }
    ++m_busyOffset;
    update();
}
