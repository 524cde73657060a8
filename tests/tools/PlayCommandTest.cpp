// zorv-engine play as a user calls it: listing lines byte for byte, status, clips and events.
#include "ToolRun.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Reads index + 1 lines and returns the last one read, so index counts from zero: 1 picks the
// status line of a play run.
std::string LineOf(const std::string& output, int index)
{
    std::istringstream lines(output);
    std::string line;
    for (int i = 0; i <= index && std::getline(lines, line); ++i)
    {
    }
    return line;
}

// Each played move adds a listing line, then come one status, one clips and one events line; the
// listing keeps its trailing spaces, which the check rows below fill with text.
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
    // Zero-based line of the output to compare; equal to the number of moves played before the one
    // checked.
    int Index;
    const char* Line;
};

// Move numbers count full moves: the ninth half-move of check_from_f7 is White's fifth move, so
// its line starts with 5.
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

// Only the chosen line is compared, byte for byte, trailing spaces included.
TEST_P(PlayListing, LineIsExact)
{
    const TToolRun run = RunEngineTool(std::string("play ") + GetParam().Moves);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(LineOf(run.Output, GetParam().Index), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(Examples, PlayListing, testing::ValuesIn(ListingRows),
                         [](const auto& row) { return std::string(row.param.Name); });

// e2e5 is refused, so e7e5 after it is never tried: status 1, the refused item alone on standard
// error, and the status line still shows the position after 1. e4 with empty clips and events.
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

// Covered here: a square off the board, a fifth letter that is no promotion piece, --fen without a
// value or with an unusable position, and an unknown option; each exits 2 before printing
// anything.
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

// The move number 30 and the en-passant square d6 come from the FEN; the capture adds OnCapture
// ahead of the usual events, and the FEN's '-' castling field shows as castling=0.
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

// The undo removes g1f3 and b8c6 together; the listing ends at 1...e5 and the status, ep=E6
// included, is that of the position after it.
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

// Here the pair taken back is e2e4 d8c8, a White move and the Black move after it, leaving the
// game just after Black's first move from the FEN.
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
    // A bare a7a8 promotes like a7a8q; the knight and bishop rows give no check from a8.
    const std::pair<const char*, const char*> rows[] = {
        {"a7a8", "schach=1"},  {"a7a8q", "schach=1"}, {"a7a8r", "schach=1"},
        {"a7a8n", "schach=0"}, {"a7a8b", "schach=0"},
    };
    for (const auto& [move, check] : rows)
    {
        const TToolRun run =
            RunEngineTool(std::string("play --fen '4k3/P7/8/8/8/8/8/4K3 w - - 0 1' ") + move);
        EXPECT_EQ(run.Status, 0) << move;
        // Index 1 picks the status line, which follows the single listing line.
        EXPECT_NE(LineOf(run.Output, 1).find(check), std::string::npos) << move << run.Output;
    }
}

// White would be due after the two set-up moves; Black gets the move, so White's half-move of
// move 2 is skipped and has no line.
TEST(PlayCommand, SetupFinishedWithBlackToMoveWhereWhiteWasDue)
{
    // After d7d5 White is due at move 3 with ep=D6 from the double step, and clips name the Black
    // pawn's move.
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

struct TSetupRow
{
    const char* Name;
    const char* Items;
    const char* Refused; // empty when every item was taken
    // Listing lines printed before the status line, in order; empty when nothing was listed.
    std::vector<std::string> Lines;
};

// Set-up moves, the side chosen, then the game: numbering around a skipped half-move, the
// en-passant square, refused finishes, kings that stay, promoted set-up pawns and take-back.
const TSetupRow SetupRows[] = {
    {"white_moves_where_black_was_due",
     "e2e4 finish-white d2d4 e7e5",
     "",
     {"1. E2-E4 Bauer weiß   ", "2. D2-D4 Bauer weiß   ", "2. E7-E5 Bauer schwarz   "}},
    {"side_due_moves_on",
     "e2e4 finish-black e7e5",
     "",
     {"1. E2-E4 Bauer weiß   ", "1. E7-E5 Bauer schwarz   "}},
    {"no_setup_move", "finish-white e2e4", "", {"1. E2-E4 Bauer weiß   "}},
    {"en_passant_kept_for_the_side_due",
     "d2d5 e7e5 finish-white d5e6",
     "",
     {"1. D2-D5 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. D5-E6 Bauer weiß   "}},
    {"en_passant_kept_for_the_side_chosen",
     "e7e4 d2d4 finish-black e4d3",
     "",
     {"1. E7-E4 Bauer schwarz   ", "1. D2-D4 Bauer weiß   ", "2. E4-D3 Bauer schwarz   "}},
    {"en_passant_cleared_for_the_other_side",
     "e2e4 finish-white d2e3",
     "d2e3",
     {"1. E2-E4 Bauer weiß   "}},
    {"queen_beside_the_king_refused",
     "d8e2 finish-black e2e1",
     "finish-black",
     {"1. D8-E2 Dame schwarz , Schach  von E2"}},
    {"kings_side_by_side_refused_for_white",
     "e1f7 finish-white",
     "finish-white",
     {"1. E1-F7 König weiß , Schach  von E8"}},
    {"kings_side_by_side_refused_for_black",
     "e1f7 finish-black",
     "finish-black",
     {"1. E1-F7 König weiß , Schach  von E8"}},
    {"fools_mate_given_to_black_refused",
     "f2f3 e7e5 g2g4 d8h4 finish-black",
     "finish-black",
     {"1. F2-F3 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. G2-G4 Bauer weiß   ",
      "2. D8-H4 Dame schwarz , Schachmatt  "}},
    {"fools_mate_given_to_white_starts_no_game",
     "f2f3 e7e5 g2g4 d8h4 finish-white e2e3",
     "e2e3",
     {"1. F2-F3 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. G2-G4 Bauer weiß   ",
      "2. D8-H4 Dame schwarz , Schachmatt  "}},
    {"piece_onto_a_king_refused", "d1e1", "d1e1", {}},
    {"king_onto_the_other_king_refused", "e1e8", "e1e8", {}},
    {"king_taken_off_refused", "e1e1", "e1e1", {}},
    {"empty_square_moves_nothing", "e4e2", "e4e2", {}},
    {"finished_problem_is_not_finished_again",
     "e2e4 finish-black e7e5 finish-white",
     "finish-white",
     {"1. E2-E4 Bauer weiß   ", "1. E7-E5 Bauer schwarz   "}},
    {"white_pawn_on_the_first_rank_becomes_a_white_queen",
     "a2a1 e7e5 finish-white a1a7",
     "",
     {"1. A2-A1 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. A1-A7 Dame weiß   "}},
    {"black_pawn_on_the_last_rank_becomes_a_black_queen",
     "h7h8 finish-black h8h2",
     "",
     {"1. H7-H8 Bauer schwarz   ", "1. H8-H2 Dame schwarz   "}},
    {"no_take_back_after_a_problem",
     "e2e4 finish-black e7e5 g1f3 undo",
     "",
     {"1. E2-E4 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. G1-F3 Pferd weiß   "}},
};

// gtest prints a failing parameter through this; the row holds a vector, so only Name is printed.
void PrintTo(const TSetupRow& row, std::ostream* out)
{
    *out << row.Name;
}

class PlaySetup : public testing::TestWithParam<TSetupRow>
{
};

// A row with a refused item must end with status 1 and exactly that item named on standard error;
// otherwise status 0 and no errors.
TEST_P(PlaySetup, ListsTheProblemOrNamesTheRefusedItem)
{
    const TSetupRow& row = GetParam();
    const TToolRun run = RunEngineTool(std::string("play --setup ") + row.Items);
    const bool refused = *row.Refused != '\0';
    EXPECT_EQ(run.Status, refused ? 1 : 0);
    EXPECT_EQ(run.Errors, refused ? "refused " + std::string(row.Refused) + "\n" : "");
    std::istringstream output(run.Output);
    std::vector<std::string> listing;
    // Lines up to the first status line are the listing; when no status line comes, every output
    // line is taken.
    for (std::string line; std::getline(output, line) && !line.starts_with("status");)
        listing.push_back(line);
    EXPECT_EQ(listing, row.Lines) << run.Output;
}

// Each instance is named after the row's Name.
INSTANTIATE_TEST_SUITE_P(Rows, PlaySetup, testing::ValuesIn(SetupRows),
                         [](const auto& row) { return std::string(row.param.Name); });
} // namespace
