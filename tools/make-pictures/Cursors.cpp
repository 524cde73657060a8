/*
 * Draws three 32 × 32 cursor pictures from vector paths, each through DrawSmooth, and returns each
 * with the pixel that points. Every shape goes through DrawCursorShape, which paints a shifted
 * shadow first, then the filled body with a dark outline, so the body covers most of its own
 * shadow. Within a cursor, parts painted later lie over earlier ones, so a cuff or a frame is
 * placed in the lambda before or after the body on purpose. WithHotSpot then copies the picture
 * and writes the hot spot into it as two image texts, so that saving the image keeps it.
 */
#include "Cursors.h"

#include "Palette.h"
#include "SmoothCanvas.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace Pictures
{
namespace
{

constexpr QSize CursorSize(32, 32);
const QColor Ink(10, 14, 24);
const QColor Shadow(0, 0, 0, 70);

// A vertical gradient from white at `top` to pale blue at `bottom`; callers pass the shape's own
// top and bottom, e.g. the arrow's 1.5 to 26.0, so the whole blend falls inside the shape.
QBrush PaperFill(double top, double bottom)
{
    QLinearGradient gradient(0.0, top, 0.0, bottom);
    gradient.setColorAt(0.0, QColor(255, 255, 255));
    gradient.setColorAt(1.0, QColor(206, 222, 248));
    return gradient;
}

// Paints a shape the way cursors look best on any background: a soft shadow, a light body and
// a crisp dark outline.
void DrawCursorShape(QPainter& painter, const QPainterPath& shape, const QBrush& fill)
{
    // The shadow is the same path shifted 1.3 right and 1.5 down with no pen; painting it before
    // the body leaves only a sliver showing at the lower right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shadow);
    painter.drawPath(shape.translated(1.3, 1.5));
    painter.setPen(QPen(Ink, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

QPainterPath Rounded(double left, double top, double right, double bottom, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), radius, radius);
    return path;
}

} // namespace

TCursorPicture ArrowCursor()
{
    QPainterPath arrow;
    // The tip sits at (1.5, 1.5), inside pixel (1, 1), which is the hot spot returned below.
    arrow.moveTo(1.5, 1.5);
    // The corners run down the left edge, in to the notch at (6.5, 17.8), round the two corners of
    // the tail and back out to the right-hand point at (16.3, 16.6).
    for (const QPointF corner : {QPointF(1.5, 22.5), QPointF(6.5, 17.8), QPointF(10.0, 25.8),
                                 QPointF(13.2, 24.4), QPointF(9.8, 16.6), QPointF(16.3, 16.6)})
    {
        arrow.lineTo(corner);
    }
    arrow.closeSubpath();
    const QImage image = DrawSmooth(CursorSize, [&](QPainter& painter)
                                    { DrawCursorShape(painter, arrow, PaperFill(1.5, 26.0)); });
    return {image, QPoint(1, 1)};
}

TCursorPicture GrabCursor()
{
    // Seen from the back: four bent fingers on top of the hand, the thumb tucked in at the
    // left, the cuff of a sleeve below.
    QPainterPath hand = Rounded(8.0, 12.0, 25.0, 25.5, 4.5);
    // Each finger is 4.4 wide at steps of 4.2, so neighbours overlap by 0.2 and the union merges
    // them with the palm into one outline.
    for (const double left : {8.0, 12.2, 16.4, 20.6})
    {
        hand = hand.united(Rounded(left, 7.5, left + 4.4, 16.0, 2.2));
    }
    QPainterPath thumb;
    thumb.addEllipse(QPointF(0.0, 0.0), 5.2, 2.6);
    // The ellipse is built around the origin; with this QTransform its points are rotated by 35°
    // first and then moved to (7.6, 17.0).
    thumb = QTransform().translate(7.6, 17.0).rotate(35.0).map(thumb);
    hand = hand.united(thumb);
    // The cuff reaches up to 24.0 and the hand down to 25.5; the cuff is painted first so the hand
    // overlaps its top.
    const QPainterPath cuff = Rounded(9.5, 24.0, 23.5, 29.5, 1.5);
    const QImage image = DrawSmooth(CursorSize,
                                    [&](QPainter& painter)
                                    {
                                        DrawCursorShape(painter, cuff, QColor(58, 110, 165));
                                        DrawCursorShape(painter, hand, PaperFill(7.5, 25.5));
                                        painter.setPen(QPen(Ink, 0.8, Qt::SolidLine, Qt::RoundCap));
                                        // These lines mark the boundaries between fingers at the
                                        // left edges of the second, third and fourth fingers,
                                        // which the union erased from the outline.
                                        for (const double x : {12.2, 16.4, 20.6})
                                        {
                                            painter.drawLine(QPointF(x, 12.5), QPointF(x, 15.5));
                                        }
                                        painter.drawLine(QPointF(9.5, 19.5), QPointF(13.0, 18.0));
                                    });
    // The hand's hot spot is the middle of the picture, unlike the arrow's tip.
    return {image, QPoint(16, 16)};
}

TCursorPicture HourglassCursor()
{
    // Two bulbs drawn with mirrored curves that meet at a neck 3 units wide, from x = 14.5 to
    // 17.5, at y = 16.
    QPainterPath glass;
    glass.moveTo(10.0, 6.0);
    glass.lineTo(22.0, 6.0);
    glass.cubicTo(22.0, 12.0, 17.5, 13.5, 17.5, 16.0);
    glass.cubicTo(17.5, 18.5, 22.0, 20.0, 22.0, 26.0);
    glass.lineTo(10.0, 26.0);
    glass.cubicTo(10.0, 20.0, 14.5, 18.5, 14.5, 16.0);
    glass.cubicTo(14.5, 13.5, 10.0, 12.0, 10.0, 6.0);
    glass.closeSubpath();
    // Two subpaths: the upper heap narrowing to a point at (16, 15.5) and the lower pile rising to
    // (16, 20); when filled, each subpath is closed.
    QPainterPath sand;
    sand.moveTo(12.0, 11.0);
    sand.lineTo(20.0, 11.0);
    sand.cubicTo(19.0, 13.0, 16.5, 14.0, 16.0, 15.5);
    sand.cubicTo(15.5, 14.0, 13.0, 13.0, 12.0, 11.0);
    sand.moveTo(11.0, 25.0);
    sand.cubicTo(12.0, 21.5, 14.5, 20.5, 16.0, 20.0);
    sand.cubicTo(17.5, 20.5, 20.0, 21.5, 21.0, 25.0);
    sand.closeSubpath();
    // The two plates and two posts are united so that DrawCursorShape outlines and shadows the
    // frame as one shape.
    const QPainterPath frame = Rounded(6.5, 3.0, 25.5, 6.5, 1.5)
                                   .united(Rounded(6.5, 25.5, 25.5, 29.0, 1.5))
                                   .united(Rounded(7.5, 6.0, 9.5, 26.0, 0.8))
                                   .united(Rounded(22.5, 6.0, 24.5, 26.0, 0.8));
    const QImage image = DrawSmooth(CursorSize,
                                    [&](QPainter& painter)
                                    {
                                        // An alpha of 235 lets a little of the background show
                                        // through the glass.
                                        DrawCursorShape(painter, glass, QColor(232, 242, 255, 235));
                                        painter.setPen(Qt::NoPen);
                                        painter.setBrush(QColor(222, 172, 60));
                                        painter.drawPath(sand);
                                        // The falling stream joins the tip of the upper heap
                                        // (15.5) to the peak of the lower pile (20.0).
                                        painter.setPen(QPen(QColor(222, 172, 60), 0.9));
                                        painter.drawLine(QPointF(16.0, 15.5), QPointF(16.0, 20.5));
                                        // The gradient runs across the frame's width from 6.5 to
                                        // 25.5, with its lightest band at 40 % of the way across.
                                        QLinearGradient steel(6.5, 0.0, 25.5, 0.0);
                                        steel.setColorAt(0.0, QColor(96, 146, 210));
                                        steel.setColorAt(0.4, QColor(150, 190, 240));
                                        steel.setColorAt(1.0, QColor(36, 72, 134));
                                        // The frame is painted last so that its posts cover the
                                        // glass's side curves.
                                        DrawCursorShape(painter, frame, steel);
                                    });
    return {image, QPoint(16, 16)};
}

// The coordinates are stored as decimal strings; for the grab cursor, for example, both texts are
// "16".
QImage WithHotSpot(const TCursorPicture& cursor)
{
    QImage image = cursor.Image;
    image.setText(QStringLiteral("HotSpotX"), QString::number(cursor.HotSpot.x()));
    image.setText(QStringLiteral("HotSpotY"), QString::number(cursor.HotSpot.y()));
    return image;
}

} // namespace Pictures
