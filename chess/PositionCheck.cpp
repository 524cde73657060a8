/*
 * Judges a position snapshot against the basic conditions a reachable game position meets, and
 * names the first one it breaks. FindPositionFault runs its tests in a fixed order. The first test
 * checks that the board is 64 known letters, so later tests can index it freely, and the king
 * count comes before the check test, so both kings are known to stand on the board.
 * CastlingRightsInPlace and PlausibleEnPassant are also offered on their own, and each guards
 * against a board of the wrong size by itself.
 */
#include "chess/PositionCheck.h"

#include "chess/BoardAttacks.h"

#include <algorithm>

namespace
{
constexpr std::string_view BoardLetters = " PNBRQKpnbrqk";

// Indices 0 to 7 are rank 8 and the last eight are rank 1; the caller has already ensured 64
// characters.
bool HasPawnOnEdgeRank(const std::string& board)
{
    const auto isPawn = [](char c) { return c == 'P' || c == 'p'; };
    return std::any_of(board.begin(), board.begin() + 8, isPawn) ||
           std::any_of(board.end() - 8, board.end(), isPawn);
}

bool SideNotToMoveInCheck(const TPositionSnapshot& position)
{
    // The board is shifted by one so a cell's index equals its Square number (a8 = 1), and cells 0
    // and 65 stay zero. With White to move the black king is looked up, and any attacker
    // FindAttacker reports means the side that just moved has its king in check.
    std::array<char, 66> cells{};
    std::copy(position.Board.begin(), position.Board.end(), cells.begin() + 1);
    return FindAttacker(cells, position.WhiteToMove ? 'k' : 'K') != Square::None;
}
} // namespace

TPositionFault FindPositionFault(const TPositionSnapshot& position)
{
    const std::string& board = position.Board;
    // The size test comes first because every later step indexes the board up to 63.
    if (board.size() != 64 || board.find_first_not_of(BoardLetters) != std::string::npos)
        return TPositionFault::NotABoard;
    if (std::count(board.begin(), board.end(), 'K') != 1 ||
        std::count(board.begin(), board.end(), 'k') != 1)
        return TPositionFault::KingCount;
    if (HasPawnOnEdgeRank(board))
        return TPositionFault::PawnOnEdgeRank;
    if (SideNotToMoveInCheck(position))
        return TPositionFault::SideNotToMoveInCheck;
    // Any right set without its king and rook on their home squares survives the mask. For
    // example, all four rights with no rook on h1 leave WhiteKingSide, which is a fault.
    if ((position.Castling & ~CastlingRightsInPlace(board)) != 0)
        return TPositionFault::CastlingWithoutKingOrRook;
    if (position.EnPassant != Square::None && PlausibleEnPassant(position) == Square::None)
        return TPositionFault::ImpossibleEnPassant;
    return TPositionFault::None;
}

std::string_view PositionFaultText(TPositionFault fault)
{
    switch (fault)
    {
    case TPositionFault::None:
        return "";
    case TPositionFault::NotABoard:
        return "the board is not 64 squares of piece letters";
    case TPositionFault::KingCount:
        return "each side needs exactly one king";
    case TPositionFault::PawnOnEdgeRank:
        return "a pawn stands on the first or last rank";
    case TPositionFault::SideNotToMoveInCheck:
        return "the side not to move is in check";
    case TPositionFault::CastlingWithoutKingOrRook:
        return "a castling right lacks its king or rook in place";
    case TPositionFault::ImpossibleEnPassant:
        return "no pawn can just have double-stepped past the en-passant square";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

CastleSet CastlingRightsInPlace(const std::string& board)
{
    // Indices are 0-based from a8: 60 is e1, 63 is h1, 56 is a1, 4 is e8, 7 is h8 and 0 is a8. A
    // board of another size yields no rights instead of reading out of range.
    const auto at = [&board](int square) { return board.size() == 64 ? board[square] : ' '; };
    CastleSet rights = 0;
    if (at(60) == 'K' && at(63) == 'R')
        rights |= WhiteKingSide;
    if (at(60) == 'K' && at(56) == 'R')
        rights |= WhiteQueenSide;
    if (at(4) == 'k' && at(7) == 'r')
        rights |= BlackKingSide;
    if (at(4) == 'k' && at(0) == 'r')
        rights |= BlackQueenSide;
    return rights;
}

Square PlausibleEnPassant(const TPositionSnapshot& position)
{
    if (!IsOnBoard(position.EnPassant) || position.Board.size() != 64)
        return Square::None;
    // With White to move the square must be on rank 6 (row 2). For example, E6 gives ep 20, so a
    // black pawn is expected on 28 (e5), and 20 and 12 (e7), the square it crossed and the one it
    // left, must be empty.
    const int ep = SquareIndex(position.EnPassant) - 1; // 0 = a8
    const int forward = position.WhiteToMove ? 8 : -8;  // from ep towards the pawn
    const char pawn = position.WhiteToMove ? 'p' : 'P';
    const bool rowFits = position.WhiteToMove ? ep / 8 == 2 : ep / 8 == 5;
    if (!rowFits || position.Board[ep + forward] != pawn || position.Board[ep] != ' ' ||
        position.Board[ep - forward] != ' ')
        return Square::None;
    return position.EnPassant;
}
