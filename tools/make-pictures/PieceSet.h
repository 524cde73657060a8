#pragma once

#include "PieceShapes.h"

#include <QImage>

namespace Pictures
{

// One piece drawn smoothly at size × size pixels with true transparency (premultiplied ARGB).
QImage RenderPiece(TPieceKind kind, bool white, int size);

// A piece-set bitmap of 6 × 4 cells of cellSize pixels (24 bits, no alpha): white pictures,
// white masks, black pictures, black masks; columns pawn, knight, bishop, rook, queen, king.
QImage RenderPieceSet(int cellSize);

} // namespace Pictures
