/*
 * Draws the report preview's button pictures as vector shapes in a 24 × 24 design grid, with
 * nothing loaded from files. PreviewIcon wraps the chosen TPreviewIcon in an icon engine. The
 * engine's paint maps the grid onto the requested rectangle and calls Draw, which picks per icon
 * among shared helpers for sheets, magnifiers and step triangles. Pixmap requests are met by
 * painting afresh into a transparent pixmap of the requested size times the device pixel ratio,
 * and no pixmap is kept. Disabled icons are the same shapes at lower opacity.
 */
#include "records/widgets/PreviewIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace
{
const QColor Ink(0, 64, 128);
const QColor Paper(255, 255, 255);
const QColor Accent(58, 110, 165);

// A sheet of paper with a folded corner, in a 24 × 24 design grid.
void DrawSheet(QPainter& painter, const QRectF& sheet)
{
    QPainterPath path;
    path.moveTo(sheet.topLeft());
    // The top right corner is cut off 4 grid units each way, which is the folded corner; the path
    // is filled with paper and outlined with the caller's pen.
    path.lineTo(sheet.right() - 4, sheet.top());
    path.lineTo(sheet.right(), sheet.top() + 4);
    path.lineTo(sheet.bottomRight());
    path.lineTo(sheet.bottomLeft());
    path.closeSubpath();
    painter.setBrush(Paper);
    painter.drawPath(path);
}

// A space draws the bare lens, '-' adds a horizontal bar and '+' adds a vertical bar across it,
// all centred on the lens at (10, 10).
void DrawMagnifier(QPainter& painter, QChar sign)
{
    painter.setBrush(Paper);
    painter.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    // The lens was outlined with the pen Draw set; the pen changes only after it, so the handle is
    // thicker (3) and the sign thinner (1.8), both with round ends.
    painter.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15, 15), QPointF(21, 21));
    painter.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    if (sign != QLatin1Char(' '))
        painter.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (sign == QLatin1Char('+'))
        painter.drawLine(QPointF(10, 7), QPointF(10, 13));
}

// A triangle pointing left or right, with a bar at its tip for first and last.
void DrawStep(QPainter& painter, bool forward, bool toEnd)
{
    // Mirroring is done with translate then scale, so x becomes 24 − x: the right-pointing
    // triangle at x 7..17 points left at 17..7, and the bar at 17.5..20 lands at 4..6.5. save and
    // restore keep the mirror from reaching later drawing.
    painter.save();
    if (!forward)
    {
        painter.translate(24, 0);
        painter.scale(-1, 1);
    }
    painter.setBrush(Accent);
    painter.drawPolygon(QPolygonF({QPointF(7, 5), QPointF(17, 12), QPointF(7, 19)}));
    if (toEnd)
        painter.drawRect(QRectF(17.5, 5, 2.5, 14));
    painter.restore();
}

// Draws one icon in grid units; the caller has already scaled the painter, and each case relies on
// the antialiasing and the ink pen set here first.
void Draw(QPainter& painter, TPreviewIcon icon)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (icon)
    {
    case TPreviewIcon::Print:
        // Shapes are painted in order over each other: the paper fed in at the top (y 2.5..10.5)
        // is drawn first, so the printer body from 9.5 covers its lower edge, and the output sheet
        // from 14.5 is drawn over the body.
        DrawSheet(painter, QRectF(6.5, 2.5, 11, 8));
        painter.setBrush(Accent);
        painter.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 2, 2);
        painter.setBrush(Paper);
        painter.drawRect(QRectF(6.5, 14.5, 11, 7));
        painter.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
        break;
    case TPreviewIcon::Export:
        DrawSheet(painter, QRectF(3.5, 2.5, 13, 19));
        // The thicker accent pen lasts only for the rest of this case, because Draw sets the ink
        // pen again on each call and paint restores the painter.
        painter.setPen(QPen(Accent, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(9, 12), QPointF(20.5, 12));
        painter.drawPolyline(QPolygonF({QPointF(16.5, 8), QPointF(20.5, 12), QPointF(16.5, 16)}));
        break;
    case TPreviewIcon::ZoomIn:
        DrawMagnifier(painter, QLatin1Char('+'));
        break;
    case TPreviewIcon::ZoomOut:
        DrawMagnifier(painter, QLatin1Char('-'));
        break;
    case TPreviewIcon::WholePage:
        DrawSheet(painter, QRectF(5.5, 2.5, 13, 19));
        painter.setPen(QPen(Accent, 1.4));
        for (const double y : {8.0, 11.0, 14.0, 17.0})
            painter.drawLine(QPointF(8, y), QPointF(16, y));
        break;
    case TPreviewIcon::FirstPage:
        DrawStep(painter, false, true);
        break;
    case TPreviewIcon::PreviousPage:
        DrawStep(painter, false, false);
        break;
    case TPreviewIcon::NextPage:
        DrawStep(painter, true, false);
        break;
    case TPreviewIcon::LastPage:
        DrawStep(painter, true, true);
        break;
    case TPreviewIcon::Find:
        DrawMagnifier(painter, QLatin1Char(' '));
        break;
    }
}

// Draws the icon afresh for every size and screen resolution asked for.
class TPreviewIconEngine : public QIconEngine
{
public:
    explicit TPreviewIconEngine(TPreviewIcon icon)
        : m_icon(icon)
    {
    }

    // Scales the grid to the rectangle: a 48 × 48 rectangle gives a factor of 2, and a non-square
    // one stretches the picture. The state argument is ignored, so On and Off look the same.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 24.0, rect.height() / 24.0);
        // Disabled icons are drawn at 35 % opacity rather than in other colours.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        Draw(*painter, m_icon);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The pixmap gets size × scale real pixels: 16 × 16 at scale 2 is drawn as 32 × 32 and then
    // marked with ratio 2, so it still counts as 16 × 16 and shows sharp on dense screens. It is
    // filled transparent first, because a new QPixmap has undefined contents.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    // The icon kind is the engine's only state, so a new engine for the same kind is a full copy.
    QIconEngine* clone() const override { return new TPreviewIconEngine(m_icon); }

private:
    TPreviewIcon m_icon;
};
} // namespace

// QIcon takes ownership of the engine and deletes it.
QIcon PreviewIcon(TPreviewIcon icon)
{
    return QIcon(new TPreviewIconEngine(icon));
}
