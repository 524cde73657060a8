#pragma once

#include "chess/PositionSnapshot.h"

#include <cstdint>
#include <string>
#include <string_view>

// Whether a position can arise in a game. Every way a position enters from outside (a FEN typed
// on the command line, a GUI's "position", a set-up board) is judged here, so the rules and the
// engine, which both trust the position they are given, never see one that no game can reach.

enum class TPositionFault : std::uint8_t
{
    None,
    NotABoard,      // not 64 squares of piece letters and blanks
    KingCount,      // a side has no king or more than one
    PawnOnEdgeRank, // a pawn on the first or last rank
    SideNotToMoveInCheck,
    CastlingWithoutKingOrRook,
    ImpossibleEnPassant, // no pawn can just have double-stepped past the square
};

TPositionFault FindPositionFault(const TPositionSnapshot& position);
// The fault in plain English words, for the command-line tool.
std::string_view PositionFaultText(TPositionFault fault);

// The castling rights whose king and rook stand on their squares.
CastleSet CastlingRightsInPlace(const std::string& board);
// The en-passant square when a pawn of the side not to move can just have double-stepped past
// it, else None.
Square PlausibleEnPassant(const TPositionSnapshot& position);
