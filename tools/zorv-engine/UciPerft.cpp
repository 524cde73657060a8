/*
 * Counts perft leaves for a position on a thread of its own. The constructor loads the snapshot
 * into the owned engine and then starts Run. Run counts below each legal root move and reports
 * every move's count, then the time and total, through m_say on that thread. CountLeaves walks the
 * upper plies by hand, checking m_stop between moves, and hands the lowest PieceDepth plies to the
 * engine's own Perft. The destructor raises m_stop and joins the thread.
 */
#include "tools/zorv-engine/UciPerft.h"

#include <chrono>

namespace
{
// Below this depth the engine's own perft counts on; such a piece takes milliseconds even in a
// busy position, so a stop waits no longer than that.
constexpr int PieceDepth = 3;
} // namespace

std::vector<TEngineMove> LegalEngineMoves(TEngine& engine)
{
    // Generate fills MoveStack from PlyFirst[Ply] to PlyEnd[Ply] for the current ply.
    engine.Generate();
    std::vector<TEngineMove> moves;
    for (int i = engine.PlyFirst[engine.Ply]; i < engine.PlyEnd[engine.Ply]; ++i)
    {
        const TEngineMove move = engine.MoveStack[i].Move;
        // Only moves MakeEngineMove accepts are kept. Each is undone at once, so every move is
        // tried from the same position.
        if (!engine.MakeEngineMove(move))
            continue;
        engine.UndoEngineMove();
        moves.push_back(move);
    }
    return moves;
}

TPerftRun::TPerftRun(const TPositionSnapshot& position, int depth, TSay say)
    : m_say(std::move(say))
{
    // The engine must hold the position before the thread starts, since Run reads it immediately.
    m_engine->LoadPosition(position);
    m_thread = std::thread(&TPerftRun::Run, this, depth);
}

TPerftRun::~TPerftRun()
{
    // The flag is raised before the join so a running count ends after its current piece rather
    // than finishing.
    m_stop.store(true);
    m_thread.join();
}

void TPerftRun::Run(int depth)
{
    const auto started = std::chrono::steady_clock::now();
    std::uint64_t total = 0;
    for (const TEngineMove move : LegalEngineMoves(*m_engine))
    {
        m_engine->MakeEngineMove(move);
        const std::uint64_t leaves = CountLeaves(depth - 1);
        m_engine->UndoEngineMove();
        // Checked after the undo so the board is restored. A stopped count prints neither the
        // partial move count nor a total.
        if (m_stop.load())
            return m_say("info string perft stopped");
        total += leaves;
        m_say(MoveText(move) + ": " + std::to_string(leaves));
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    m_say("info string perft " + std::to_string(depth) + " time " + std::to_string(ms.count()) +
          " ms");
    m_say("Nodes searched: " + std::to_string(total));
}

std::uint64_t TPerftRun::CountLeaves(int depth)
{
    // At depth 5, each root move calls CountLeaves(4), which walks one ply and calls Perft(3) per
    // move. Stop is not seen inside such a call.
    if (depth <= PieceDepth)
        return m_engine->Perft(depth);
    std::uint64_t leaves = 0;
    for (const TEngineMove move : LegalEngineMoves(*m_engine))
    {
        // The partial sum returned after a break is discarded, because Run checks the flag again.
        if (m_stop.load())
            break;
        m_engine->MakeEngineMove(move);
        leaves += CountLeaves(depth - 1);
        m_engine->UndoEngineMove();
    }
    return leaves;
}
