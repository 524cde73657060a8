#pragma once

#include "chess/EngineTables.h"

#include <array>
#include <bit>
#include <cstdint>

// Lookup tables derived from the mailbox once at compile time, so that generation and attack
// tests need one table read per step instead of two, and attack tests can look outward from the
// target square with bit masks (bit s stands for engine square s).
namespace EngineGeometry
{
using TBits = std::uint64_t;

constexpr TBits Bit(int square)
{
    return TBits{1} << square;
}

// Step slots: 0..7 the knight offsets, 8..15 the eight line directions -11, -10, -9, -1, 1, 9,
// 10, 11 (direction d = slot - 8; directions 4..7 run towards higher square numbers).
constexpr int DirectionSlot = 8;
inline constexpr std::array<int, 16> SlotOffsets = {-21, -19, -12, -8, 8, 12, 19, 21,
                                                    -11, -10, -9,  -1, 1, 9,  10, 11};

constexpr bool IsDiagonal(int direction)
{
    return direction == 0 || direction == 2 || direction == 5 || direction == 7;
}

constexpr bool RunsUpwards(int direction)
{
    return direction >= 4;
}

// StepTo[slot][s]: the square one step away, -1 off the board.
inline constexpr std::array<std::array<std::int8_t, 64>, 16> StepTo = []
{
    std::array<std::array<std::int8_t, 64>, 16> step{};
    for (int slot = 0; slot < 16; ++slot)
        for (int s = 0; s < 64; ++s)
            step[slot][s] = static_cast<std::int8_t>(Mailbox[Mailbox64[s] + SlotOffsets[slot]]);
    return step;
}();

// The step slots of each piece kind, in the order of MoveOffsets.
inline constexpr std::array<std::array<std::int8_t, 8>, 6> KindSlots = []
{
    std::array<std::array<std::int8_t, 8>, 6> kindSlots{};
    for (int kind = 0; kind < 6; ++kind)
        for (int i = 0; i < OffsetCount[kind]; ++i)
            for (int slot = kind == EngineCode::Knight ? 0 : DirectionSlot; slot < 16; ++slot)
                if (SlotOffsets[slot] == MoveOffsets[kind][i])
                {
                    kindSlots[kind][i] = static_cast<std::int8_t>(slot);
                    break;
                }
    return kindSlots;
}();

// Ray[d][s]: the squares beyond s in direction d up to the edge.
inline constexpr std::array<std::array<TBits, 64>, 8> Ray = []
{
    std::array<std::array<TBits, 64>, 8> ray{};
    for (int d = 0; d < 8; ++d)
        for (int s = 0; s < 64; ++s)
            for (int n = StepTo[DirectionSlot + d][s]; n >= 0; n = StepTo[DirectionSlot + d][n])
                ray[d][s] |= Bit(n);
    return ray;
}();

// Squares one step away by the slots first..first+7 (knight jumps or king steps).
constexpr std::array<TBits, 64> StepTargets(int first)
{
    std::array<TBits, 64> targets{};
    for (int s = 0; s < 64; ++s)
        for (int slot = first; slot < first + 8; ++slot)
            if (StepTo[slot][s] >= 0)
                targets[s] |= Bit(StepTo[slot][s]);
    return targets;
}
inline constexpr std::array<TBits, 64> KnightTargets = StepTargets(0);
inline constexpr std::array<TBits, 64> KingTargets = StepTargets(DirectionSlot);

// PawnAttackers[c][s]: where a pawn of colour c stands when it attacks s. A White pawn on p
// attacks p - 9 (not from the a-file) and p - 7 (not from the h-file); Black mirrored.
inline constexpr std::array<std::array<TBits, 64>, 2> PawnAttackers = []
{
    std::array<std::array<TBits, 64>, 2> attackers{};
    for (int p = 0; p < 64; ++p)
    {
        const int file = p % 8;
        const int whiteTargets[2] = {file != 0 ? p - 9 : -1, file != 7 ? p - 7 : -1};
        const int blackTargets[2] = {file != 0 ? p + 7 : -1, file != 7 ? p + 9 : -1};
        for (const int target : whiteTargets)
            if (target >= 0 && target < 64)
                attackers[EngineCode::White][target] |= Bit(p);
        for (const int target : blackTargets)
            if (target >= 0 && target < 64)
                attackers[EngineCode::Black][target] |= Bit(p);
    }
    return attackers;
}();

// LineDirection[a][b]: the direction d with b on Ray[d][a], -1 when a and b share no line.
inline constexpr std::array<std::array<std::int8_t, 64>, 64> LineDirection = []
{
    std::array<std::array<std::int8_t, 64>, 64> line{};
    for (auto& row : line)
        row.fill(-1);
    for (int a = 0; a < 64; ++a)
        for (int d = 0; d < 8; ++d)
            for (int b = 0; b < 64; ++b)
                if (Ray[d][a] & Bit(b))
                    line[a][b] = static_cast<std::int8_t>(d);
    return line;
}();

inline constexpr std::array<TBits, 64> DiagonalReach = []
{
    std::array<TBits, 64> reach{};
    for (int s = 0; s < 64; ++s)
        reach[s] = Ray[0][s] | Ray[2][s] | Ray[5][s] | Ray[7][s];
    return reach;
}();

inline constexpr std::array<TBits, 64> StraightReach = []
{
    std::array<TBits, 64> reach{};
    for (int s = 0; s < 64; ++s)
        reach[s] = Ray[1][s] | Ray[3][s] | Ray[4][s] | Ray[6][s];
    return reach;
}();

// Every square a piece of a kind could reach from s on an empty board (pawns: none).
inline constexpr std::array<std::array<TBits, 64>, 6> PieceReach = []
{
    std::array<std::array<TBits, 64>, 6> reach{};
    for (int s = 0; s < 64; ++s)
    {
        reach[EngineCode::Knight][s] = KnightTargets[s];
        reach[EngineCode::Bishop][s] = DiagonalReach[s];
        reach[EngineCode::Rook][s] = StraightReach[s];
        reach[EngineCode::Queen][s] = DiagonalReach[s] | StraightReach[s];
        reach[EngineCode::King][s] = KingTargets[s];
    }
    return reach;
}();

// Of some squares on one ray (at least one), the one nearest to the ray's start.
constexpr int Nearest(int direction, TBits squares)
{
    return RunsUpwards(direction) ? std::countr_zero(squares) : 63 - std::countl_zero(squares);
}

// The nearest occupied square of Ray[d][s], -1 when the ray is clear.
inline int FirstBlocker(int s, int direction, TBits occupied)
{
    const TBits blockers = Ray[direction][s] & occupied;
    return blockers == 0 ? -1 : Nearest(direction, blockers);
}

// Eight bits, one per file (bit 0 = a-file), set where the given squares have a piece.
inline unsigned FileSet(TBits squares)
{
    squares |= squares >> 32;
    squares |= squares >> 16;
    squares |= squares >> 8;
    return static_cast<unsigned>(squares & 0xFF);
}

// All squares of the files in an eight-bit file set.
inline TBits FilesOf(unsigned files)
{
    return TBits{files & 0xFFu} * 0x0101010101010101ULL;
}

// Counts the few bits the evaluation meets (pawns, rooks) without a library call: the
// baseline x86-64 target has no population-count instruction.
inline int CountBits(TBits bits)
{
    int count = 0;
    for (; bits != 0; bits &= bits - 1)
        ++count;
    return count;
}

// The same for sets that rarely hold more than two squares, such as a colour's rooks: the first
// two are counted without a branch.
inline int CountFew(TBits bits)
{
    const TBits rest = bits & (bits - 1);
    return (bits != 0) + (rest != 0) + CountBits(rest & (rest - 1));
}
} // namespace EngineGeometry
