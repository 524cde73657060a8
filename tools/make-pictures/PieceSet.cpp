#include "PieceSet.h"

#include "Palette.h"
#include "SmoothCanvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace Pictures
{
namespace
{

constexpr double CellUnits = 100.0;
constexpr double Centre = 50.0;
constexpr double DrawingFloor = 90.0;
constexpr double Floor = 94.5;
constexpr double Enlargement = 1.08;

// The board draws masked pictures without blending, so a pixel is either the piece or the square.
// Edge pixels at least this opaque belong to the piece and are pre-blended with a colour halfway
// between the two square colours, which looks right on both.
constexpr int MaskThreshold = 118;

QBrush ShadingOf(const TPiecePart& part, const TPieceColours& colours)
{
    const QRectF box = part.Path.boundingRect();
    if (part.Shading == TShading::Sphere)
    {
        const double radius = box.width() / 2.0;
        QRadialGradient gradient(box.center(), radius * 1.35,
                                 box.center() + QPointF(-0.35 * radius, -0.4 * radius));
        gradient.setColorAt(0.0, colours.Highlight);
        gradient.setColorAt(0.45, colours.Body);
        gradient.setColorAt(1.0, colours.Shadow);
        return gradient;
    }
    QLinearGradient gradient(box.left(), 0.0, box.right(), 0.0);
    gradient.setColorAt(0.0, colours.Body);
    gradient.setColorAt(0.3, colours.Highlight);
    gradient.setColorAt(0.62, colours.Body);
    gradient.setColorAt(1.0, colours.Shadow);
    return gradient;
}

// Paints the parts back to front, each shaded and outlined, then the cuts, the outer rim and
// the dots, in a cell of CellUnits.
void PaintPiece(QPainter& painter, const TPieceDrawing& drawing, const TPieceColours& colours,
                double lineUnits)
{
    // The drawings leave room around them; stand them a little larger on the cell's floor.
    painter.translate(Centre, Floor);
    painter.scale(Enlargement, Enlargement);
    painter.translate(-Centre, -DrawingFloor);
    QPen line(colours.Line, lineUnits, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPath outline;
    for (const TPiecePart& part : drawing.Parts)
    {
        painter.setPen(line);
        painter.setBrush(ShadingOf(part, colours));
        painter.drawPath(part.Path);
        outline = outline.united(part.Path);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(drawing.Cuts);
    line.setColor(colours.Rim);
    painter.setPen(line);
    painter.drawPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.Line);
    painter.drawPath(drawing.Dots);
}

// Writes a smooth piece as a picture cell at `at` and its mask cell below it.
void PutCells(QImage& set, const QImage& smoothPiece, QPoint at)
{
    const QImage piece = smoothPiece.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int size = piece.height();
    for (int y = 0; y < size; ++y)
    {
        const auto* row = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
        for (int x = 0; x < size; ++x)
        {
            const QPoint picture = at + QPoint(x, y);
            const QPoint mask = picture + QPoint(0, size);
            const int alpha = qAlpha(row[x]);
            if (alpha < MaskThreshold)
            {
                set.setPixelColor(picture, PictureBackground);
                set.setPixelColor(mask, Qt::white);
                continue;
            }
            // Premultiplied colour plus the uncovered rest in the blend colour.
            const int rest = 255 - alpha;
            set.setPixelColor(picture, QColor(qRed(row[x]) + rest * PieceEdgeBlend.red() / 255,
                                              qGreen(row[x]) + rest * PieceEdgeBlend.green() / 255,
                                              qBlue(row[x]) + rest * PieceEdgeBlend.blue() / 255));
            set.setPixelColor(mask, Qt::black);
        }
    }
}

} // namespace

TPieceColours ColoursOf(bool white)
{
    if (white)
    {
        return {QColor(255, 254, 247), QColor(234, 227, 211), QColor(170, 160, 144),
                QColor(26, 26, 32), QColor(26, 26, 32)};
    }
    // A light rim keeps the dark pieces apart from the dark squares.
    return {QColor(104, 107, 118), QColor(58, 60, 68), QColor(14, 14, 18), QColor(120, 125, 138),
            QColor(168, 174, 188)};
}

QImage RenderPiece(TPieceKind kind, bool white, int size)
{
    return RenderPiece(kind, ColoursOf(white), size);
}

QImage RenderPiece(TPieceKind kind, const TPieceColours& colours, int size)
{
    // The outline keeps about the same width in pixels at every size.
    const double lineUnits = (0.75 + size / 80.0) * CellUnits / size / Enlargement;
    return DrawSmooth(QSize(size, size),
                      [&](QPainter& painter)
                      {
                          painter.scale(size / CellUnits, size / CellUnits);
                          PaintPiece(painter, DrawingOf(kind), colours, lineUnits);
                      });
}

QImage RenderPieceSet(int cellSize)
{
    QImage set(6 * cellSize, 4 * cellSize, QImage::Format_RGB888);
    for (int colour = 0; colour < 2; ++colour)
    {
        for (int kind = 0; kind < 6; ++kind)
        {
            PutCells(set, RenderPiece(static_cast<TPieceKind>(kind), colour == 0, cellSize),
                     QPoint(kind * cellSize, 2 * colour * cellSize));
        }
    }
    return set;
}

} // namespace Pictures
