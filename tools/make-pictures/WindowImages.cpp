/*
 * Paints the window's round glass buttons and the golden knight logo. GlassButton draws through
 * DrawSmooth in this order: a shadow, a gradient disc, a glow from below, the symbol twice and a
 * gloss on top. Each symbol function strokes in a unit box and is called once dark and offset,
 * once white; the public functions only pick a size, a glass and a symbol.
 */
#include "WindowImages.h"

#include "Palette.h"
#include "PieceSet.h"
#include "SmoothCanvas.h"

#include <cmath>
#include <functional>

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace Pictures
{
namespace
{

constexpr int ButtonSize = 45;
constexpr int UpdateSize = 32;

// Colours of one glass: Top and Bottom end the body's vertical gradient, Rim outlines the body,
// and Glow tints the light rising from below.
struct TGlass
{
    QColor Top;
    QColor Bottom;
    QColor Rim;
    QColor Glow;
};

const TGlass BlueGlass{QColor(112, 162, 222), QColor(28, 66, 130), QColor(16, 36, 78), GlowColour};
const TGlass RedGlass{QColor(246, 128, 112), QColor(150, 18, 18), QColor(84, 8, 8),
                      QColor(255, 176, 150)};

// A glass disc filling the image, lit from above with a soft glow rising from below; the
// symbol is drawn in a unit box (−1..1 both ways) between the body and the gloss.
QImage GlassButton(int size, const TGlass& glass,
                   const std::function<void(QPainter&, const QColor&)>& symbol)
{
    return DrawSmooth(
        QSize(size, size),
        [&](QPainter& painter)
        {
            // The 1.5-pixel margin leaves room for the rim and the shadow. At size 45 the radius
            // is 21 and the centre is (22.5, 22), so the shadow disc of radius 21.8, moved 1.2
            // down, reaches exactly y 45.
            const double radius = size / 2.0 - 1.5;
            const QPointF centre(size / 2.0, size / 2.0 - 0.5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 60));
            painter.drawEllipse(centre + QPointF(0.0, 1.2), radius + 0.8, radius + 0.8);

            QLinearGradient body(0.0, centre.y() - radius, 0.0, centre.y() + radius);
            body.setColorAt(0.0, glass.Top);
            body.setColorAt(1.0, glass.Bottom);
            painter.setPen(QPen(glass.Rim, 1.1));
            painter.setBrush(body);
            painter.drawEllipse(centre, radius, radius);

            // The glow is centred on the disc's bottom edge and fades from alpha 170 to nothing
            // over 1.1 radii.
            QRadialGradient glow(centre + QPointF(0.0, radius), radius * 1.1);
            QColor glowColour = glass.Glow;
            glowColour.setAlpha(170);
            glow.setColorAt(0.0, glowColour);
            glowColour.setAlpha(0);
            glow.setColorAt(1.0, glowColour);
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(centre, radius - 0.6, radius - 0.6);

            // Translating to the centre and scaling by the radius maps the symbol's −1..1 box onto
            // the disc. The shadow copy is shifted a further 0.08 units down, about 1.7 pixels at
            // radius 21.
            painter.save();
            painter.translate(centre);
            painter.scale(radius, radius);
            painter.translate(0.0, 0.03);
            painter.save();
            painter.translate(0.0, 0.05);
            symbol(painter, QColor(8, 20, 48, 115));
            painter.restore();
            painter.restore();
            // Each save and restore pair also undoes the pen and brush a symbol sets, so the gloss
            // is still drawn with no outline.
            painter.save();
            painter.translate(centre);
            painter.scale(radius, radius);
            symbol(painter, Qt::white);
            painter.restore();

            // The gloss comes last so it lies over the symbol. Its ellipse is 1.56 radii wide and
            // runs from 0.94 radii above the centre to just below it.
            QLinearGradient gloss(0.0, centre.y() - radius, 0.0, centre.y());
            gloss.setColorAt(0.0, QColor(255, 255, 255, 190));
            gloss.setColorAt(1.0, QColor(255, 255, 255, 12));
            painter.setBrush(gloss);
            painter.drawEllipse(QRectF(centre.x() - radius * 0.78, centre.y() - radius * 0.94,
                                       radius * 1.56, radius * 0.98));
        });
}

// Symbols are strokes in one colour, drawn once dark as a shadow and once white on top.
QPen SymbolPen(const QColor& colour, double width)
{
    // Round caps and joins give rounded line ends and corners.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void MenuSymbol(QPainter& painter, const QColor& colour)
{
    painter.setPen(SymbolPen(colour, 0.17));
    for (const double y : {-0.36, 0.0, 0.36})
    {
        painter.drawLine(QPointF(-0.44, y), QPointF(0.44, y));
    }
}

void CrossSymbol(QPainter& painter, const QColor& colour)
{
    painter.setPen(SymbolPen(colour, 0.2));
    painter.drawLine(QPointF(-0.36, -0.36), QPointF(0.36, 0.36));
    painter.drawLine(QPointF(-0.36, 0.36), QPointF(0.36, -0.36));
}

void DownloadSymbol(QPainter& painter, const QColor& colour)
{
    painter.setPen(SymbolPen(colour, 0.18));
    // The shaft stops at y 0.12, inside the arrowhead that spans y 0 to 0.36, and the tray is left
    // open at the top.
    painter.drawLine(QPointF(0.0, -0.55), QPointF(0.0, 0.12));
    QPainterPath tray;
    tray.moveTo(-0.5, 0.22);
    tray.lineTo(-0.5, 0.5);
    tray.lineTo(0.5, 0.5);
    tray.lineTo(0.5, 0.22);
    painter.drawPath(tray);
    QPainterPath head;
    head.moveTo(0.0, 0.36);
    head.lineTo(-0.34, 0.0);
    head.lineTo(0.34, 0.0);
    head.closeSubpath();
    painter.setPen(SymbolPen(colour, 0.06));
    painter.setBrush(colour);
    painter.drawPath(head);
}

// An arrow that turns back on itself: a move taken back.
void TakeBackSymbol(QPainter& painter, const QColor& colour)
{
    const QRectF circle(-0.42, -0.44, 0.84, 0.84);
    QPainterPath arc;
    // Qt measures angles counter-clockwise from three o'clock, so the arc starts at the lower
    // right at −60° and sweeps 215° to 155°, at the upper left.
    arc.arcMoveTo(circle, -60.0);
    arc.arcTo(circle, -60.0, 215.0);
    painter.setPen(SymbolPen(colour, 0.17));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    // The head sits on the arc's end, pointing along it.
    const QPointF end = arc.currentPosition();
    // The direction from a point 3 % before the end to the end approximates the tangent.
    // Normalised, it and its perpendicular place the head's tip 0.3 ahead and its base corners
    // 0.26 to each side.
    QPointF along = end - arc.pointAtPercent(0.97);
    along /= std::hypot(along.x(), along.y());
    const QPointF across(-along.y(), along.x());
    QPainterPath head;
    head.moveTo(end + 0.3 * along);
    head.lineTo(end - 0.06 * along + 0.26 * across);
    head.lineTo(end - 0.06 * along - 0.26 * across);
    head.closeSubpath();
    painter.setPen(SymbolPen(colour, 0.05));
    painter.setBrush(colour);
    painter.drawPath(head);
}

} // namespace

QImage MenuImage()
{
    return GlassButton(ButtonSize, BlueGlass, &MenuSymbol);
}

QImage UpdateImage()
{
    return GlassButton(UpdateSize, BlueGlass, &DownloadSymbol);
}

QImage CloseImage()
{
    return GlassButton(ButtonSize, BlueGlass, &CrossSymbol);
}

QImage CloseImageHighlighted()
{
    return GlassButton(ButtonSize, RedGlass, &CrossSymbol);
}

QImage TakeBackImage()
{
    return GlassButton(ButtonSize, BlueGlass, &TakeBackSymbol);
}

QImage LogoImage()
{
    constexpr int Height = 32;
    constexpr int Width = 23;
    const TPieceColours gold{QColor(255, 240, 170), QColor(226, 180, 72), QColor(140, 92, 20),
                             QColor(70, 44, 8), QColor(70, 44, 8)};
    const QImage knight = RenderPiece(TPieceKind::Knight, gold, Height);
    // The knight's drawing leans to the left of its cell.
    const int left = (Height - Width) / 2 - 1;
    return knight.copy(left, 0, Width, Height);
}

} // namespace Pictures
