// zorv-engine legal as a user calls it.
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace
{
// Moves are sorted as plain strings, so g1f3 and g1h3 come after every f-file move.
TEST(LegalCommand, ListsTheStartMovesSorted)
{
    const TToolRun run = RunEngineTool("legal startpos");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "a2a3 a2a4 b1a3 b1c3 b2b3 b2b4 c2c3 c2c4 d2d3 d2d4 e2e3 e2e4 f2f3 f2f4 "
                          "g1f3 g1h3 g2g3 g2g4 h2h3 h2h4\n");
}

// The promotion a7a8 appears once with no piece letter, and the unquoted position reaches the tool
// as six words.
TEST(LegalCommand, PromotionIsOnePairAndTheFenMayComeInPieces)
{
    const TToolRun run = RunEngineTool("legal 4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "a7a8 e1d1 e1d2 e1e2 e1f1 e1f2\n");
}

// The quoted position is one argument; with no legal move the tool still exits 0 and prints only a
// line end.
TEST(LegalCommand, MatedSidePrintsAnEmptyLine)
{
    const TToolRun run =
        RunEngineTool("legal 'rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3'");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "\n");
}

// A refused position gives status 2, no output and a message calling the FEN invalid.
TEST(LegalCommand, BadFenIsRefused)
{
    const TToolRun run = RunEngineTool("legal 9/8/8/8/8/8/8/8 w");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Output, "");
    EXPECT_NE(run.Errors.find("not a valid FEN"), std::string::npos);
}
} // namespace
