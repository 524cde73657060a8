#pragma once

#include "chess/EngineMove.h"
#include "chess/PositionSnapshot.h"

// The position after a legal move, worked out on the snapshot alone as the game makes the move:
// the castling rook, the pawn taken en passant, the promoted piece, the rights of the squares the
// move touched and the new en-passant square. Lets the engine's caller compare the position a
// move leads to with the positions of the game.
TPositionSnapshot SnapshotAfterMove(const TPositionSnapshot& before, TEngineMove move);
