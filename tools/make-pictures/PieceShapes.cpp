/*
 * Describes each chess piece as paths in a cell of 100 units, centred at x = 50, with each piece's
 * foot ending at y = 90, the floor that PaintPiece in PieceSet.cpp stands the drawings on. Parts
 * are listed back to front, since the painter fills them in order and later parts cover the joints
 * of earlier ones; balls are marked TShading::Sphere and get a radial gradient, while other parts
 * get ShadingOf's sideways gradient. Cuts are open strokes drawn over the parts, and Dots are
 * filled in the line colour. DrawingOf picks the builder for a kind.
 */
#include "PieceShapes.h"

namespace Pictures
{
namespace
{

constexpr double Centre = 50.0;

// Takes edges rather than a size, like the cursors' Rounded.
QPainterPath Box(double left, double top, double right, double bottom, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), radius, radius);
    return path;
}

QPainterPath Ball(double x, double y, double radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), radius, radius);
    return path;
}

// A turned body, narrow at the top and flaring towards the base with hollow sides.
QPainterPath Bell(double top, double topHalf, double bottom, double bottomHalf)
{
    // For the pawn's Bell(48, 7, 75, 17), height is 27 and flare 10: the right side leaves (57,
    // 48), keeps to x = 58 until 55 % of the way down, then swings out past (64, 72.3) to (67,
    // 75), giving hollow sides.
    const double height = bottom - top;
    const double flare = bottomHalf - topHalf;
    QPainterPath path;
    path.moveTo(Centre - topHalf, top);
    path.lineTo(Centre + topHalf, top);
    path.cubicTo(Centre + topHalf + 0.1 * flare, top + 0.55 * height,
                 Centre + bottomHalf - 0.3 * flare, bottom - 0.1 * height, Centre + bottomHalf,
                 bottom);
    path.lineTo(Centre - bottomHalf, bottom);
    path.cubicTo(Centre - bottomHalf + 0.3 * flare, bottom - 0.1 * height,
                 Centre - topHalf - 0.1 * flare, top + 0.55 * height, Centre - topHalf, top);
    path.closeSubpath();
    return path;
}

// Every piece stands on the same two-step foot.
void AddFoot(TPieceDrawing& drawing, double ringHalf, double footHalf)
{
    // The ring covers y 73.5 to 80 over the bottom of each bell at 75, and the wider foot overlaps
    // the ring by one unit and ends at the floor, 90.
    drawing.Parts.push_back({Box(Centre - ringHalf, 73.5, Centre + ringHalf, 80.0, 2.5)});
    drawing.Parts.push_back({Box(Centre - footHalf, 79.0, Centre + footHalf, 90.0, 3.0)});
}

TPieceDrawing Pawn()
{
    TPieceDrawing drawing;
    // The head reaches down to 32 + 11.5 = 43.5, the top of the collar, and the collar covers the
    // top of the bell at 48.
    drawing.Parts.push_back({Ball(Centre, 32.0, 11.5), TShading::Sphere});
    drawing.Parts.push_back({Bell(48.0, 7.0, 75.0, 17.0)});
    drawing.Parts.push_back({Box(36.5, 43.5, 63.5, 50.5, 3.5)});
    AddFoot(drawing, 20.0, 26.0);
    return drawing;
}

TPieceDrawing Rook()
{
    TPieceDrawing drawing;
    drawing.Parts.push_back({Bell(39.0, 14.0, 75.0, 18.5)});
    QPainterPath top;
    top.moveTo(27.0, 37.0);
    // Three merlons, 27–36, 45–55 and 64–73, rise to y = 15, with crenels cut down to 22 between
    // them.
    for (const QPointF corner :
         {QPointF(27.0, 15.0), QPointF(36.0, 15.0), QPointF(36.0, 22.0), QPointF(45.0, 22.0),
          QPointF(45.0, 15.0), QPointF(55.0, 15.0), QPointF(55.0, 22.0), QPointF(64.0, 22.0),
          QPointF(64.0, 15.0), QPointF(73.0, 15.0), QPointF(73.0, 37.0)})
    {
        top.lineTo(corner);
    }
    top.closeSubpath();
    drawing.Parts.push_back({top});
    // The band from 34.5 to 41 hides where the battlements (ending at 37) meet the bell (starting
    // at 39).
    drawing.Parts.push_back({Box(30.0, 34.5, 70.0, 41.0, 2.0)});
    AddFoot(drawing, 21.0, 27.0);
    return drawing;
}

TPieceDrawing Bishop()
{
    TPieceDrawing drawing;
    drawing.Parts.push_back({Bell(54.0, 7.0, 75.0, 16.5)});
    QPainterPath mitre;
    mitre.moveTo(Centre, 18.0);
    mitre.cubicTo(58.0, 23.5, 64.5, 31.0, 63.0, 38.5);
    mitre.cubicTo(62.0, 43.0, 59.0, 46.0, 57.0, 49.0);
    mitre.lineTo(43.0, 49.0);
    mitre.cubicTo(41.0, 46.0, 38.0, 43.0, 37.0, 38.0);
    mitre.cubicTo(35.5, 31.0, 42.0, 23.5, Centre, 18.0);
    mitre.closeSubpath();
    drawing.Parts.push_back({mitre});
    drawing.Parts.push_back({Box(36.0, 47.5, 64.0, 54.5, 3.5)});
    // The ball, from 9.5 to 18.5, is added after the mitre so it covers the mitre's point at (50,
    // 18).
    drawing.Parts.push_back({Ball(Centre, 14.0, 4.5), TShading::Sphere});
    // A single slanted slit across the mitre, from upper right to lower left.
    drawing.Cuts.moveTo(56.5, 26.5);
    drawing.Cuts.lineTo(47.0, 36.0);
    AddFoot(drawing, 19.5, 25.5);
    return drawing;
}

TPieceDrawing Queen()
{
    TPieceDrawing drawing;
    drawing.Parts.push_back({Bell(47.0, 8.0, 75.0, 18.0)});
    const QPointF tips[] = {{26.0, 21.0}, {37.5, 16.0}, {Centre, 14.0}, {62.5, 16.0}, {74.0, 21.0}};
    const QPointF valleys[] = {{34.5, 31.0}, {44.0, 28.5}, {56.0, 28.5}, {65.5, 31.0}};
    // The balls go first so that the crown's tips cover their lower edge.
    for (const QPointF tip : tips)
    {
        // Each ball sits 1.5 above its tip with radius 3.3; listed before the crown, it has its
        // lower part hidden by the tip.
        drawing.Parts.push_back({Ball(tip.x(), tip.y() - 1.5, 3.3), TShading::Sphere});
    }
    QPainterPath crown;
    crown.moveTo(38.0, 44.0);
    // The outline rises from the lower left at (38, 44) to the first tip, zigzags through the four
    // valleys and the other tips, and curves back down to (62, 44).
    crown.cubicTo(35.0, 37.0, 29.5, 29.0, tips[0].x(), tips[0].y());
    for (int i = 0; i < 4; ++i)
    {
        crown.lineTo(valleys[i]);
        crown.lineTo(tips[i + 1]);
    }
    crown.cubicTo(70.5, 29.0, 65.0, 37.0, 62.0, 44.0);
    crown.closeSubpath();
    drawing.Parts.push_back({crown});
    drawing.Cuts.moveTo(35.5, 37.0);
    drawing.Cuts.cubicTo(43.0, 35.0, 57.0, 35.0, 64.5, 37.0);
    // The collar from 40.5 to 47.5 covers the crown's bottom at 44 and the bell's top at 47.
    drawing.Parts.push_back({Box(35.0, 40.5, 65.0, 47.5, 3.5)});
    AddFoot(drawing, 21.0, 27.0);
    return drawing;
}

TPieceDrawing King()
{
    TPieceDrawing drawing;
    drawing.Parts.push_back({Bell(48.0, 8.0, 75.0, 18.0)});
    // The upright bar spans y 5.5 to 21 and the crossbar 9.5 to 15; the crown's top curve, at
    // about y = 19.9 in the middle, is added afterwards and covers the bar's foot.
    QPainterPath cross = Box(47.2, 5.5, 52.8, 21.0, 1.0).united(Box(42.0, 9.5, 58.0, 15.0, 1.0));
    drawing.Parts.push_back({cross});
    QPainterPath crown;
    crown.moveTo(39.0, 45.0);
    crown.cubicTo(36.0, 39.0, 27.0, 33.0, 27.5, 27.0);
    crown.cubicTo(29.0, 17.5, 71.0, 17.5, 72.5, 27.0);
    crown.cubicTo(73.0, 33.0, 64.0, 39.0, 61.0, 45.0);
    crown.closeSubpath();
    drawing.Parts.push_back({crown});
    drawing.Cuts.moveTo(30.0, 30.5);
    drawing.Cuts.cubicTo(40.0, 26.0, 60.0, 26.0, 70.0, 30.5);
    drawing.Parts.push_back({Box(35.0, 42.0, 65.0, 49.0, 3.5)});
    AddFoot(drawing, 21.0, 27.0);
    return drawing;
}

TPieceDrawing Knight()
{
    TPieceDrawing drawing;
    QPainterPath head;
    // One outline from the back of the neck at (70, 75) up to the ear tip at (55.5, 8), over the
    // forehead, down to the nose near (15, 51), back along the mouth, in to the chin at (44, 52)
    // and down the chest to (33, 75).
    head.moveTo(70.0, 75.0);
    head.cubicTo(74.0, 60.0, 75.0, 42.0, 67.0, 28.0);
    head.cubicTo(63.0, 21.0, 59.0, 17.5, 56.0, 15.5);
    head.lineTo(55.5, 8.0);
    head.cubicTo(51.5, 10.5, 48.0, 13.5, 46.0, 16.5);
    head.cubicTo(38.0, 18.5, 30.0, 24.0, 25.0, 32.0);
    head.cubicTo(21.0, 38.0, 17.0, 45.0, 15.0, 51.0);
    head.cubicTo(14.0, 55.0, 16.0, 58.5, 20.5, 59.0);
    head.cubicTo(25.0, 59.5, 29.0, 58.0, 32.0, 56.5);
    head.cubicTo(36.0, 55.0, 40.0, 53.5, 44.0, 52.0);
    head.cubicTo(40.0, 58.0, 33.0, 64.0, 33.0, 75.0);
    head.closeSubpath();
    drawing.Parts.push_back({head});
    // Mane along the neck, the jaw's curve and the mouth.
    drawing.Cuts.moveTo(58.5, 20.0);
    drawing.Cuts.cubicTo(65.0, 30.0, 68.5, 45.0, 67.0, 64.0);
    drawing.Cuts.moveTo(43.5, 51.5);
    drawing.Cuts.cubicTo(47.5, 46.5, 47.5, 40.0, 42.5, 36.5);
    drawing.Cuts.moveTo(18.5, 56.0);
    drawing.Cuts.lineTo(25.0, 55.5);
    // The eye at (36.5, 30.5) and the nostril at (20.5, 51).
    drawing.Dots.addEllipse(QPointF(36.5, 30.5), 2.3, 2.0);
    drawing.Dots.addEllipse(QPointF(20.5, 51.0), 1.5, 1.5);
    // The knight has no bell; the head's bottom edge at y = 75 sits inside the ring, which starts
    // at 73.5.
    AddFoot(drawing, 21.0, 27.0);
    return drawing;
}

} // namespace

TPieceDrawing DrawingOf(TPieceKind kind)
{
    switch (kind)
    {
    case TPieceKind::Pawn:
        return Pawn();
    case TPieceKind::Knight:
        return Knight();
    case TPieceKind::Bishop:
        return Bishop();
    case TPieceKind::Rook:
        return Rook();
    case TPieceKind::Queen:
        return Queen();
    case TPieceKind::King:
        return King();
    }
    // Reached only for a value outside the six kinds; it yields an empty drawing with no parts.
    return {};
}

} // namespace Pictures
