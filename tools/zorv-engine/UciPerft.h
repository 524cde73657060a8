#pragma once

#include "chess/Engine.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The moves the engine board accepts at its current ply; the board is left as it was.
std::vector<TEngineMove> LegalEngineMoves(TEngine& engine);

// "go perft" of the UCI mode: counts the leaves below each root move on a thread of its own, so
// the command loop stays free to answer, and a stop ends the count within milliseconds.
class TPerftRun
{
public:
    // Deeper counts take hours and more; this one takes minutes from the start position.
    static constexpr int MaxDepth = 7;
    using TSay = std::function<void(const std::string& line)>;

    TPerftRun(const TPositionSnapshot& position, int depth, TSay say);
    // Stops a count still running and joins the thread.
    ~TPerftRun();
    TPerftRun(const TPerftRun&) = delete;
    TPerftRun& operator=(const TPerftRun&) = delete;

private:
    void Run(int depth);
    std::uint64_t CountLeaves(int depth);

    std::unique_ptr<TEngine> m_engine = std::make_unique<TEngine>();
    TSay m_say;
    std::atomic<bool> m_stop{false};
    std::thread m_thread; // last: starts once everything above exists
};
