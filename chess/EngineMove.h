#pragma once

#include <cstdint>
#include <string>

// An engine move in one 32-bit value: byte 0 from-square, byte 1 to-square, byte 2 promotion
// piece code (0 for none), byte 3 flags.
using TEngineMove = std::uint32_t;

namespace MoveFlag
{
constexpr int Capture = 1;
constexpr int Castling = 2;
constexpr int EnPassant = 4;
constexpr int DoubleStep = 8;
constexpr int PawnMove = 16;
constexpr int Promotion = 32;
} // namespace MoveFlag

constexpr TEngineMove EncodeMove(int from, int to, int promotion, int flags)
{
    return static_cast<TEngineMove>(from | to << 8 | promotion << 16 | flags << 24);
}

constexpr int MoveFrom(TEngineMove move)
{
    return static_cast<int>(move & 0xFF);
}

constexpr int MoveTo(TEngineMove move)
{
    return static_cast<int>(move >> 8 & 0xFF);
}

constexpr int MovePromotion(TEngineMove move)
{
    return static_cast<int>(move >> 16 & 0xFF);
}

constexpr int MoveFlags(TEngineMove move)
{
    return static_cast<int>(move >> 24);
}

// Moves are the same move when from- and to-square agree, whatever the promotion.
constexpr bool SameSquares(TEngineMove a, TEngineMove b)
{
    return (a & 0xFFFF) == (b & 0xFFFF);
}

// Lower-case coordinates plus the promotion letter: "e2e4", "e7e8q".
inline std::string MoveText(TEngineMove move)
{
    const auto squareText = [](int square) {
        return std::string{static_cast<char>('a' + square % 8),
                           static_cast<char>('8' - square / 8)};
    };
    std::string text = squareText(MoveFrom(move)) + squareText(MoveTo(move));
    if (MovePromotion(move) >= 1 && MovePromotion(move) <= 4)
        text += "nbrq"[MovePromotion(move) - 1];
    return text;
}
