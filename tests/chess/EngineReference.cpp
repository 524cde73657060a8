/*
 * Board rules of the reference engine: loads a snapshot into per-square colour and kind arrays,
 * generates candidate moves into one shared move stack split by ply, and makes and takes back
 * moves through an undo stack indexed by ply. Generate writes the segment from m_plyFirst[m_ply]
 * to m_plyEnd[m_ply] and sets where the next ply's segment starts, so LoadPosition must reset the
 * ply and segment start first. MakeMove pushes an undo entry and advances the ply, UndoMove pops
 * it, and a move that leaves the mover's king attacked is undone inside MakeMove. Perft strings
 * these together to count leaves.
 */
#include "chess/EngineReference.h"

#include "chess/EngineTables.h"

#include <string>
#include <utility>

namespace
{
using namespace EngineCode;

// This catches only steps off the top or bottom of the board; file wrap-around is checked by the
// callers' s % 8 tests.
bool OnBoard(int square)
{
    return square >= 0 && square < 64;
}
} // namespace

void TReferenceEngine::LoadPosition(const TPositionSnapshot& position)
{
    const std::string kinds = "pnbrqk";
    for (int s = 0; s < 64; ++s)
    {
        const char c = position.Board[s];
        // Upper case is White and lower case Black; any other character is an empty square.
        m_colours[s] = (c >= 'A' && c <= 'Z') ? White : (c >= 'a' && c <= 'z') ? Black : Empty;
        // OR-ing in 0x20 lower-cases a letter, so one lookup serves both colours; the position in
        // "pnbrqk" is the kind, pawn 0 up to king 5.
        const auto kind = kinds.find(static_cast<char>(c | 0x20));
        m_pieces[s] = kind == std::string::npos ? Empty : static_cast<int>(kind);
    }
    m_side = position.WhiteToMove ? White : Black;
    m_otherSide = 1 - m_side;
    m_castleBits = position.Castling;
    m_epSquare = SquareIndex(position.EnPassant) - 1;
    // The reversible count always starts at zero here, whatever the snapshot holds.
    m_reversibleCount = 0;
    m_ply = 0;
    m_plyFirst[0] = 0;
}

void TReferenceEngine::AddMove(int from, int to, int flags)
{
    // White pawns promote on squares 0 to 7 and Black pawns on 56 to 63; each such pawn move
    // becomes four promotion entries.
    if ((flags & MoveFlag::PawnMove) && (m_side == White ? to <= 7 : to >= 56))
    {
        for (int promotion = 1; promotion <= 4; ++promotion)
            m_moveStack[m_plyEnd[m_ply]++] = {
                EncodeMove(from, to, promotion, flags | MoveFlag::Promotion),
                1000000 + 10 * promotion};
        return;
    }
    // Quiet moves are ordered by the history table that Search fills.
    int score = m_history[from][to];
    if (flags & MoveFlag::Capture)
    {
        const int victim = (flags & MoveFlag::EnPassant) ? Pawn : m_pieces[to];
        // Most valuable victim first, then least valuable attacker: a queen, kind 4, taking a
        // pawn, kind 0, scores 1000000 + 0 - 4 = 999996.
        score = 1000000 + 10 * victim - m_pieces[from];
    }
    m_moveStack[m_plyEnd[m_ply]++] = {EncodeMove(from, to, 0, flags), score};
}

void TReferenceEngine::Generate(bool capturesOnly)
{
    // Generation always starts at the segment's first slot, overwriting anything left from an
    // earlier call at this ply.
    m_plyEnd[m_ply] = m_plyFirst[m_ply];
    for (int s = 0; s < 64; ++s)
    {
        if (m_colours[s] != m_side)
            continue;
        if (m_pieces[s] == Pawn)
        {
            const bool white = m_side == White;
            const int ahead = white ? s - 8 : s + 8;
            const int left = white ? s - 9 : s + 7;
            const int right = white ? s - 7 : s + 9;
            // An a-file pawn has no left capture; without the file test s - 9 would wrap onto the
            // h-file of the rank ahead.
            if (s % 8 != 0 && OnBoard(left) && m_colours[left] == m_otherSide)
                AddMove(s, left, 17);
            if (s % 8 != 7 && OnBoard(right) && m_colours[right] == m_otherSide)
                AddMove(s, right, 17);
            // A blocked pawn can neither push nor double step, so the empty test here also guards
            // the double step.
            if (!OnBoard(ahead) || m_colours[ahead] != Empty)
                continue;
            const bool lastStep = white ? (s >= 8 && s <= 15) : (s >= 48 && s <= 55);
            // Capture-only generation still keeps pushes that promote.
            if (!capturesOnly || lastStep)
                AddMove(s, ahead, 16);
            const int twoAhead = white ? s - 16 : s + 16;
            // White double steps only from squares 48 and up, and Black only from 15 down, that
            // is, from their starting ranks.
            if (!capturesOnly && (white ? s >= 48 : s <= 15) && m_colours[twoAhead] == Empty)
                AddMove(s, twoAhead, 24);
            continue;
        }
        const int kind = m_pieces[s];
        for (int i = 0; i < OffsetCount[kind]; ++i)
        {
            for (int n = s;;)
            {
                // The piece's step is applied through the padded mailbox, and -1 marks a step off
                // the board.
                n = Mailbox[Mailbox64[n] + MoveOffsets[kind][i]];
                if (n == -1)
                    break;
                if (m_colours[n] != Empty)
                {
                    if (m_colours[n] == m_otherSide)
                        AddMove(s, n, 1);
                    // The first occupied square ends the ray: an enemy piece there is captured, an
                    // own piece just blocks.
                    break;
                }
                if (!capturesOnly)
                    AddMove(s, n, 0);
                // Non-sliding pieces take one step per direction.
                if (!Slides[kind])
                    break;
            }
        }
    }
    if (!capturesOnly)
    {
        // Castling candidates follow the right bits only; emptiness and attacks are tested when
        // the move is made.
        if (m_side == White && (m_castleBits & 1))
            AddMove(60, 62, 2);
        if (m_side == White && (m_castleBits & 2))
            AddMove(60, 58, 2);
        if (m_side == Black && (m_castleBits & 4))
            AddMove(4, 6, 2);
        if (m_side == Black && (m_castleBits & 8))
            AddMove(4, 2, 2);
    }
    const int e = m_epSquare;
    if (e != -1)
    {
        // The capturing pawns stand diagonally behind the target square: for e = 19 (d6) White's
        // are on 26 (c5) and 28 (e5).
        const int first = m_side == White ? e + 7 : e - 9;
        const int second = m_side == White ? e + 9 : e - 7;
        if (e % 8 != 0 && m_colours[first] == m_side && m_pieces[first] == Pawn)
            AddMove(first, e, 21);
        if (e % 8 != 7 && m_colours[second] == m_side && m_pieces[second] == Pawn)
            AddMove(second, e, 21);
    }
    // The next ply's segment starts right after this one, so the plies share the stack without
    // overlap.
    m_plyFirst[m_ply + 1] = m_plyEnd[m_ply];
}

bool TReferenceEngine::MakeMove(TEngineMove move)
{
    const int from = MoveFrom(move), to = MoveTo(move), flags = MoveFlags(move);
    if (flags & MoveFlag::Castling)
    {
        // Castling is refused out of check, and when the squares between king and rook are
        // occupied or the king's crossing and target squares are attacked.
        if (InCheck(m_side))
            return false;
        const auto empty = [this](int s) { return m_colours[s] == Empty; };
        const auto safe = [this](int s) { return !IsAttacked(s, m_otherSide); };
        bool possible = false;
        if (to == 2)
            possible = empty(1) && empty(2) && empty(3) && safe(2) && safe(3);
        else if (to == 6)
            possible = empty(5) && empty(6) && safe(5) && safe(6);
        else if (to == 58)
            possible = empty(57) && empty(58) && empty(59) && safe(58) && safe(59);
        else if (to == 62)
            possible = empty(61) && empty(62) && safe(61) && safe(62);
        if (!possible)
            return false;
        const int rookFrom = to == 2 ? 0 : to == 6 ? 7 : to == 58 ? 56 : 63;
        const int rookTo = to == 2 ? 3 : to == 6 ? 5 : to == 58 ? 59 : 61;
        // The rook is moved before the shared code below, which then moves the king as an ordinary
        // move.
        m_colours[rookTo] = m_side;
        m_pieces[rookTo] = Rook;
        m_colours[rookFrom] = Empty;
        m_pieces[rookFrom] = Empty;
    }
    // The piece on the target square is saved before it is overwritten; it is empty for castling
    // and en passant.
    m_undoStack[m_ply] = {move, m_pieces[to], m_castleBits, m_epSquare, m_reversibleCount};
    ++m_ply;
    // Rights are masked by the entries for both the start and target square, so a rook taken on
    // its home square also loses its right.
    m_castleBits = m_castleBits & CastleMask[from] & CastleMask[to];
    m_epSquare = (flags & MoveFlag::DoubleStep) ? (m_side == White ? to + 8 : to - 8) : -1;
    m_reversibleCount =
        (flags & (MoveFlag::Capture | MoveFlag::PawnMove)) ? 0 : m_reversibleCount + 1;
    m_colours[to] = m_side;
    // A promotion puts the chosen piece on the target square instead of the pawn.
    m_pieces[to] = (flags & MoveFlag::Promotion) ? MovePromotion(move) : m_pieces[from];
    m_colours[from] = Empty;
    m_pieces[from] = Empty;
    if (flags & MoveFlag::EnPassant)
    {
        // The pawn taken en passant stands behind the target square, on the rank the moving pawn
        // left.
        const int taken = m_side == White ? to + 8 : to - 8;
        m_colours[taken] = Empty;
        m_pieces[taken] = Empty;
    }
    // Sides are swapped before the check test, so InCheck(m_otherSide) looks at the king of the
    // side that just moved.
    std::swap(m_side, m_otherSide);
    if (InCheck(m_otherSide))
    {
        // A move that leaves its own king attacked is undone in full and reported as refused.
        UndoMove();
        return false;
    }
    return true;
}

void TReferenceEngine::UndoMove()
{
    // Swapping back first makes m_side the side that moved, which the colour assignments below
    // rely on.
    std::swap(m_side, m_otherSide);
    --m_ply;
    const TUndo& undo = m_undoStack[m_ply];
    m_castleBits = undo.CastleBits;
    m_epSquare = undo.EpSquare;
    m_reversibleCount = undo.ReversibleCount;
    const int from = MoveFrom(undo.Move), to = MoveTo(undo.Move), flags = MoveFlags(undo.Move);
    m_colours[from] = m_side;
    // A promoted piece goes back to its square as a pawn.
    m_pieces[from] = (flags & MoveFlag::Promotion) ? Pawn : m_pieces[to];
    // An empty saved capture leaves the target square empty; otherwise the captured piece returns
    // in the opponent's colour.
    m_colours[to] = undo.Captured == Empty ? Empty : m_otherSide;
    m_pieces[to] = undo.Captured;
    if (flags & MoveFlag::Castling)
    {
        const int rookFrom = to == 2 ? 0 : to == 6 ? 7 : to == 58 ? 56 : 63;
        const int rookTo = to == 2 ? 3 : to == 6 ? 5 : to == 58 ? 59 : 61;
        m_colours[rookFrom] = m_side;
        m_pieces[rookFrom] = Rook;
        m_colours[rookTo] = Empty;
        m_pieces[rookTo] = Empty;
    }
    // For en passant the target square is emptied above, and the taken pawn is put back behind it.
    if (flags & MoveFlag::EnPassant)
    {
        const int taken = m_side == White ? to + 8 : to - 8;
        m_colours[taken] = m_otherSide;
        m_pieces[taken] = Pawn;
    }
}

bool TReferenceEngine::InCheck(int colour) const
{
    for (int s = 0; s < 64; ++s)
        if (m_colours[s] == colour && m_pieces[s] == King)
            return IsAttacked(s, 1 - colour);
    return false;
}

// The colour is the attacker's: the board is scanned for its pieces and each one's reach is
// tested.
bool TReferenceEngine::IsAttacked(int square, int colour) const
{
    for (int s = 0; s < 64; ++s)
    {
        if (m_colours[s] != colour)
            continue;
        const int kind = m_pieces[s];
        if (kind == Pawn)
        {
            const int left = colour == White ? s - 9 : s + 7;
            const int right = colour == White ? s - 7 : s + 9;
            // A pawn attacks the two squares diagonally ahead in its own direction, with the same
            // file guards as generation.
            if ((s % 8 != 0 && left == square) || (s % 8 != 7 && right == square))
                return true;
            continue;
        }
        for (int i = 0; i < OffsetCount[kind]; ++i)
        {
            for (int n = s;;)
            {
                n = Mailbox[Mailbox64[n] + MoveOffsets[kind][i]];
                if (n == -1)
                    break;
                if (n == square)
                    return true;
                // A ray stops at the first occupied square only after that square has been tested,
                // so a blocker itself counts as attacked.
                if (m_colours[n] != Empty || !Slides[kind])
                    break;
            }
        }
    }
    return false;
}

std::uint64_t TReferenceEngine::Perft(int depth)
{
    if (depth == 0)
        return 1;
    Generate(false);
    std::uint64_t leaves = 0;
    for (int i = m_plyFirst[m_ply]; i < m_plyEnd[m_ply]; ++i)
    {
        // Refused moves add no leaves, so the count is over legal moves only.
        if (!MakeMove(m_moveStack[i].Move))
            continue;
        leaves += Perft(depth - 1);
        UndoMove();
    }
    return leaves;
}
