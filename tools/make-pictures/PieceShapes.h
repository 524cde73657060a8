#pragma once

#include <cstdint>
#include <vector>

#include <QPainterPath>

namespace Pictures
{

enum class TPieceKind : std::uint8_t
{
    Pawn,
    Knight,
    Bishop,
    Rook,
    Queen,
    King
};

// How a part is lit: turned parts (base, body, collar) like a cylinder, balls like a sphere.
enum class TShading : std::uint8_t
{
    Cylinder,
    Sphere
};

struct TPiecePart
{
    QPainterPath Path;
    TShading Shading = TShading::Cylinder;
};

// One piece as outlined parts, painted back to front, in a cell of 100 × 100 units with the base
// standing near the bottom. Cuts are lines in the outline colour drawn over the parts.
struct TPieceDrawing
{
    std::vector<TPiecePart> Parts;
    QPainterPath Cuts;
    QPainterPath Dots;
};

TPieceDrawing DrawingOf(TPieceKind kind);

} // namespace Pictures
