// bench: searches a fixed set of positions; the total node count is the engine's signature and
// the speed figure shows what a change costs or gains. bench --middlegame searches two busy
// middlegames to the highest level, the wait a player has at level 8.
#include "chess/Engine.h"
#include "chess/Fen.h"
#include "tools/zorv-engine/Commands.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <memory>
#include <span>
#include <string_view>

namespace
{
using TClock = std::chrono::steady_clock;

constexpr int DefaultBenchDepth = 6;
constexpr int MiddlegameDepth = 8;

// Openings, middlegames, tactics and endgames.
constexpr const char* BenchPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "r1bq1rk1/pp2nppp/2n1p3/3pP3/1b1P4/2NB1N2/PP3PPP/R1BQK2R w KQ - 0 8",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2rq1rk1/pp1bppbp/2np1np1/8/3NP3/1BN1BP2/PPPQ2PP/2KR3R b - - 0 11",
    "4rrk1/pp1n3p/3q2pQ/2p1pb2/2PP4/2P3N1/P2B2PP/4RRK1 b - - 7 19",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/8/1p3k2/p1p5/P1P2K2/1P6/8/8 w - - 0 1",
    "8/8/4k3/8/2p5/8/B2K4/8 w - - 0 1",
};

// A quiet queen's-gambit middlegame and a sharp one with both kings still in the centre.
constexpr const char* MiddlegamePositions[] = {
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
};

std::uint64_t NodesPerSecond(std::uint64_t nodes, TClock::duration elapsed)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return ms > 0 ? nodes * 1000 / static_cast<std::uint64_t>(ms) : nodes;
}

std::string TimeAndSpeed(std::uint64_t nodes, TClock::duration elapsed)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return " time_ms " + std::to_string(ms) + " nps " +
           std::to_string(NodesPerSecond(nodes, elapsed));
}

// Searches each position with a fresh engine, so every count equals that of "search" on the
// position, and prints one line per position and the totals under the given name.
void SearchPositions(std::span<const char* const> positions, int depth, std::string_view name,
                     bool timeEachPosition)
{
    std::uint64_t totalNodes = 0;
    const auto start = TClock::now();
    for (const char* fen : positions)
    {
        auto engine = std::make_unique<TEngine>();
        engine->SetSearchDepth(depth);
        const auto searchStart = TClock::now();
        engine->Think(*ParseFen(fen));
        const auto elapsed = TClock::now() - searchStart;
        totalNodes += engine->Nodes;
        std::cout << "position " << fen << " bestmove " << MoveText(engine->PV[0][0]) << " nodes "
                  << engine->Nodes << (timeEachPosition ? TimeAndSpeed(engine->Nodes, elapsed) : "")
                  << '\n';
    }
    std::cout << name << " nodes " << totalNodes << TimeAndSpeed(totalNodes, TClock::now() - start)
              << '\n';
}
} // namespace

int RunBench(const TCommandArgs& args)
{
    if (args.size() == 1 && args.front() == "--middlegame")
    {
        SearchPositions(MiddlegamePositions, MiddlegameDepth, "middlegame", true);
        return 0;
    }
    int depth = DefaultBenchDepth;
    if (!args.empty())
    {
        const std::string& text = args.front();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
        if (args.size() > 1 || error != std::errc() || end != text.data() + text.size() ||
            depth < 1)
        {
            std::cerr << "zorv-engine: bench takes at most one argument, a depth of 1 or more, or "
                         "--middlegame\n";
            return 2;
        }
    }
    SearchPositions(BenchPositions, depth, "bench", false);
    return 0;
}
