/*
 * Fills the panel with a gradient of Bands solid bands, either once or as two halves split along
 * the gradient's direction. QFrame's frame and the single-line caption are then drawn on top. Each
 * setter except SetSteps goes through Change, which stores the value and repaints only when it
 * differs from the stored one.
 */
#include "widgets/Shader.h"

#include <cmath>

#include <QPaintEvent>
#include <QPainter>

TShader::TShader(QWidget* parent)
    : QFrame(parent)
{
}

// T must be comparable with ==; this comparison is what skips repaints for values that are already
// set.
template <typename T> void TShader::Change(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    update();
}

void TShader::SetFromColor(const QColor& color)
{
    Change(m_fromColor, color);
}

void TShader::SetToColor(const QColor& color)
{
    Change(m_toColor, color);
}

void TShader::SetFromColorMirror(const QColor& color)
{
    Change(m_fromColorMirror, color);
}

void TShader::SetToColorMirror(const QColor& color)
{
    Change(m_toColorMirror, color);
}

void TShader::SetSteps(quint16 steps)
{
    // Stored for the settings only, so there is nothing to repaint.
    m_steps = steps;
}

void TShader::SetDirection(bool leftToRight)
{
    Change(m_direction, leftToRight);
}

void TShader::SetCaption(const QString& caption)
{
    Change(m_caption, caption);
}

void TShader::SetAlignment(Qt::Alignment alignment)
{
    Change(m_alignment, alignment);
}

void TShader::PaintGradient(QPainter& painter, const QRect& area, const QColor& from,
                            const QColor& to) const
{
    // The gradient's length runs along its direction: the width when it goes left to right,
    // otherwise the height.
    const int length = m_direction ? area.width() : area.height();
    // Each band is one pixel longer than its share, so rounded start positions leave no gaps. For
    // example, a length of 300 gives bands 3 px long starting at round(n × 300 / 128).
    const int bandLength = length / Bands + 1;
    const auto channel = [](int a, int b, int n)
    { return a + static_cast<int>(std::lround(n * (b - a) / double(Bands))); };
    for (int n = 0; n < Bands; ++n)
    {
        const QColor color(channel(from.red(), to.red(), n), channel(from.green(), to.green(), n),
                           channel(from.blue(), to.blue(), n));
        const int start = static_cast<int>(std::lround(n * length / double(Bands)));
        QRect band = m_direction ? QRect(area.left() + start, area.top(), bandLength, area.height())
                                 : QRect(area.left(), area.top() + start, area.width(), bandLength);
        // The overhang of the last band is cut off at the area's edge.
        painter.fillRect(band.intersected(area), color);
    }
}

void TShader::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect area = rect();
    // No mirror colour set: one gradient over the whole panel.
    if (!m_fromColorMirror.isValid())
    {
        PaintGradient(painter, area, m_fromColor, m_toColor);
    }
    else
    {
        QRect first = area;
        QRect second = area;
        if (m_direction)
        {
            // With an odd size, the second half gets the extra pixel; a width of 101 gives halves
            // of 50 and 51.
            first.setWidth(area.width() / 2);
            second.setLeft(area.left() + area.width() / 2);
        }
        else
        {
            first.setHeight(area.height() / 2);
            second.setTop(area.top() + area.height() / 2);
        }
        // Without an end mirror colour, the second half is a single solid colour.
        const QColor mirrorEnd = m_toColorMirror.isValid() ? m_toColorMirror : m_fromColorMirror;
        PaintGradient(painter, first, m_fromColor, m_toColor);
        PaintGradient(painter, second, m_fromColorMirror, mirrorEnd);
    }
    // The frame is drawn over the gradient, so the bands never cover it.
    drawFrame(&painter);
    if (!m_caption.isEmpty())
    {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        // Drawn inside the frame's contents rectangle, vertically centred; only the horizontal
        // placement comes from the alignment setting.
        painter.drawText(contentsRect(), Qt::TextSingleLine | Qt::AlignVCenter | m_alignment,
                         m_caption);
    }
}
