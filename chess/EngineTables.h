#pragma once

#include <array>
#include <cstdint>

// Constant tables of the engine board and its evaluation. Squares are 0 (a8) .. 63 (h1); every
// square table is written from White's side, rank 8 first.

// Colour and piece codes of the engine board.
namespace EngineCode
{
constexpr int White = 0;
constexpr int Black = 1;
constexpr int Pawn = 0;
constexpr int Knight = 1;
constexpr int Bishop = 2;
constexpr int Rook = 3;
constexpr int Queen = 4;
constexpr int King = 5;
constexpr int Empty = 6; // both the colour and the kind of an empty square
} // namespace EngineCode

using TSquareTable = std::array<int, 64>;

// The 10 x 12 board around the 8 x 8 one: -1 off the board.
inline constexpr std::array<int, 120> Mailbox = []
{
    std::array<int, 120> box{};
    for (int i = 0; i < 120; ++i)
    {
        const int row = i / 10 - 2;
        const int column = i % 10 - 1;
        box[i] = (row >= 0 && row < 8 && column >= 0 && column < 8) ? row * 8 + column : -1;
    }
    return box;
}();

inline constexpr std::array<int, 64> Mailbox64 = []
{
    std::array<int, 64> index{};
    for (int s = 0; s < 64; ++s)
        index[s] = 21 + 10 * (s / 8) + s % 8;
    return index;
}();

// Directions per piece kind in mailbox units, in the order moves are generated.
inline constexpr std::array<int, 6> OffsetCount = {0, 8, 4, 4, 8, 8};
inline constexpr std::array<bool, 6> Slides = {false, false, true, true, true, false};
inline constexpr std::array<std::array<int, 8>, 6> MoveOffsets = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-21, -19, -12, -8, 8, 12, 19, 21},
    {-11, -9, 9, 11, 0, 0, 0, 0},
    {-10, -1, 1, 10, 0, 0, 0, 0},
    {-11, -10, -9, -1, 1, 9, 10, 11},
    {-11, -10, -9, -1, 1, 9, 10, 11},
}};

// The castling rights that survive a move starting or ending on a square.
inline constexpr std::array<int, 64> CastleMask = []
{
    std::array<int, 64> mask{};
    mask.fill(15);
    mask[0] = 7;
    mask[4] = 3;
    mask[7] = 11;
    mask[56] = 13;
    mask[60] = 12;
    mask[63] = 14;
    return mask;
}();

inline constexpr std::array<int, 5> PieceValues = {100, 300, 300, 500, 900};

// The square with its rank mirrored, as Black reads White's tables.
inline constexpr TSquareTable FlipTable = []
{
    TSquareTable flip{};
    for (int s = 0; s < 64; ++s)
        flip[s] = 56 - 8 * (s / 8) + s % 8;
    return flip;
}();

// clang-format off
inline constexpr TSquareTable PawnTable = {
     0,  0,  0,   0,   0,  0,  0,  0,
     5, 10, 15,  20,  20, 15, 10,  5,
     4,  8, 12,  16,  16, 12,  8,  4,
     3,  6,  9,  12,  12,  9,  6,  3,
     2,  4,  6,   8,   8,  6,  4,  2,
     1,  2,  3,   4,   4,  3,  2,  1,
     0,  0,  0, -20, -20,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
};

inline constexpr TSquareTable KingSideShield = {
     0,  0,  0,   0,   0,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
     0,  0,  0,   0,   0,  5,  5,  5,
     0,  0,  0,   0,   0, 10, 10, 10,
     0,  0,  0,   0,   0, 20, 20, 20,
     0,  0,  0,   0,   0,  0,  0,  0,
};

inline constexpr TSquareTable QueenSideShield = {
     0,  0,  0,   0,   0,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
     5,  5,  5,   0,   0,  0,  0,  0,
    10, 10, 10,   0,   0,  0,  0,  0,
    20, 20, 20,   0,   0,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
};

inline constexpr TSquareTable MinorTable = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -20, -20, -20, -20, -20, -20, -20, -20,
};

inline constexpr TSquareTable KingMiddleTable = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
    -10,   0,  10, -20,   0, -20,  10,   0,
};

inline constexpr TSquareTable KingEndTable = {
    -5, -5, -5, -5, -5, -5, -5, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5, -5, -5, -5, -5, -5, -5, -5,
};
// clang-format on
