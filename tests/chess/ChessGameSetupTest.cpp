// Setting up a problem and playing it out: the numbering around a skipped half-move, the
// en-passant square, refused finishes, kings that stay, promoted set-up pawns and take-back.
#include "ChessGameRecorder.h"

#include <optional>

namespace
{
using TLines = std::vector<std::string>;

// Addresses a half-move by move number and side, as taken by GetHistoryRecord and ShowHalfMove.
struct TAddress
{
    int MoveNumber;
    bool White;
};

// Set-up moves, then "white" or "black" for the side chosen to move, then the game's moves. The
// run stops at the first refused item.
struct TSetupRow
{
    const char* Name;
    TLines Items;
    const char* Refused; // the item refused, or empty
    TLines Lines;
    std::vector<TAddress> Addresses; // the half-move of each line
    std::optional<TAddress> Skipped; // the half-move that stays empty
    bool Running;                    // a game runs afterwards
};

// In the first row, e2e4 fills 1 white and e7e5 fills 1 black. Choosing black puts d7d5 at 2
// black, so 2 white stays empty and ShowHalfMove must refuse it. In the last row the second
// "white" is refused because the problem is already finished.
const TSetupRow SetupRows[] = {
    {"black_moves_where_white_was_due",
     {"e2e4", "e7e5", "black", "d7d5"},
     "",
     {"1. E2-E4 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. D7-D5 Bauer schwarz   "},
     {{1, true}, {1, false}, {2, false}},
     TAddress{2, true},
     true},
    {"white_moves_where_black_was_due",
     {"e2e4", "white", "d2d4", "e7e5"},
     "",
     {"1. E2-E4 Bauer weiß   ", "2. D2-D4 Bauer weiß   ", "2. E7-E5 Bauer schwarz   "},
     {{1, true}, {2, true}, {2, false}},
     TAddress{1, false},
     true},
    {"side_due_moves_on",
     {"e2e4", "black", "e7e5"},
     "",
     {"1. E2-E4 Bauer weiß   ", "1. E7-E5 Bauer schwarz   "},
     {{1, true}, {1, false}},
     std::nullopt,
     true},
    {"no_setup_move",
     {"white", "e2e4"},
     "",
     {"1. E2-E4 Bauer weiß   "},
     {{1, true}},
     std::nullopt,
     true},
    {"en_passant_kept_for_the_side_due",
     {"d2d5", "e7e5", "white", "d5e6"},
     "",
     {"1. D2-D5 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. D5-E6 Bauer weiß   "},
     {{1, true}, {1, false}, {2, true}},
     std::nullopt,
     true},
    // The set-up moves fill the slots of the side due, whatever colour they move.
    {"en_passant_kept_for_the_side_chosen",
     {"e7e4", "d2d4", "black", "e4d3"},
     "",
     {"1. E7-E4 Bauer schwarz   ", "1. D2-D4 Bauer weiß   ", "2. E4-D3 Bauer schwarz   "},
     {{1, true}, {1, false}, {2, false}},
     TAddress{2, true},
     true},
    {"en_passant_cleared_for_the_other_side",
     {"e2e4", "white", "d2e3"},
     "d2e3",
     {"1. E2-E4 Bauer weiß   "},
     {{1, true}},
     TAddress{1, false},
     true},
    {"queen_beside_the_king_refused",
     {"d8e2", "black"},
     "black",
     {"1. D8-E2 Dame schwarz , Schach  von E2"},
     {{1, true}},
     std::nullopt,
     false},
    {"kings_side_by_side_refused_for_white",
     {"e1f7", "white"},
     "white",
     {"1. E1-F7 König weiß , Schach  von E8"},
     {{1, true}},
     std::nullopt,
     false},
    {"kings_side_by_side_refused_for_black",
     {"e1f7", "black"},
     "black",
     {"1. E1-F7 König weiß , Schach  von E8"},
     {{1, true}},
     std::nullopt,
     false},
    {"fools_mate_given_to_black_refused",
     {"f2f3", "e7e5", "g2g4", "d8h4", "black"},
     "black",
     {"1. F2-F3 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. G2-G4 Bauer weiß   ",
      "2. D8-H4 Dame schwarz , Schachmatt  "},
     {{1, true}, {1, false}, {2, true}, {2, false}},
     std::nullopt,
     false},
    {"fools_mate_given_to_white_starts_no_game",
     {"f2f3", "e7e5", "g2g4", "d8h4", "white", "e2e3"},
     "e2e3",
     {"1. F2-F3 Bauer weiß   ", "1. E7-E5 Bauer schwarz   ", "2. G2-G4 Bauer weiß   ",
      "2. D8-H4 Dame schwarz , Schachmatt  "},
     {{1, true}, {1, false}, {2, true}, {2, false}},
     std::nullopt,
     false},
    {"piece_onto_a_king_refused", {"d1e1"}, "d1e1", {}, {}, std::nullopt, false},
    {"king_onto_the_other_king_refused", {"e1e8"}, "e1e8", {}, {}, std::nullopt, false},
    {"king_taken_off_refused", {"e1e1"}, "e1e1", {}, {}, std::nullopt, false},
    {"empty_square_moves_nothing", {"e4e2"}, "e4e2", {}, {}, std::nullopt, false},
    {"finished_problem_is_not_finished_again",
     {"e2e4", "black", "e7e5", "white"},
     "white",
     {"1. E2-E4 Bauer weiß   ", "1. E7-E5 Bauer schwarz   "},
     {{1, true}, {1, false}},
     std::nullopt,
     true},
};

// Gives a parameter a readable name in failure messages instead of a dump of the struct's bytes.
void PrintTo(const TSetupRow& row, std::ostream* out)
{
    *out << row.Name;
}

// Wraps GameListing's out-parameter so results can be compared in a single expression.
TLines Listing(const TChessGame& game)
{
    TLines lines;
    game.GameListing(lines);
    return lines;
}

// Everything a refused item must leave as it was.
struct TSetupState
{
    TPositionSnapshot Position;
    bool SetupMode;
    bool GameRunning;
    bool IsSchach;
    bool IsMatt;
    bool IsRemis;
    int MoveCount;
    int LastMove;
    bool LastMoveSide;
    TLines Lines;

    // The defaulted comparison checks every field in turn, so EXPECT_EQ points to a refused item
    // that changed anything at all.
    bool operator==(const TSetupState&) const = default;
};

TSetupState StateOf(const TChessGame& game)
{
    return {game.Snapshot(),     game.SetupMode, game.GameRunning, game.IsSchach,
            game.IsMatt,         game.IsRemis,   game.MoveCount(), game.LastMove(),
            game.LastMoveSide(), Listing(game)};
}

// "white" and "black" finish the setup with that side to move; any other item is played as one
// move.
bool RunItem(TChessGame& game, const std::string& item)
{
    if (item == "white" || item == "black")
        return game.FinishSetup(item == "white");
    return PlayMoves(game, {item});
}

class SetupSequence : public testing::TestWithParam<TSetupRow>
{
};

TEST_P(SetupSequence, ListsNumbersAndRefuses)
{
    const TSetupRow& row = GetParam();
    TChessGame game;
    // A game before the problem leaves records in every slot the problem uses.
    game.NewGame();
    ASSERT_TRUE(PlayMoves(game, {"g1f3", "g8f6", "b1c3", "b8c6", "a2a3", "a7a6"}));
    // The six half-moves before this call occupy moves 1 to 3 of both sides. The Skipped check
    // passes only if setting up discards those records.
    game.BeginSetup();

    std::string refused;
    for (const std::string& item : row.Items)
    {
        // State is captured before each item, so a refusal can be checked against exactly what
        // came before it.
        const TSetupState before = StateOf(game);
        if (!RunItem(game, item))
        {
            refused = item;
            EXPECT_EQ(StateOf(game), before) << "a refused " << item << " changes nothing";
            break;
        }
    }
    EXPECT_EQ(refused, row.Refused);
    EXPECT_EQ(Listing(game), row.Lines);
    EXPECT_EQ(game.GameRunning, row.Running);

    for (const TAddress& address : row.Addresses)
    {
        // The record is read before ShowHalfMove, so the board shown is compared with the stored
        // text for that half-move.
        const MoveInfo record = game.GetHistoryRecord(address.MoveNumber, address.White);
        EXPECT_TRUE(game.ShowHalfMove(address.MoveNumber, address.White))
            << address.MoveNumber << (address.White ? " white" : " black");
        EXPECT_EQ(game.Position(), record.PositionText);
    }
    if (row.Skipped)
    {
        EXPECT_FALSE(game.ShowHalfMove(row.Skipped->MoveNumber, row.Skipped->White));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SetupSequence, testing::ValuesIn(SetupRows),
                         [](const auto& row) { return std::string(row.param.Name); });

// A pawn set onto the first or last rank becomes a queen of its own colour.
TEST(Setup, PawnOnAnEdgeRankBecomesAQueenOfItsColour)
{
    // The queen takes the colour of the pawn, not of the rank: a white pawn set on a1 still
    // becomes 'Q'.
    const std::pair<const char*, char> rows[] = {
        {"a2a8", 'Q'}, {"a2a1", 'Q'}, {"h7h1", 'q'}, {"h7h8", 'q'}};
    for (const auto& [move, queen] : rows)
    {
        TChessGame game;
        game.BeginSetup();
        ASSERT_TRUE(PlayMoves(game, {move})) << move;
        const Square to = MoveFromText(move)->To;
        EXPECT_EQ(game.Cells()[SquareIndex(to)], queen) << move;
    }
}

TEST(Setup, TakeBackAfterAProblemChangesNothing)
{
    TChessGame game;
    game.BeginSetup();
    ASSERT_TRUE(PlayMoves(game, {"d1d1", "d8d8", "e2e4"}));
    EXPECT_FALSE(game.TakeBack()) << "nothing is taken back while setting up";
    EXPECT_TRUE(game.SetupMode);
    ASSERT_TRUE(game.FinishSetup(false));
    ASSERT_TRUE(PlayMoves(game, {"e7e5", "g1f3", "b8c6", "f1c4"}));
    const TSetupState before = StateOf(game);
    // After a problem, TakeBack is refused and must leave every part of the state as it was.
    EXPECT_FALSE(game.TakeBack());
    EXPECT_EQ(StateOf(game), before);

    // A new game may take back again.
    game.NewGame();
    ASSERT_TRUE(PlayMoves(game, {"e2e4", "e7e5", "g1f3", "b8c6"}));
    // One take-back after four half-moves leaves two listing lines, so a whole move of both sides
    // goes.
    EXPECT_TRUE(game.TakeBack());
    EXPECT_EQ(Listing(game).size(), 2U);
}
} // namespace
