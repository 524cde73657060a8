/*
 * A horizontal slider with one tick per integer value, optional numbers under the ticks, a sunken
 * channel filled up to the value, and a glass thumb. PositionX maps a value to x and ValueAt maps
 * x back, both with the same inset, so the ticks, the thumb and mouse hits line up. A press marks
 * the slider down and jumps to the clicked value; moves drag it only while it is down, and the
 * release ends the drag. QAbstractSlider keeps the value and emits its signals.
 */
#include "widgets/TrackBar.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace
{
// Thumb geometry; the ticks start 2 px below the thumb's bottom.
constexpr double ThumbWidth = 11;
constexpr double ThumbHeight = 16;
constexpr double ThumbTop = 2;
constexpr double ChannelHeight = 4;
constexpr double TickTop = ThumbTop + ThumbHeight + 2;
constexpr double TickLength = 3;
constexpr int TickTextFlags = Qt::AlignHCenter | Qt::AlignTop;
} // namespace

TTrackBar::TTrackBar(QWidget* parent)
    : QAbstractSlider(parent)
{
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Hover repaints on enter and leave are what let the thumb light up through underMouse.
    setAttribute(Qt::WA_Hover);
    setPageStep(1);
    QFont tickFont = font();
    // The 9 px font becomes the widget's font, so every later call to font() and fontMetrics()
    // measures the tick numbers in it.
    tickFont.setPixelSize(9);
    setFont(tickFont);
}

void TTrackBar::SetShowTickTexts(bool show)
{
    m_showTickTexts = show;
    updateGeometry();
    update();
}

void TTrackBar::SetTickColor(const QColor& color)
{
    m_tickColor = color;
    update();
}

void TTrackBar::SetThumbColor(const QColor& color)
{
    m_thumbColor = color;
    update();
}

QSize TTrackBar::sizeHint() const
{
    const int texts = m_showTickTexts ? fontMetrics().height() : 0;
    // 14 px per value, at least 60; for example, a range of 0..10 gives 154. The height is 20 + 3
    // for the ticks, plus the numbers' line height and 2 px.
    return {std::max(60, (maximum() - minimum() + 1) * 14),
            static_cast<int>(TickTop + TickLength) + texts + 2};
}

double TTrackBar::PositionX(int value) const
{
    // An inset of 7.5 px keeps half the thumb, plus 2 px, inside the widget at both ends.
    const double first = ThumbWidth / 2 + 2;
    const double span = width() - 2 * first;
    // At least 1, so an empty range (minimum equal to maximum) places every value at the first
    // position instead of dividing by zero.
    const int steps = std::max(1, maximum() - minimum());
    // For example, a width of 167 leaves a span of 152; over 0..10 each step is 15.2 px, so value
    // 5 sits at 83.5.
    return first + span * (value - minimum()) / steps;
}

int TTrackBar::ValueAt(double x) const
{
    const double first = ThumbWidth / 2 + 2;
    const double span = std::max(1.0, width() - 2 * first);
    const int steps = std::max(1, maximum() - minimum());
    // Rounds to the nearest value. With the numbers above, x = 90 gives 82.5 × 10 / 152 ≈ 5.43,
    // which rounds to 5. Clicks beyond the ends clamp to the range.
    const int value = minimum() + static_cast<int>(std::lround((x - first) * steps / span));
    return std::clamp(value, minimum(), maximum());
}

QRectF TTrackBar::ThumbRect() const
{
    return {PositionX(value()) - ThumbWidth / 2, ThumbTop, ThumbWidth, ThumbHeight};
}

QRectF TTrackBar::TickTextBox(int position) const
{
    // Rounded like the tick lines, so each 20 px box is centred on its tick.
    const double x = std::lround(PositionX(position));
    return {x - 10, TickTop + TickLength + 1, 20, double(fontMetrics().height())};
}

std::vector<TTextPlace> TTrackBar::TextPlaces() const
{
    std::vector<TTextPlace> places;
    if (!m_showTickTexts)
        return places;
    // One place per integer in the range, in the same order in which paintEvent draws them.
    for (int position = minimum(); position <= maximum(); ++position)
    {
        QPainterPath room;
        // The room is clipped to the widget, so a number at either end that sticks out counts as
        // not fully seen.
        room.addRect(TickTextBox(position).intersected(rect()));
        places.push_back(
            {QString::number(position), font(), TickTextFlags, TickTextBox(position), room});
    }
    return places;
}

void TTrackBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double left = PositionX(minimum());
    const double right = PositionX(maximum());
    const double channelTop = ThumbTop + ThumbHeight / 2 - ChannelHeight / 2;

    // Sunken channel: dark top edge, light bottom edge; filled up to the thumb.
    const QRectF channel(left - 3, channelTop, right - left + 6, ChannelHeight);
    painter.setPen(QPen(QColor(20, 40, 70), 1));
    painter.setBrush(QColor(30, 55, 95));
    painter.drawRoundedRect(channel, 2, 2);
    // The fill sits 1 px inside the channel and ends at the thumb's centre.
    QRectF filled = channel.adjusted(1, 1, -1, -1);
    filled.setRight(PositionX(value()));
    QLinearGradient fill(filled.topLeft(), filled.bottomLeft());
    fill.setColorAt(0, QColor(160, 205, 255));
    fill.setColorAt(1, QColor(70, 130, 210));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(filled, 1, 1);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // A faint light line just under the channel's bottom edge gives the sunken look.
    painter.drawLine(QPointF(channel.left() + 2, channel.bottom() + 1),
                     QPointF(channel.right() - 2, channel.bottom() + 1));

    // Ticks with the position numbers below them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font());
    for (int position = minimum(); position <= maximum(); ++position)
    {
        // Rounded x with antialiasing off keeps each tick line one pixel sharp.
        const int x = static_cast<int>(std::lround(PositionX(position)));
        painter.setPen(m_tickColor);
        painter.drawLine(QPoint(x, int(TickTop)), QPoint(x, int(TickTop + TickLength)));
        if (m_showTickTexts)
        {
            // The number of the current value is drawn in white.
            painter.setPen(position == value() ? QColor(Qt::white) : m_tickColor);
            painter.drawText(TickTextBox(position), TickTextFlags, QString::number(position));
        }
    }

    // Glass thumb: a rounded body in the thumb colour, a shine on its upper half, a pointer
    // at the bottom aimed at the tick.
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF thumb = ThumbRect();
    QPainterPath body;
    // The outline rounds the top corners with 2 px curves, runs the sides down to 4 px above the
    // bottom, and meets in a point at the centre.
    body.moveTo(thumb.left() + 2, thumb.top());
    body.lineTo(thumb.right() - 2, thumb.top());
    body.quadTo(thumb.right(), thumb.top(), thumb.right(), thumb.top() + 2);
    body.lineTo(thumb.right(), thumb.bottom() - 4);
    body.lineTo(thumb.center().x(), thumb.bottom());
    body.lineTo(thumb.left(), thumb.bottom() - 4);
    body.lineTo(thumb.left(), thumb.top() + 2);
    body.quadTo(thumb.left(), thumb.top(), thumb.left() + 2, thumb.top());
    // The thumb is lit while the pointer is over the bar or the thumb is being dragged.
    const bool hot = underMouse() || isSliderDown();
    QLinearGradient glass(thumb.topLeft(), thumb.bottomLeft());
    const QColor base = hot ? m_thumbColor.lighter(130) : m_thumbColor;
    glass.setColorAt(0, base.lighter(170));
    glass.setColorAt(0.5, base.lighter(115));
    // The sudden change between 0.5 and 0.51 is what forms the shine on the upper half.
    glass.setColorAt(0.51, base);
    glass.setColorAt(1, base.darker(120));
    painter.setPen(QPen(QColor(209, 225, 250), 1));
    painter.setBrush(glass);
    painter.drawPath(body);
}

void TTrackBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Marked down first, so that setSliderPosition emits sliderMoved and, with tracking on,
    // changes the value at once.
    setSliderDown(true);
    setSliderPosition(ValueAt(event->position().x()));
    update();
}

void TTrackBar::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only while the left button holds the slider down.
    if (!isSliderDown())
        return;
    setSliderPosition(ValueAt(event->position().x()));
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isSliderDown())
        return;
    // Releasing the slider lets QAbstractSlider take over the slider position as the value when
    // tracking is off.
    setSliderDown(false);
    update();
}
