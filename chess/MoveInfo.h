#pragma once

#include "chess/PositionSnapshot.h"
#include "chess/Square.h"

#include <string>

// The record of one half-move in the game's history; the listing line is built from it.
struct MoveInfo
{
    std::string PositionText = "init"; // board text after the half-move
    CastleSet Castling = 0;            // castling rights after the half-move
    Square OldSq = Square::None;
    Square NewSq = Square::None;
    Square EnPassantSq = Square::None; // en-passant square after the half-move
    std::string PieceText;             // "Bauer" ... the piece that moved, before any promotion
    std::string ColourText;            // "weiß" or "schwarz"
    std::string Remark;                // ", Remis", ", Gardez", ", Schach", ", Schachmatt" or empty
    std::string GardezText;            // "von F7" or empty
    std::string SchachText;            // "von F7" or empty
    bool WhiteMoved = false;           // side to move before the half-move
    int MoveNumber = 0;                // move number before the half-move
};

// The record of a half-move that was never made.
inline const MoveInfo EmptyMoveInfo{};
