/*
 * Evaluation and search of the reference engine. PrepareTables builds piece-square values once
 * from the loaded position, Evaluate scores material, placement and pawn structure for the side to
 * move, and Think runs iterative deepening from depth 1 up to the requested depth. Each depth goes
 * through Search, a fail-hard alpha-beta with check extension, and then Quiesce. m_history keeps
 * growing across depths, the triangular m_pv holds the best line, and m_followPV makes each new
 * depth try the previous principal variation first.
 */
#include "chess/EngineReference.h"
#include "chess/EngineTables.h"

#include <utility>

namespace
{
using namespace EngineCode;

// Only the low 32 bits are kept, so a sum past the int32 range wraps around.
std::int32_t Wrap(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}
} // namespace

void TReferenceEngine::PrepareTables()
{
    // Tables are rebuilt from the current board, so the king tables and pawn shields stay fixed
    // for the whole search of one position.
    m_pieceSquare = {};
    for (int s = 0; s < 64; ++s)
    {
        // Black reads the White tables through the mirrored square.
        const int m = FlipTable[s];
        m_pieceSquare[White][Pawn][s] = PawnTable[s] + 100;
        m_pieceSquare[White][Knight][s] = MinorTable[s] + 300;
        m_pieceSquare[White][Bishop][s] = MinorTable[s] + 300;
        m_pieceSquare[White][Rook][s] = 500;
        m_pieceSquare[White][Queen][s] = 900;
        m_pieceSquare[Black][Pawn][s] = PawnTable[m] + 100;
        m_pieceSquare[Black][Knight][s] = MinorTable[m] + 300;
        m_pieceSquare[Black][Bishop][s] = MinorTable[m] + 300;
        m_pieceSquare[Black][Rook][s] = 500;
        m_pieceSquare[Black][Queen][s] = 900;
    }
    for (int colour = White; colour <= Black; ++colour)
    {
        int material = 0;
        int kingSquare = -1;
        for (int s = 0; s < 64; ++s)
        {
            // The opponent's knights, bishops, rooks and queens decide the king table; pawns and
            // kings do not count.
            if (m_colours[s] == 1 - colour && m_pieces[s] >= Knight && m_pieces[s] <= Queen)
                material += PieceValues[m_pieces[s]];
            if (m_colours[s] == colour && m_pieces[s] == King)
                kingSquare = s;
        }
        for (int s = 0; s < 64; ++s)
        {
            const int t = colour == White ? s : FlipTable[s];
            if (material <= 1400)
                m_pieceSquare[colour][King][s] = KingEndTable[t];
            else
            {
                m_pieceSquare[colour][King][s] = KingMiddleTable[t];
                // The pawn shield bonus depends on the king's file at load time: files f to h use
                // the king-side table and a to c the queen-side one.
                if (kingSquare >= 0 && kingSquare % 8 >= 5)
                    m_pieceSquare[colour][Pawn][s] += KingSideShield[t];
                if (kingSquare >= 0 && kingSquare % 8 <= 2)
                    m_pieceSquare[colour][Pawn][s] += QueenSideShield[t];
            }
        }
    }
}

int TReferenceEngine::Evaluate() const
{
    int score[2] = {0, 0};
    // Files are counted from 1 to 8 and slots 0 and 9 stay empty, so the neighbour tests need no
    // edge checks.
    int pawns[2][10] = {};
    for (int s = 0; s < 64; ++s)
    {
        if (m_colours[s] == Empty)
            continue;
        score[m_colours[s]] += m_pieceSquare[m_colours[s]][m_pieces[s]][s];
        if (m_pieces[s] == Pawn)
            ++pawns[m_colours[s]][s % 8 + 1];
    }
    for (int s = 0; s < 64; ++s)
    {
        if (m_colours[s] == Empty)
            continue;
        const int c = m_colours[s], o = 1 - c, f = s % 8 + 1;
        if (m_pieces[s] == Pawn)
        {
            // Each pawn on a file with two or more of its own pawns loses 5.
            if (pawns[c][f] >= 2)
                score[c] -= 5;
            // A pawn with no own pawn on either neighbouring file loses 20, and 10 more when no
            // enemy pawn shares its file.
            if (pawns[c][f - 1] == 0 && pawns[c][f + 1] == 0)
            {
                score[c] -= 20;
                if (pawns[o][f] == 0)
                    score[c] -= 10;
            }
            if (pawns[o][f] == 0 && pawns[o][f - 1] == 0 && pawns[o][f + 1] == 0)
                score[c] += 2 * m_pieceSquare[c][Pawn][s];
        }
        // A rook on a file without own pawns gains 10, and 5 more when no enemy pawns are there
        // either.
        if (m_pieces[s] == Rook && pawns[c][f] == 0)
        {
            score[c] += 10;
            if (pawns[o][f] == 0)
                score[c] += 5;
        }
    }
    // The score is from the view of the side to move.
    return score[m_side] - score[m_otherSide];
}

int TReferenceEngine::EvaluatePosition()
{
    PrepareTables();
    return Evaluate();
}

std::vector<TReferenceEngine::TIteration> TReferenceEngine::Think(const TPositionSnapshot& position,
                                                                  int depth)
{
    LoadPosition(position);
    PrepareTables();
    m_history = {};
    m_followPV = true;
    std::vector<TIteration> iterations;
    for (int d = 1; d <= depth; ++d)
    {
        // Every depth starts by following the previous depth's line and counts only its own nodes.
        m_followPV = true;
        m_nodes = 0;
        const int score = Search(-10000, 10000, d);
        iterations.push_back(
            {d, score, m_nodes,
             std::vector<TEngineMove>(m_pv[0].begin(), m_pv[0].begin() + m_pvLength[0])});
    }
    return iterations;
}

int TReferenceEngine::Search(int alpha, int beta, int depth)
{
    ++m_nodes;
    // Ply 63 is the last the 64-entry ply arrays allow, so the static evaluation is returned
    // there.
    if (m_ply >= 63)
        return Evaluate();
    if (depth == 0)
        return Quiesce(alpha, beta);
    // The line at this ply starts empty until a move raises alpha.
    m_pvLength[m_ply] = m_ply;
    const bool c = InCheck(m_side);
    if (c)
        ++depth;
    Generate(false);
    if (m_followPV)
        PreferPV();
    bool found = false;
    for (int i = m_plyFirst[m_ply]; i < m_plyEnd[m_ply]; ++i)
    {
        PickNextMove(i);
        const TEngineMove move = m_moveStack[i].Move;
        if (!MakeMove(move))
            continue;
        found = true;
        const int x = -Search(-beta, -alpha, depth - 1);
        UndoMove();
        if (x > alpha)
        {
            m_history[MoveFrom(move)][MoveTo(move)] =
                Wrap(std::int64_t{m_history[MoveFrom(move)][MoveTo(move)]} + depth);
            if (x >= beta)
                return beta;
            alpha = x;
            CopyPV(move);
        }
    }
    if (!found)
        return c ? m_ply - 10000 : 0;
    // The reversible rule is only applied after the moves have been searched, and only when one of
    // them was legal.
    if (m_reversibleCount > 100)
        return 0;
    return alpha;
}

int TReferenceEngine::Quiesce(int alpha, int beta)
{
    ++m_nodes;
    if (m_ply >= 63)
        return Evaluate();
    m_pvLength[m_ply] = m_ply;
    const bool c = InCheck(m_side);
    if (c)
        Generate(false);
    else
    {
        const int x = Evaluate();
        // Otherwise the static score stands as a lower bound and only captures and promotions are
        // tried.
        if (x >= beta)
            return beta;
        if (x > alpha)
            alpha = x;
        Generate(true);
    }
    if (m_followPV)
        PreferPV();
    bool found = false;
    for (int i = m_plyFirst[m_ply]; i < m_plyEnd[m_ply]; ++i)
    {
        PickNextMove(i);
        const TEngineMove move = m_moveStack[i].Move;
        if (!MakeMove(move))
            continue;
        found = true;
        const int x = -Quiesce(-beta, -alpha);
        UndoMove();
        if (x > alpha)
        {
            if (x >= beta)
                return beta;
            alpha = x;
            CopyPV(move);
        }
    }
    // Without a legal move only a check counts as mate; a quiet position keeps its static score.
    if (!found && c)
        return m_ply - 10000;
    return alpha;
}

void TReferenceEngine::CopyPV(TEngineMove move)
{
    // Row m_ply gets this move followed by the child's row, so row 0 ends up holding the whole
    // line.
    m_pv[m_ply][m_ply] = move;
    for (int j = m_ply + 1; j < m_pvLength[m_ply + 1]; ++j)
        m_pv[m_ply][j] = m_pv[m_ply + 1][j];
    m_pvLength[m_ply] = m_pvLength[m_ply + 1];
}

void TReferenceEngine::PreferPV()
{
    // Following stops unless the previous line's move at this ply is among the generated moves.
    m_followPV = false;
    for (int i = m_plyFirst[m_ply]; i < m_plyEnd[m_ply]; ++i)
    {
        // Moves are matched by start and target square only, so the first promotion generated on
        // those squares takes the bonus.
        if (MoveFrom(m_moveStack[i].Move) == MoveFrom(m_pv[0][m_ply]) &&
            MoveTo(m_moveStack[i].Move) == MoveTo(m_pv[0][m_ply]))
        {
            // The bonus lifts the move above every capture and promotion score so that it is
            // picked first.
            m_moveStack[i].Score = Wrap(std::int64_t{m_moveStack[i].Score} + 10000000);
            m_followPV = true;
            return;
        }
    }
}

void TReferenceEngine::PickNextMove(int index)
{
    int best = index;
    for (int i = index + 1; i < m_plyEnd[m_ply]; ++i)
        if (m_moveStack[i].Score > m_moveStack[best].Score)
            best = i;
    // One selection-sort step: the best remaining move is swapped into place just before it is
    // tried.
    std::swap(m_moveStack[index], m_moveStack[best]);
}
