/*
 * Applies an engine move to a copy of a snapshot by plain edits on its 64-character board, then
 * updates castling rights, the en-passant square and both clocks. It does no legality checking of
 * its own.
 */
#include "chess/SnapshotMove.h"

#include <cstdlib>

namespace
{
// The rights a move starting or ending on the square takes away (0 = a8 ... 63 = h1).
CastleSet RightsOfSquare(int square)
{
    // These are the six home squares of kings and rooks. A move from or to one of them clears its
    // rights, which also covers a rook captured on its corner.
    switch (square)
    {
    case 0:
        return BlackQueenSide;
    case 4:
        return BlackQueenSide | BlackKingSide;
    case 7:
        return BlackKingSide;
    case 56:
        return WhiteQueenSide;
    case 60:
        return WhiteQueenSide | WhiteKingSide;
    case 63:
        return WhiteKingSide;
    default:
        return 0;
    }
}

char UpperCase(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
} // namespace

TPositionSnapshot SnapshotAfterMove(const TPositionSnapshot& before, TEngineMove move)
{
    TPositionSnapshot after = before;
    std::string& board = after.Board;
    const int from = MoveFrom(move);
    const int to = MoveTo(move);
    const char piece = board[from];
    const bool white = before.WhiteToMove;
    const bool pawn = UpperCase(piece) == 'P';
    // This is read before the board changes, so an en-passant capture, which lands on an empty
    // square, counts as no capture here.
    const bool capture = board[to] != ' ';

    // A pawn stepping aside onto an empty square takes the pawn beside it en passant.
    if (pawn && from % 8 != to % 8 && !capture)
        board[white ? to + 8 : to - 8] = ' ';
    // For White's e5 (28) to d6 (19) en passant, the pawn on d5 (27 = 19 + 8) was cleared just
    // above; for Black the captured pawn is 8 squares lower in index.
    board[to] = piece;
    board[from] = ' ';
    if (pawn && (to < 8 || to >= 56))
    {
        const int promotion = MovePromotion(move);
        // Codes 1 to 4 pick N, B, R and Q, and any other value promotes to a queen; adding 32
        // gives the black letter.
        const char kind = promotion >= 1 && promotion <= 4 ? "NBRQ"[promotion - 1] : 'Q';
        board[to] = white ? kind : static_cast<char>(kind + 32);
    }
    // The king's two-square step brings its rook along.
    if (UpperCase(piece) == 'K' && std::abs(to - from) == 2)
    {
        // e1 (60) to g1 (62) moves the rook from 63 to 61; e1 to c1 (58) moves it from 56 to 59.
        const int rookFrom = to > from ? to + 1 : to - 2;
        const int rookTo = to > from ? to - 1 : to + 1;
        board[rookTo] = board[rookFrom];
        board[rookFrom] = ' ';
    }

    after.Castling &= static_cast<CastleSet>(~(RightsOfSquare(from) | RightsOfSquare(to)));
    // The +1 turns the 0-based midpoint into Square numbering: e2 (52) to e4 (36) gives 44 + 1,
    // which is E3.
    after.EnPassant =
        pawn && std::abs(to - from) == 16 ? static_cast<Square>((from + to) / 2 + 1) : Square::None;
    after.HalfMoveClock = pawn || capture ? 0 : before.HalfMoveClock + 1;
    // The move number grows only after Black's move.
    after.MoveNumber = before.MoveNumber + (white ? 0 : 1);
    after.WhiteToMove = !white;
    return after;
}
