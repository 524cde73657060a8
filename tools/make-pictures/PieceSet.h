#pragma once

#include "PieceShapes.h"

#include <QColor>
#include <QImage>

namespace Pictures
{

struct TPieceColours
{
    QColor Highlight;
    QColor Body;
    QColor Shadow;
    QColor Line;
    QColor Rim;
};

// The colours of the white or the black pieces.
TPieceColours ColoursOf(bool white);

// One piece drawn smoothly at size × size pixels with true transparency (premultiplied ARGB).
QImage RenderPiece(TPieceKind kind, bool white, int size);
QImage RenderPiece(TPieceKind kind, const TPieceColours& colours, int size);

// A piece-set bitmap of 6 × 4 cells of cellSize pixels (24 bits, no alpha): white pictures,
// white masks, black pictures, black masks; columns pawn, knight, bishop, rook, queen, king.
QImage RenderPieceSet(int cellSize);

} // namespace Pictures
