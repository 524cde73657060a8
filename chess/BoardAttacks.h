#pragma once

#include "chess/Square.h"

#include <array>

// Square steps and the attack search on a board in cells form: cell 0 unused, a8 = 1 ... h1 = 64,
// the piece letters " PNBRQKpnbrqk".

// Steps as (file step, rank step).
inline constexpr int Diagonals[4][2] = {{-1, -1}, {+1, -1}, {-1, +1}, {+1, +1}};
inline constexpr int RanksThenFiles[4][2] = {{-1, 0}, {+1, 0}, {0, -1}, {0, +1}};

// The square a step away, None off the board.
constexpr Square Step(Square square, int fileStep, int rankStep)
{
    return SquareOf(SquareFile(square) + fileStep, SquareRank(square) + rankStep);
}

// The first attacker of the first square holding target, searched in a fixed order: pawns,
// knights, diagonals, the rank, the file. The attackers are of the colour opposite to target;
// None when no square holds target or nothing attacks it.
Square FindAttacker(const std::array<char, 66>& cells, char target);
