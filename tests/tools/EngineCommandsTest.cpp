// zorv-engine perft, search, eval and bench as a user calls them.
#include "tools/ToolRun.h"

#include <string>

#include <gtest/gtest.h>

namespace
{
// The four-field position arrives unquoted, so the shell hands it over as separate words; the tool
// must take every word after the depth as one position and answer with a single line holding the
// depth-3 leaf count.
TEST(EngineCommands, PerftCountsTheLeaves)
{
    const TToolRun run =
        RunEngineTool("perft 3 r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "perft 3 nodes 97862\n");
}

// Rd1-d8 mates on the back rank, so both iterations agree on move and score; totalnodes is the sum
// over the iterations, 41 + 61 = 102.
TEST(EngineCommands, SearchPrintsEveryIterationAndTheMove)
{
    const TToolRun run = RunEngineTool("search 2 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "depth 1 score 9999 nodes 41 pv d1d8\n"
                          "depth 2 score 9999 nodes 61 pv d1d8\n"
                          "bestmove d1d8\n"
                          "totalnodes 102\n");
}

// Black is mated by the guarded queen on g7: the one node searched has no move, the pv stays empty
// and bestmove prints none, yet the status is still 0.
TEST(EngineCommands, SearchWithoutAMoveSaysSo)
{
    const TToolRun run = RunEngineTool("search 1 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "depth 1 score -10000 nodes 1 pv\nbestmove none\ntotalnodes 1\n");
}

// Black is to move after 1. e4, so the score is seen from Black and comes out negative.
TEST(EngineCommands, EvalScoresForTheSideToMove)
{
    const TToolRun run =
        RunEngineTool("eval rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "eval -28\n");
}

// Node counts and speed vary from run to run, so only the closing totals line and its nps field
// are looked for.
TEST(EngineCommands, BenchEndsWithItsTotals)
{
    const TToolRun run = RunEngineTool("bench 1");
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Output.find("\nbench nodes "), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(" nps "), std::string::npos);
}

struct TBadRow
{
    const char* Name;
    const char* Arguments;
};

const TBadRow BadRows[] = {
    {"NotAFen", "perft 2 not a position"},
    {"DepthMissing", "perft startpos"},
    {"DepthNotANumber", "search x startpos"},
    {"PerftTooDeep", "perft 64 startpos"},
    {"NoBlackKing", "eval 8/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"CastlingRightWithoutRook", "search 2 4k3/8/8/8/8/8/8/4K3 w K - 0 1"},
    {"EnPassantWithoutPawn", "perft 1 4k3/8/8/8/8/8/8/4K3 w - e6 0 1"},
    {"BenchDepthNotANumber", "bench deep"},
    {"BenchMiddlegameWithADepth", "bench --middlegame 3"},
    // Every command that reads a position refuses one that no game can reach.
    {"FenCastlingRightWithoutRook", "fen 4k3/8/8/8/8/8/8/4K3 w K - 0 1"},
    {"LegalWithoutKings", "legal 8/8/8/8/8/8/8/8 w - - 0 1"},
    {"PlayWithTheSideNotToMoveInCheck", "play --fen '4k3/8/8/8/8/8/4R3/4K3 w - - 0 1' e2e8"},
    {"PerftWithAPawnOnTheLastRank", "perft 1 P3k3/8/8/8/8/8/8/4K3 w - - 0 1"},
    {"SearchWithKingsSideBySide", "search 1 8/8/8/3kK3/8/8/8/8 b - - 0 1"},
    {"EvalWithTwoWhiteKings", "eval 4k3/8/8/8/8/8/8/3KK3 w - - 0 1"},
};

class EngineCommandsRefuse : public testing::TestWithParam<TBadRow>
{
};

TEST_P(EngineCommandsRefuse, WithStatusTwoAndAMessage)
{
    const TToolRun run = RunEngineTool(GetParam().Arguments);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Output, "");
    // Refusals go to standard error only, prefixed with the program name, and leave standard
    // output empty.
    EXPECT_NE(run.Errors.find("zorv-engine: "), std::string::npos) << run.Errors;
}

// gtest needs these names unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, EngineCommandsRefuse, testing::ValuesIn(BadRows),
                         [](const auto& row) { return std::string(row.param.Name); });
} // namespace
