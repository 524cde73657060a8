/*
 * Draws a rounded frame of radio entries with an optional caption, and hit-tests it, all from the
 * widget's current size. ItemRect shares the room below the caption evenly among the entries.
 * IndicatorRect and ItemTextRect are derived from it, so painting, ItemAt and TextPlaces always
 * agree on where each entry is. The selection lives in m_itemIndex and the hovered entry in
 * m_hotIndex, which the mouse move and leave handlers keep up to date. A left click goes through
 * SetItemIndex, which clamps the index and emits Click only on a real change.
 */
#include "widgets/RadioGroup.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace
{
// Inset of the frame's contents; half of it is also the caption height when there is no caption.
constexpr int Margin = 6;
constexpr int Indicator = 12;
constexpr int IndicatorGap = 6;
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter;
} // namespace

TRadioGroup::TRadioGroup(QWidget* parent)
    : QWidget(parent)
{
    // Mouse tracking lets mouseMoveEvent update the hover band without a button held; with no
    // focus the group is no tab stop.
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void TRadioGroup::SetCaption(const QString& caption)
{
    m_caption = caption;
    updateGeometry();
    update();
}

void TRadioGroup::SetItems(const QStringList& items)
{
    m_items = items;
    // Set directly rather than through SetItemIndex, so replacing the entries never emits Click.
    m_itemIndex = m_items.isEmpty() ? -1 : 0;
    // Any old hover index may point past the new entries, so it is cleared until the pointer moves
    // again.
    m_hotIndex = -1;
    updateGeometry();
    update();
}

void TRadioGroup::SetItemIndex(int index)
{
    // With 3 entries, 7 becomes 2 and -5 becomes -1; with no entries both bounds are -1, so every
    // index becomes -1.
    index = std::clamp(index, -1, static_cast<int>(m_items.size()) - 1);
    // Setting the current index again neither repaints nor emits Click.
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    update();
    // Emitted for programmatic changes as well as clicks, since mousePressEvent also ends up here.
    emit Click();
}

void TRadioGroup::SetTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

int TRadioGroup::CaptionHeight() const
{
    // Without a caption the frame starts at the top edge, so only Margin / 2 = 3 px is left above
    // the entries.
    return m_caption.isEmpty() ? Margin / 2 : fontMetrics().height();
}

QSize TRadioGroup::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // The caption's width includes its own margins and competes with the entries. For example, a
    // caption of 60 px and entries of 40 px give widest 72 and a hint width of 72 + 12 + 12 + 6 =
    // 102.
    int widest = metrics.horizontalAdvance(m_caption) + 2 * Margin;
    for (const QString& entry : m_items)
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    // Each row is at least as tall as the indicator, plus 4 px of spacing.
    const int rowHeight = std::max(Indicator, metrics.height()) + 4;
    return {widest + 2 * Margin + Indicator + IndicatorGap,
            CaptionHeight() + static_cast<int>(m_items.size()) * rowHeight + Margin};
}

QRect TRadioGroup::ItemRect(int index) const
{
    // The entries share the room below the caption evenly.
    const int top = CaptionHeight() + 2;
    // At least 1, so the division below never divides by zero when there are no entries.
    const int count = std::max(1, static_cast<int>(m_items.size()));
    const int room = height() - top - Margin / 2;
    // Integer rounding of the row edges makes the rows tile exactly. For example, 100 px of room
    // over 3 entries gives edges 0, 33, 66 and 100, so the rows are 33, 33 and 34 px tall.
    const int rowTop = top + room * index / count;
    const int rowBottom = top + room * (index + 1) / count;
    // The row reaches 2 px into the margin on each side, which widens both the hover band and the
    // click area.
    return {Margin - 2, rowTop, width() - 2 * Margin + 4, rowBottom - rowTop};
}

QRectF TRadioGroup::IndicatorRect(int index) const
{
    const QRect row = ItemRect(index);
    // An 11 × 11 circle, 4.5 px in from the row's left edge, centred on the row and shifted down
    // by 1 px.
    return {row.left() + 4.5, row.center().y() - Indicator / 2.0 + 1, Indicator - 1.0,
            Indicator - 1.0};
}

QRect TRadioGroup::ItemTextRect(int index) const
{
    const QRect row = ItemRect(index);
    // The right edge is truncated to whole pixels before the gap is added, so the text box stays
    // on integer coordinates.
    const int left = int(IndicatorRect(index).right()) + IndicatorGap;
    return {left, row.top(), row.right() - left, row.height()};
}

QFont TRadioGroup::CaptionFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QRect TRadioGroup::CaptionGap() const
{
    // Measured in the caption's own bold font, so the frame line stops short of its end.
    const QFontMetrics metrics(CaptionFont());
    // 6 px wider than the bold caption text, so the frame line keeps some space on both sides of
    // it.
    return {Margin, 0, metrics.horizontalAdvance(m_caption) + 6, metrics.height()};
}

QRect TRadioGroup::CaptionBox() const
{
    const QRect gap = CaptionGap();
    // The text box starts 3 px into the gap and is 10 px wider than the gap itself.
    return {gap.left() + 3, 0, gap.width() + 10, gap.height()};
}

std::vector<TTextPlace> TRadioGroup::TextPlaces() const
{
    std::vector<TTextPlace> places;
    // An empty caption reports no place, matching paintEvent, which draws none.
    if (!m_caption.isEmpty())
    {
        QPainterPath gap;
        gap.addRect(CaptionGap());
        // The caption's room is the gap in the frame line, not its wider box, so a caption that
        // reaches past the gap counts as not fully seen.
        places.push_back({m_caption, CaptionFont(), TextFlags, CaptionBox(), gap});
    }
    for (int index = 0; index < m_items.size(); ++index)
    {
        QPainterPath room;
        room.addRect(ItemTextRect(index));
        places.push_back({m_items[index], font(), TextFlags, ItemTextRect(index), room});
    }
    return places;
}

// Returns the first row containing the point, or -1 when the point lies outside every row.
int TRadioGroup::ItemAt(const QPoint& point) const
{
    for (int index = 0; index < m_items.size(); ++index)
    {
        if (ItemRect(index).contains(point))
            return index;
    }
    return -1;
}

void TRadioGroup::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const QFontMetrics metrics = fontMetrics();

    // Frame: a rounded outline, interrupted by the caption at the top left.
    const double frameTop = m_caption.isEmpty() ? 0.5 : metrics.height() / 2.0;
    const QRectF frame(0.5, frameTop, width() - 1.0, height() - frameTop - 0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    painter.setBrush(QColor(255, 255, 255, 18));
    // A faint translucent fill inset by 1 px; the blue outline is then drawn over the full frame.
    painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 4, 4);
    painter.setPen(QPen(QColor(110, 149, 210), 1));
    painter.setBrush(Qt::NoBrush);
    if (!m_caption.isEmpty())
    {
        painter.save();
        // The caption's gap is clipped out of the painter, so the outline breaks behind the
        // caption. save and restore keep that clip away from the rest of the painting.
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(CaptionGap())));
        painter.drawRoundedRect(frame, 4, 4);
        painter.restore();
        painter.setFont(CaptionFont());
        painter.setPen(m_textColor);
        painter.drawText(CaptionBox(), TextFlags, m_caption);
        painter.setFont(font());
    }
    else
    {
        painter.drawRoundedRect(frame, 4, 4);
    }

    // Entries: a hover band, a round glassy indicator and the text.
    for (int index = 0; index < m_items.size(); ++index)
    {
        const QRect row = ItemRect(index);
        // The hover band is drawn only while the group is enabled.
        if (index == m_hotIndex && isEnabled())
        {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 30));
            painter.drawRoundedRect(QRectF(row).adjusted(0, 0.5, 0, -0.5), 3, 3);
        }
        const QRectF circle = IndicatorRect(index);
        QLinearGradient well(circle.topLeft(), circle.bottomLeft());
        well.setColorAt(0, QColor(225, 235, 250));
        well.setColorAt(1, QColor(255, 255, 255));
        painter.setPen(QPen(index == m_hotIndex ? QColor(255, 200, 80) : QColor(30, 60, 110), 1));
        painter.setBrush(well);
        painter.drawEllipse(circle);
        if (index == m_itemIndex)
        {
            // The selected dot is inset 3 px in the circle; the radial highlight is moved up and
            // to the left for the glassy look.
            const QRectF dot = circle.adjusted(3, 3, -3, -3);
            QRadialGradient mark(dot.center() - QPointF(1, 1), dot.width());
            mark.setColorAt(0, QColor(120, 230, 120));
            mark.setColorAt(1, QColor(0, 128, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(mark);
            painter.drawEllipse(dot);
        }
        // A disabled group draws its texts in a darker shade of the text colour.
        painter.setPen(isEnabled() ? m_textColor : m_textColor.darker(160));
        painter.drawText(ItemTextRect(index), TextFlags, m_items[index]);
    }
}

void TRadioGroup::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Clicks between or outside the rows find no entry and leave the selection unchanged.
    const int index = ItemAt(event->position().toPoint());
    if (index >= 0)
        SetItemIndex(index);
}

void TRadioGroup::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = ItemAt(event->position().toPoint());
    // Repaints only when the pointer moves onto a different entry or off all of them.
    if (hot != m_hotIndex)
    {
        m_hotIndex = hot;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TRadioGroup::leaveEvent(QEvent* event)
{
    // Clears the hover highlight when the pointer leaves the widget.
    m_hotIndex = -1;
    update();
    QWidget::leaveEvent(event);
}
