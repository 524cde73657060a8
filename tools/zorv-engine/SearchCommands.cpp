// perft, search and eval: the engine board, its search and its evaluation on one position.
#include "chess/Engine.h"
#include "tools/zorv-engine/Commands.h"

#include <charconv>
#include <iostream>
#include <memory>

namespace
{
// The leading depth argument and the FEN after it; a message on standard error when either is
// unusable.
struct TDepthAndPosition
{
    int Depth = 0;
    TPositionSnapshot Position;
};

// The first argument must be a whole decimal integer in lowest..highest, so "3x" fails the end
// check and "" fails the parse, and at least one argument must follow it. The rest go to
// PositionFromArgs, so a FEN split at its blanks still works.
std::optional<TDepthAndPosition> DepthAndPositionFromArgs(const TCommandArgs& args, int lowest,
                                                          int highest)
{
    int depth = 0;
    // With no arguments an empty temporary is bound here, and the check below then fails on the
    // argument count.
    const std::string& text = args.empty() ? std::string() : args.front();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
    if (args.size() < 2 || error != std::errc() || end != text.data() + text.size() ||
        depth < lowest || depth > highest)
    {
        std::cerr << "zorv-engine: expected a depth " << lowest << ".." << highest
                  << " and a FEN position\n";
        return std::nullopt;
    }
    const auto position = PositionFromArgs(TCommandArgs(args.begin() + 1, args.end()));
    if (!position)
        return std::nullopt;
    return TDepthAndPosition{depth, *position};
}
} // namespace

int RunPerft(const TCommandArgs& args)
{
    // perft accepts depths from 0 to TEngine::MaxPly - 1.
    const auto request = DepthAndPositionFromArgs(args, 0, TEngine::MaxPly - 1);
    if (!request)
        return 2;
    auto engine = std::make_unique<TEngine>();
    engine->LoadPosition(request->Position);
    std::cout << "perft " << request->Depth << " nodes " << engine->Perft(request->Depth) << '\n';
    return 0;
}

int RunSearch(const TCommandArgs& args)
{
    // Any depth is taken; the engine clamps it to the levels it knows.
    const auto request = DepthAndPositionFromArgs(args, -1000, 1000);
    if (!request)
        return 2;
    auto engine = std::make_unique<TEngine>();
    engine->SetSearchDepth(request->Depth);
    // Called once per finished iteration, printing its depth, score, node count and principal
    // variation.
    engine->OnIteration = [](const TSearchIteration& iteration)
    {
        std::cout << "depth " << iteration.Depth << " score " << iteration.Score << " nodes "
                  << iteration.Nodes << " pv";
        for (const TEngineMove move : iteration.PV)
            std::cout << ' ' << MoveText(move);
        std::cout << '\n';
    };
    engine->Think(request->Position);
    // The first move of the root line is the answer; a zero move prints "none".
    const TEngineMove best = engine->PV[0][0];
    std::cout << "bestmove " << (best == 0 ? "none" : MoveText(best)) << '\n';
    std::cout << "totalnodes " << engine->Nodes << '\n';
    return 0;
}

int RunEval(const TCommandArgs& args)
{
    const auto position = PositionFromArgs(args);
    if (!position)
        return 2;
    auto engine = std::make_unique<TEngine>();
    engine->LoadPosition(*position);
    // Called after LoadPosition and before Evaluate; eval prints one number for the loaded
    // position.
    engine->PrepareTables();
    std::cout << "eval " << engine->Evaluate() << '\n';
    return 0;
}
