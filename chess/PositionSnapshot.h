#pragma once

#include "chess/Square.h"

#include <cstdint>
#include <string>

// Castling rights as one byte; the engine copies these bit values directly.
enum CanStillCastle : std::uint8_t
{
    WhiteKingSide = 1,
    WhiteQueenSide = 2,
    BlackKingSide = 4,
    BlackQueenSide = 8,
};
using CastleSet = std::uint8_t;
constexpr CastleSet AllCastlingRights =
    WhiteKingSide | WhiteQueenSide | BlackKingSide | BlackQueenSide;

// The board text of the start position: squares a8 .. h1, White at the bottom.
inline const std::string StartBoardText =
    "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR";

// A whole position as a value: what a FEN carries and what the engine is handed for a search.
struct TPositionSnapshot
{
    std::string Board = StartBoardText; // 64 characters, a8 .. h1, " PNBRQKpnbrqk"
    bool WhiteToMove = true;
    CastleSet Castling = AllCastlingRights;
    Square EnPassant = Square::None;
    int HalfMoveClock = 0;
    int MoveNumber = 1;

    bool operator==(const TPositionSnapshot&) const = default;
};

// What makes two positions the same for the repetition count: everything but the clocks.
struct TPositionKey
{
    std::string Board;
    bool WhiteToMove = true;
    CastleSet Castling = 0;
    Square EnPassant = Square::None;

    bool operator==(const TPositionKey&) const = default;
};

inline TPositionKey RepetitionKey(const TPositionSnapshot& position)
{
    return {position.Board, position.WhiteToMove, position.Castling, position.EnPassant};
}
