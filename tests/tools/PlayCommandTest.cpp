// zorv-engine play as a user calls it: listing lines byte for byte, status, clips and events.
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace
{
std::string LineOf(const std::string& output, int index)
{
    std::istringstream lines(output);
    std::string line;
    for (int i = 0; i <= index && std::getline(lines, line); ++i)
    {
    }
    return line;
}

TEST(PlayCommand, PrintsListingStatusClipsAndEvents)
{
    const TToolRun run = RunEngineTool("play e2e4");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "1. E2-E4 Bauer weiß   \n"
                          "status schach=0 gardez=0 matt=0 remis=0 gameover=0 running=1 "
                          "next=schwarz move=1 white=0 castling=15 ep=E3\n"
                          "clips Bauer weiß E Z2 E Z4 schwarz ZUG\n"
                          "events OnPaint OnLegalMove\n");
}

struct TListingRow
{
    const char* Name;
    const char* Moves;
    int Index;
    const char* Line;
};

const TListingRow ListingRows[] = {
    {"white_pawn", "e2e4", 0, "1. E2-E4 Bauer weiß   "},
    {"black_pawn", "e2e4 e7e5", 1, "1. E7-E5 Bauer schwarz   "},
    {"mate", "f2f3 e7e5 g2g4 d8h4", 3, "2. D8-H4 Dame schwarz , Schachmatt  "},
    {"check_from_f7", "e2e4 e7e5 d1h5 b8c6 a2a3 a7a6 b2b3 b7b6 h5f7", 8,
     "5. H5-F7 Dame weiß , Schach  von F7"},
};

class PlayListing : public testing::TestWithParam<TListingRow>
{
};

TEST_P(PlayListing, LineIsExact)
{
    const TToolRun run = RunEngineTool(std::string("play ") + GetParam().Moves);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(LineOf(run.Output, GetParam().Index), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(Examples, PlayListing, testing::ValuesIn(ListingRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PlayCommand, RefusedMoveStopsAfterPrintingThePositionReached)
{
    const TToolRun run = RunEngineTool("play e2e4 e2e5 e7e5");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Errors, "refused e2e5\n");
    EXPECT_EQ(run.Output, "1. E2-E4 Bauer weiß   \n"
                          "status schach=0 gardez=0 matt=0 remis=0 gameover=0 running=1 "
                          "next=schwarz move=1 white=0 castling=15 ep=E3\n"
                          "clips\n"
                          "events\n");
}

TEST(PlayCommand, BadArgumentsPlayNothing)
{
    for (const char* arguments :
         {"play e2e9", "play e2e4x", "play --fen", "play --fen 'x y'", "play --what"})
    {
        const TToolRun run = RunEngineTool(arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_EQ(run.Output, "") << arguments;
        EXPECT_NE(run.Errors, "") << arguments;
    }
}

TEST(PlayCommand, StartsFromAFen)
{
    const TToolRun run = RunEngineTool("play --fen '4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 30' e5d6");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "30. E5-D6 Bauer weiß   \n"
                          "status schach=0 gardez=0 matt=0 remis=0 gameover=0 running=1 "
                          "next=schwarz move=30 white=0 castling=0 ep=None\n"
                          "clips Bauer weiß E Z5 D Z6 schwarz ZUG\n"
                          "events OnCapture OnPaint OnLegalMove\n");
}

TEST(PlayCommand, UndoTakesBackTheLastMovePair)
{
    const TToolRun run = RunEngineTool("play e2e4 e7e5 g1f3 b8c6 undo");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "1. E2-E4 Bauer weiß   \n"
                          "1. E7-E5 Bauer schwarz   \n"
                          "status schach=0 gardez=0 matt=0 remis=0 gameover=0 running=1 "
                          "next=weiß move=2 white=1 castling=15 ep=E6\n"
                          "clips\n"
                          "events OnPaint OnLegalMove OnPaint OnLegalMove\n");
}

TEST(PlayCommand, UndoInAGameFromAFenReplaysFromThatPosition)
{
    const TToolRun run =
        RunEngineTool("play --fen '4k3/8/8/8/8/8/4P3/4K3 b - - 0 7' e8d8 e2e4 d8c8 undo");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "7. E8-D8 König schwarz   \n"
                          "status schach=0 gardez=0 matt=0 remis=0 gameover=0 running=1 "
                          "next=weiß move=8 white=1 castling=0 ep=None\n"
                          "clips\n"
                          "events OnPaint OnLegalMove\n");
}

// The promoted piece shows in the status: a queen or a rook on a8 gives check along the rank.
TEST(PlayCommand, AFifthLetterChoosesThePromotionPiece)
{
    const std::pair<const char*, const char*> rows[] = {
        {"a7a8", "schach=1"},  {"a7a8q", "schach=1"}, {"a7a8r", "schach=1"},
        {"a7a8n", "schach=0"}, {"a7a8b", "schach=0"},
    };
    for (const auto& [move, check] : rows)
    {
        const TToolRun run =
            RunEngineTool(std::string("play --fen '4k3/P7/8/8/8/8/8/4K3 w - - 0 1' ") + move);
        EXPECT_EQ(run.Status, 0) << move;
        EXPECT_NE(LineOf(run.Output, 1).find(check), std::string::npos) << move << run.Output;
    }
}

// White would be due after the two set-up moves; Black gets the move, so White's half-move of
// move 2 is skipped and has no line.
TEST(PlayCommand, SetupFinishedWithBlackToMoveWhereWhiteWasDue)
{
    const TToolRun run = RunEngineTool("play --setup e2e4 e7e5 finish-black d7d5");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "1. E2-E4 Bauer weiß   \n"
                          "1. E7-E5 Bauer schwarz   \n"
                          "2. D7-D5 Bauer schwarz   \n"
                          "status schach=0 gardez=0 matt=0 remis=0 gameover=0 running=1 "
                          "next=weiß move=3 white=1 castling=15 ep=D6\n"
                          "clips Bauer schwarz D Z7 D Z5 weiß ZUG\n"
                          "events OnPaint OnLegalMove\n");
}
} // namespace
