// Legality of moves and the attack tests, all on the position held in the cells.
#include "chess/BoardAttacks.h"
#include "chess/ChessGame.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Only ASCII capitals are shifted, so a space or a lowercase letter comes back unchanged and an
// empty cell stays ' ' in the switch below.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// One castling per row: the king's start and target, the right it needs, the corner its rook must
// hold, the squares between them that must be empty (None marks an unused slot), and the squares
// the king may not be attacked on.
struct TCastling
{
    Square From;
    Square To;
    CanStillCastle Right;
    Square RookSquare;
    char Rook;
    Square Empty[3];
    Square Safe[3];
};

// Each queen-side row also demands B1 or B8 empty, because the rook passes it, but that square is
// left out of Safe, since the king never stands on it.
constexpr TCastling Castlings[] = {
    {Square::E1,
     Square::G1,
     WhiteKingSide,
     Square::H1,
     'R',
     {Square::F1, Square::G1, Square::None},
     {Square::E1, Square::F1, Square::G1}},
    {Square::E1,
     Square::C1,
     WhiteQueenSide,
     Square::A1,
     'R',
     {Square::B1, Square::C1, Square::D1},
     {Square::E1, Square::D1, Square::C1}},
    {Square::E8,
     Square::G8,
     BlackKingSide,
     Square::H8,
     'r',
     {Square::F8, Square::G8, Square::None},
     {Square::E8, Square::F8, Square::G8}},
    {Square::E8,
     Square::C8,
     BlackQueenSide,
     Square::A8,
     'r',
     {Square::B8, Square::C8, Square::D8},
     {Square::E8, Square::D8, Square::C8}},
};
} // namespace

// Once the current position has been seen three times, every move is refused, so the game has no
// legal move left.
bool TChessGame::IsLegalMove(Square from, Square to) const
{
    // The cheap rules first: the repetition answer is the same for every move.
    return IsRuleMove(from, to) && !IsRepetition();
}

// A move is legal by the rules when its piece may move that way and its own king is not attacked
// afterwards. Pins, checks and a king walking into attack are all caught by the final test on a
// copied board.
bool TChessGame::IsRuleMove(Square from, Square to) const
{
    if (!IsOnBoard(from) || !IsOnBoard(to))
        return false;
    // The from square must hold a piece of the side to move, and the target must not hold one of
    // its pieces.
    const int colour = PieceColour(from);
    if (colour != (m_WhiteToMove ? 1 : 0) || PieceColour(to) == colour)
        return false;
    // The piece's kind picks the movement rule; a letter outside the six leaves allowed false.
    const char kind = Lower(m_Cells[SquareIndex(from)]);
    bool allowed = false;
    switch (kind)
    {
    case 'p':
        allowed = CheckPawnMove(from, to);
        break;
    case 'n':
        allowed = CheckKnightMove(from, to);
        break;
    case 'b':
        allowed = CheckBishopMove(from, to);
        break;
    case 'r':
        allowed = CheckRookMove(from, to);
        break;
    case 'q':
        allowed = CheckQueenMove(from, to);
        break;
    case 'k':
        allowed = CheckKingMove(from, to);
        break;
    }
    if (!allowed)
        return false;
    // A pawn taking en passant also removes the pawn beside it, which may open a line.
    const Square takenEnPassant =
        (kind == 'p' && to == m_EnPassant && SquareFile(from) != SquareFile(to))
            ? SquareOf(SquareFile(to), SquareRank(from))
            : Square::None;
    // The king is looked up in the copied board, so a king move is judged on its new square. For
    // example, a pawn on e5 taking on d6 also clears d5 (file of to, rank of from), and a rook
    // behind it on that rank may then reach the king.
    return AttackerAfter(from, to, m_WhiteToMove ? 'K' : 'k', takenEnPassant) == Square::None;
}

// A step forward must land on an empty square. A diagonal step must land on an enemy piece or on
// the en-passant square. Any other move can only be the double step from the home rank.
bool TChessGame::CheckPawnMove(Square from, Square to) const
{
    if (!IsOnBoard(from) || !IsOnBoard(to))
        return false;
    const char pawn = m_Cells[SquareIndex(from)];
    if (pawn != 'P' && pawn != 'p')
        return false;
    const bool white = pawn == 'P';
    const int forward = white ? +1 : -1;
    const int fileDistance = std::abs(SquareFile(to) - SquareFile(from));
    const bool toEmpty = m_Cells[SquareIndex(to)] == ' ';
    if (SquareRank(to) == SquareRank(from) + forward)
    {
        if (fileDistance == 0)
            return toEmpty;
        // The en-passant square is empty, so here it is accepted by its match with m_EnPassant
        // rather than by the colour of a piece on it.
        return fileDistance == 1 && (PieceColour(to) == (white ? 0 : 1) || to == m_EnPassant);
    }
    // For two squares on one file two ranks apart, the mean of their indices is the square between
    // them. The other conditions make sure only that case is used.
    const Square passed = static_cast<Square>((SquareIndex(from) + SquareIndex(to)) / 2);
    return SquareRank(from) == (white ? 2 : 7) && SquareRank(to) == (white ? 4 : 5) &&
           fileDistance == 0 && toEmpty && m_Cells[SquareIndex(passed)] == ' ';
}

// Only the shape is tested: IsRuleMove has already refused a target holding a piece of the mover's
// side.
bool TChessGame::CheckKnightMove(Square from, Square to) const
{
    if (!IsOnBoard(from) || !IsOnBoard(to))
        return false;
    const int files = std::abs(SquareFile(to) - SquareFile(from));
    const int ranks = std::abs(SquareRank(to) - SquareRank(from));
    return (files == 2 && ranks == 1) || (files == 1 && ranks == 2);
}

// Walks each direction up to seven steps. A walk stops at the board's edge, where Step gives None,
// or at the first occupied square. That square is compared with to before the walk stops, so the
// first blocking piece can be captured when it is of another colour.
bool TChessGame::SlideReaches(Square from, Square to, const int (*directions)[2], int count) const
{
    if (!IsOnBoard(from) || !IsOnBoard(to))
        return false;
    for (int d = 0; d < count; ++d)
    {
        for (int k = 1; k <= 7; ++k)
        {
            const Square s = Step(from, k * directions[d][0], k * directions[d][1]);
            if (s == Square::None)
                break;
            if (s == to && PieceColour(s) != PieceColour(from))
                return true;
            if (m_Cells[SquareIndex(s)] != ' ')
                break;
        }
    }
    return false;
}

bool TChessGame::CheckBishopMove(Square from, Square to) const
{
    return SlideReaches(from, to, Diagonals, 4);
}

bool TChessGame::CheckRookMove(Square from, Square to) const
{
    return SlideReaches(from, to, RanksThenFiles, 4);
}

bool TChessGame::CheckQueenMove(Square from, Square to) const
{
    // The queen reaches every square a bishop or a rook standing there would reach.
    return CheckBishopMove(from, to) || CheckRookMove(from, to);
}

// Any one-square step is a king move; only a two-file step from E1 or E8 can still pass, as
// castling.
bool TChessGame::CheckKingMove(Square from, Square to) const
{
    if (!IsOnBoard(from) || !IsOnBoard(to))
        return false;
    if (std::abs(SquareFile(to) - SquareFile(from)) <= 1 &&
        std::abs(SquareRank(to) - SquareRank(from)) <= 1)
        return true;
    return CastlingAllowedTo(from, to);
}

// The table row is chosen by from and to. Castling needs the right bit, the side's own rook on its
// corner, the Empty squares vacant, and no attack on any Safe square with the king placed there.
bool TChessGame::CastlingAllowedTo(Square from, Square to) const
{
    for (const TCastling& castling : Castlings)
    {
        if (castling.From != from || castling.To != to)
            continue;
        if (!(m_CastlingAllowed & castling.Right) ||
            m_Cells[SquareIndex(castling.RookSquare)] != castling.Rook)
            return false;
        for (const Square s : castling.Empty)
        {
            if (s != Square::None && m_Cells[SquareIndex(s)] != ' ')
                return false;
        }
        const char king = castling.Rook == 'R' ? 'K' : 'k';
        // With s equal to from, AttackerAfter moves nothing, so the first Safe square tests
        // whether the king is in check right now.
        return std::none_of(std::begin(castling.Safe), std::end(castling.Safe),
                            [&](Square s)
                            { return AttackerAfter(from, s, king, Square::None) != Square::None; });
    }
    return false;
}

// Plays the move on a copy of the cells and names a piece attacking target, or None when there is
// none. With from equal to to, the current position is judged. alsoEmpty clears the pawn taken en
// passant.
Square TChessGame::AttackerAfter(Square from, Square to, char target, Square alsoEmpty) const
{
    std::array<char, 66> board = m_Cells;
    if (from != to)
    {
        board[SquareIndex(to)] = board[SquareIndex(from)];
        board[SquareIndex(from)] = ' ';
    }
    if (alsoEmpty != Square::None)
        board[SquareIndex(alsoEmpty)] = ' ';
    return FindAttacker(board, target);
}

// attackerText is written only when an attacker is found, so it keeps its old text otherwise.
// PerformMove clears SchachFrom and GardezFrom before judging for this reason.
bool TChessGame::AttackTest(Square from, Square to, char target, std::string& attackerText) const
{
    if (!IsOnBoard(from) || !IsOnBoard(to))
        return false;
    const Square attacker = AttackerAfter(from, to, target, Square::None);
    if (attacker == Square::None)
        return false;
    attackerText = SquareName(attacker);
    return true;
}

// Both checks write SchachFrom. JudgeMove joins them with ||, so the black test runs only when the
// white king is not attacked.
bool TChessGame::SchachOnWhite(Square from, Square to)
{
    return AttackTest(from, to, 'K', SchachFrom);
}

bool TChessGame::SchachOnBlack(Square from, Square to)
{
    return AttackTest(from, to, 'k', SchachFrom);
}

bool TChessGame::GardezOnWhite(Square from, Square to)
{
    return AttackTest(from, to, 'Q', GardezFrom);
}

bool TChessGame::GardezOnBlack(Square from, Square to)
{
    return AttackTest(from, to, 'q', GardezFrom);
}

bool TChessGame::SideToMoveInCheck() const
{
    return FindAttacker(m_Cells, m_WhiteToMove ? 'K' : 'k') != Square::None;
}

bool TChessGame::HasLegalMove() const
{
    return !IsRepetition() && HasRuleMove();
}

// Tries all 64 × 64 square pairs and stops at the first move allowed by the rules, each try
// copying the board. In JudgeMove, false means mate when the king is in check and stalemate
// otherwise.
bool TChessGame::HasRuleMove() const
{
    const int colour = m_WhiteToMove ? 1 : 0;
    for (int from = 1; from <= 64; ++from)
    {
        if (PieceColour(static_cast<Square>(from)) != colour)
            continue;
        for (int to = 1; to <= 64; ++to)
        {
            if (IsRuleMove(static_cast<Square>(from), static_cast<Square>(to)))
                return true;
        }
    }
    return false;
}

// Any piece other than a king, or a third king, gives false at once; true needs exactly two kings
// and nothing else.
bool TChessGame::OnlyKingsLeft() const
{
    int kings = 0;
    for (int i = 1; i <= 64; ++i)
    {
        const char piece = Lower(m_Cells[i]);
        if (piece == ' ')
            continue;
        if (piece != 'k' || ++kings > 2)
            return false;
    }
    return kings == 2;
}

// PerformMove appends the key after every move outside setup, so the current position is counted
// too, and three entries mean its third occurrence.
bool TChessGame::IsRepetition() const
{
    if (SetupMode)
        return false;
    const TPositionKey current = CurrentKey();
    return std::count(m_GamePositions.begin(), m_GamePositions.end(), current) >= 3;
}
