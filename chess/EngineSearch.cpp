/*
 * Runs an iterative-deepening alpha-beta search: Think calls Search once per depth from 1 up to
 * the set depth, and Search passes its leaves to Quiesce, which looks only at captures unless the
 * side to move is in check. Both build a triangular principal-variation table through CopyPV, and
 * PreferPV steers each iteration along the line the previous one left in PV[0]. Once Stopping
 * reports true, every level returns 0 at once.
 */
#include "chess/Engine.h"

#include <algorithm>

namespace
{
constexpr int MaxSearchDepth = 8;
constexpr std::int32_t PVBonus = 10000000;
} // namespace

void TEngine::SetSearchDepth(int depth)
{
    // Clamps to 1..MaxSearchDepth: 0 or -3 give 1, 5 stays 5, and anything above 7 gives 8.
    m_searchDepth = depth <= 0 ? 1 : depth > MaxSearchDepth - 1 ? MaxSearchDepth : depth;
}

void TEngine::Think(const TPositionSnapshot& position)
{
    LoadPosition(position);
    PrepareTables();
    // History scores are cleared once per call and build up over all its iterations.
    for (auto& row : HistoryScores)
        row.fill(0);
    FollowPV = true;
    Nodes = 0;
    const int depth = m_searchDepth;
    for (int d = 1; d <= depth; ++d)
    {
        // Once stopped, the remaining depths are skipped rather than searched.
        if (Stopping())
            continue;
        FollowPV = true;
        const std::uint64_t nodesBefore = Nodes;
        const int score = Search(-Infinity, Infinity, d);
        // A stopped iteration's result means nothing and is not reported.
        if (OnIteration && !Stopping())
            OnIteration({d, score, Nodes - nodesBefore,
                         std::span<const TEngineMove>(PV[0].data(), PVLength[0])});
    }
}

int TEngine::Search(int alpha, int beta, int depth)
{
    ++Nodes;
    if (Stopping())
        return 0;
    // At the last ply the tables hold, the static evaluation is returned instead of searching
    // deeper.
    if (Ply >= MaxPly - 1)
        return Evaluate();
    if (depth == 0)
        return Quiesce(alpha, beta);
    // Empties this ply's line; CopyPV fills it when a move raises alpha.
    PVLength[Ply] = Ply;
    const bool inCheck = SideToMoveInCheck();
    // A check extends the search by one ply, so checks at the horizon are followed further.
    if (inCheck)
        ++depth;
    Generate();
    if (FollowPV)
        PreferPV();

    bool found = false;
    for (int i = PlyFirst[Ply]; i < PlyEnd[Ply] && !Stopping(); ++i)
    {
        PickNextMove(i);
        const TEngineMove move = MoveStack[i].Move;
        if (Ply == 0 && std::find(ExcludedRootMoves.begin(), ExcludedRootMoves.end(), move) !=
                            ExcludedRootMoves.end())
            continue;
        if (!MakeEngineMove(move))
            continue;
        found = true;
        const int x = -Search(-beta, -alpha, depth - 1);
        UndoEngineMove();
        // History grows by the remaining depth for each move that raises alpha, cutoffs included;
        // the search is fail-hard, returning beta or alpha, never x itself.
        if (x > alpha)
        {
            auto& history = HistoryScores[MoveFrom(move)][MoveTo(move)];
            history = WrappingAdd(history, depth);
            if (x >= beta)
                return beta;
            alpha = x;
            CopyPV(move);
        }
    }
    // Checkmate scores Ply - Infinity, so a mate found nearer the root scores lower for the mated
    // side than a later one; without check, no move means stalemate, 0.
    if (!found)
        return inCheck ? Ply - Infinity : 0;
    // More than 100 reversible half-moves counts as a draw.
    if (ReversibleCount > 100)
        return 0;
    return alpha;
}

int TEngine::Quiesce(int alpha, int beta)
{
    ++Nodes;
    // A stopped search's result is thrown away, so a long capture search may end at once too.
    if (Stopping())
        return 0;
    if (Ply >= MaxPly - 1)
        return Evaluate();
    PVLength[Ply] = Ply;
    const bool inCheck = SideToMoveInCheck();
    if (inCheck)
        Generate();
    else
    {
        // Out of check the side may stand pat on the static evaluation, which can already cut off;
        // in check every move is searched and no stand pat is taken.
        const int x = Evaluate();
        if (x >= beta)
            return beta;
        if (x > alpha)
            alpha = x;
        GenerateCaptures();
    }
    if (FollowPV)
        PreferPV();

    bool found = false;
    for (int i = PlyFirst[Ply]; i < PlyEnd[Ply]; ++i)
    {
        PickNextMove(i);
        const TEngineMove move = MoveStack[i].Move;
        if (!MakeEngineMove(move))
            continue;
        found = true;
        const int x = -Quiesce(-beta, -alpha);
        UndoEngineMove();
        if (x > alpha)
        {
            if (x >= beta)
                return beta;
            alpha = x;
            CopyPV(move);
        }
    }
    // Out of check, running out of captures returns alpha, at least the stand-pat score; only in
    // check does no move mean mate.
    if (!found && inCheck)
        return Ply - Infinity;
    return alpha;
}

void TEngine::CopyPV(TEngineMove move)
{
    // PV[Ply+1] holds the child's line from index Ply+1: at Ply 2 with PVLength[3] = 5, PV[2]
    // becomes move, PV[3][3], PV[3][4], with length 5.
    auto& line = PV[Ply];
    const auto& tail = PV[Ply + 1];
    line[Ply] = move;
    for (int j = Ply + 1; j < PVLength[Ply + 1]; ++j)
        line[j] = tail[j];
    PVLength[Ply] = PVLength[Ply + 1];
}

void TEngine::PreferPV()
{
    // The flag stays set only while the wanted move is among this ply's moves, so once the
    // previous line is left, deeper nodes stop looking for it.
    FollowPV = false;
    const TEngineMove wanted = PV[0][Ply];
    for (int i = PlyFirst[Ply]; i < PlyEnd[Ply]; ++i)
    {
        // Matched by squares only, so the first move on those squares gets the bonus whatever its
        // promotion.
        if (SameSquares(MoveStack[i].Move, wanted))
        {
            MoveStack[i].Score = WrappingAdd(MoveStack[i].Score, PVBonus);
            FollowPV = true;
            return;
        }
    }
}

void TEngine::PickNextMove(int index)
{
    // Selection step: the highest-scored move from index to the ply's end is swapped into index;
    // with equal scores the earliest stays first.
    int best = index;
    std::int32_t bestScore = MoveStack[index].Score;
    const int end = PlyEnd[Ply];
    for (int i = index + 1; i < end; ++i)
    {
        const std::int32_t score = MoveStack[i].Score;
        best = score > bestScore ? i : best;
        bestScore = score > bestScore ? score : bestScore;
    }
    std::swap(MoveStack[index], MoveStack[best]);
}
