// The game's history: listing, showing earlier positions, taking moves back, and slots that a
// game never wrote.
#include "ChessGameRecorder.h"

#include <algorithm>

namespace
{
using TLines = std::vector<std::string>;

// Every test starts from a new game. A recorder attached to that game captures its view requests,
// events and clips.
class HistoryTest : public testing::Test
{
protected:
    TChessGame Game;
    // Declared after Game, so Game is constructed first and is ready when the recorder binds to
    // it.
    TChessGameRecorder Recorder{Game};

    void SetUp() override { Game.NewGame(); }

    // GameListing appends to the vector it is given, as the first test shows, so a fresh vector
    // yields only the game's own lines.
    TLines Listing() const
    {
        TLines lines;
        Game.GameListing(lines);
        return lines;
    }
};

TEST_F(HistoryTest, ListingAppendsOneLinePerHalfMove)
{
    TLines lines{"kept"};
    // The existing "kept" line survives and a game with no moves adds nothing.
    Game.GameListing(lines);
    EXPECT_EQ(lines, TLines{"kept"});
    ASSERT_TRUE(PlayMoves(Game, {"e2e4"}));
    // After the colour come three empty fields (remark, gardez text and check text), each preceded
    // by a space. That gives the three trailing spaces, which the mate and gardez lines elsewhere
    // fill.
    EXPECT_EQ(Listing(), TLines{"1. E2-E4 Bauer weiß   "});
    ASSERT_TRUE(PlayMoves(Game, {"e7e5"}));
    EXPECT_EQ(Listing(), (TLines{"1. E2-E4 Bauer weiß   ", "1. E7-E5 Bauer schwarz   "}));
}

TEST_F(HistoryTest, ResetGameHidesTheOldRecordsButKeepsThem)
{
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5"}));
    Game.ResetGame();
    // The listing and the move counter restart, but GetHistoryRecord still reads the old slots.
    // Black's move 1 still starts on E7, and white slot 3, never written, reads "init".
    EXPECT_TRUE(Listing().empty());
    EXPECT_EQ(Game.CurrentMove(), 1);
    EXPECT_EQ(Game.GetHistoryRecord(1, false).OldSq, Square::E7);
    EXPECT_EQ(Game.GetHistoryRecord(3, true).PositionText, "init");
    // The old slots can be read but not shown: ShowHalfMove accepts only slots of the current
    // game.
    EXPECT_FALSE(Game.ShowHalfMove(1, true));
}

TEST_F(HistoryTest, ShowHalfMoveShowsAnEarlierPositionAndLeavesTheCounters)
{
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5"}));
    const std::string now = Game.Position();
    Recorder.Clear();
    ASSERT_TRUE(Game.ShowHalfMove(1, true));
    // Exactly one view request is raised. It carries the position text that was current before the
    // jump.
    EXPECT_EQ(Recorder.Views, TLines{"ShowPosition " + now});
    EXPECT_EQ(Game.Position(), Game.GetHistoryRecord(1, true).PositionText);
    // Only the board and the en passant square go back to the state after 1. e4. The side to move,
    // the move counters and the listing stay as they were after 1... e5.
    EXPECT_EQ(Game.Cells()[SquareIndex(Square::E7)], 'p');
    EXPECT_EQ(Game.EnPassant(), Square::E3);
    EXPECT_TRUE(Game.WhiteToMove());
    EXPECT_EQ(Game.CurrentMove(), 2);
    EXPECT_EQ(Game.LastMove(), 2);
    EXPECT_EQ(Listing().size(), 2U);
}

TEST_F(HistoryTest, ShowHalfMoveRefusesHalfMovesNotMade)
{
    ASSERT_TRUE(PlayMoves(Game, {"e2e4"}));
    // This refuses Black's move 1 before it is made, move 0, and, further down, White's move 2
    // while it is still due. A refusal changes no part of the snapshot and raises no view request.
    EXPECT_FALSE(Game.ShowHalfMove(1, false));
    EXPECT_FALSE(Game.ShowHalfMove(0, true));
    ASSERT_TRUE(PlayMoves(Game, {"e7e5"}));
    const TPositionSnapshot now = Game.Snapshot();
    Recorder.Clear();
    EXPECT_FALSE(Game.ShowHalfMove(2, true));
    EXPECT_EQ(Game.Snapshot(), now);
    EXPECT_TRUE(Recorder.Views.empty());
}

TEST_F(HistoryTest, TakeBackDropsTheLastMovePairSilently)
{
    Game.SpeekEngine = true;
    Game.AnimateMoves = true;
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5"}));
    const std::string afterE5 = Game.Position();
    ASSERT_TRUE(PlayMoves(Game, {"g1f3", "b8c6"}));
    // With White to move, these five seconds go to White's clock. TakeBack then resets both clocks
    // to zero.
    for (int i = 0; i < 5; ++i)
        Game.ClockTick();
    Recorder.Clear();

    // White to move after four half-moves, so TakeBack drops the last pair, Nf3 and Nc6. It
    // replays from the start up to e5.
    EXPECT_TRUE(Game.TakeBack());
    EXPECT_EQ(Game.Position(), afterE5);
    EXPECT_TRUE(Game.WhiteToMove());
    EXPECT_EQ(Game.CurrentMove(), 2);
    EXPECT_EQ(Game.LastMove(), 2);
    EXPECT_EQ(Listing(), (TLines{"1. E2-E4 Bauer weiß   ", "1. E7-E5 Bauer schwarz   "}));
    EXPECT_EQ(Game.WhiteTime.count(), 0);
    EXPECT_EQ(Game.BlackTime.count(), 0);
    EXPECT_TRUE(Game.GameRunning);
    EXPECT_FALSE(Game.ReplayMode);
    // Speech and animation are held off during the replay and are back on afterwards.
    EXPECT_TRUE(Game.SpeekEngine);
    EXPECT_TRUE(Game.AnimateMoves);
    EXPECT_TRUE(Recorder.Clips.empty());
    EXPECT_EQ(std::count_if(Recorder.Views.begin(), Recorder.Views.end(),
                            [](const std::string& v) { return v.starts_with("AnimateMove"); }),
              0);
    // The replay opens with one full repaint and ends by drawing the pieces and the board lines.
    // Each replayed move still raises Paint and LegalMove, but no clip.
    EXPECT_EQ(Recorder.Views.front(), "PaintControl");
    EXPECT_EQ(TLines(Recorder.Views.end() - 2, Recorder.Views.end()),
              (TLines{"DrawPieces", "DrawBoardLines"}));
    EXPECT_EQ(Recorder.Events, (TLines{"Paint", "LegalMove E2E4 0000 schwarz E2 E4 [] []", "Paint",
                                       "LegalMove E7E5 0000 weiß E7 E5 [] []"}));
}

TEST_F(HistoryTest, TakeBackAtTheSecondMoveReplaysNothing)
{
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5"}));
    // With one pair made, TakeBack returns false yet still goes back to the start position with an
    // empty listing.
    EXPECT_FALSE(Game.TakeBack());
    EXPECT_EQ(Game.Position(), StartBoardText);
    EXPECT_TRUE(Listing().empty());
    EXPECT_EQ(Game.CurrentMove(), 1);
}

TEST_F(HistoryTest, TakeBackWithBlackToMoveAlsoDropsWhitesMove)
{
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4"}));
    // Black to move after five half-moves: TakeBack drops Bc4 together with the Nf3/Nc6 pair,
    // leaving two lines.
    EXPECT_TRUE(Game.TakeBack());
    EXPECT_EQ(Listing().size(), 2U);
    EXPECT_TRUE(Game.WhiteToMove());
    EXPECT_EQ(Game.CurrentMove(), 2);
}

TEST_F(HistoryTest, QuietMoveOnASlotThatHeldACheckHasNoRemark)
{
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5", "d1h5", "b8c6", "h5f7", "e8f7"}));
    // White slot 3 holds Qxf7, which gave check from F7. The take-back drops that pair, and a3
    // then rewrites the same slot.
    ASSERT_EQ(Game.GetHistoryRecord(3, true).SchachText, "von F7");
    ASSERT_TRUE(Game.TakeBack());
    ASSERT_TRUE(PlayMoves(Game, {"a2a3"}));
    const MoveInfo record = Game.GetHistoryRecord(3, true);
    // Rewriting a slot clears the remark, gardez and check texts that the earlier move had left
    // there.
    EXPECT_EQ(record.Remark, "");
    EXPECT_EQ(record.GardezText, "");
    EXPECT_EQ(record.SchachText, "");
    EXPECT_EQ(Listing().back(), "3. A2-A3 Bauer weiß   ");
}

// White would be due after the two set-up moves; giving the move to Black skips White's
// half-move of move 2, whose slot still holds a move of the game before.
TEST_F(HistoryTest, SlotSkippedWhenASetupIsFinishedShowsNoOldRecord)
{
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5", "g1f3"}));
    Game.BeginSetup();
    ASSERT_TRUE(PlayMoves(Game, {"d2d4", "d7d5"}));
    Game.FinishSetup(false);
    ASSERT_TRUE(PlayMoves(Game, {"g8f6"}));
    EXPECT_EQ(Listing(), (TLines{"1. D2-D4 Bauer weiß   ", "1. D7-D5 Bauer schwarz   ",
                                 "2. G8-F6 Pferd schwarz   "}));
    // The skipped White slot reads back with OldSq None and cannot be shown. Black's slot 2 holds
    // Nf6 and can be shown.
    EXPECT_FALSE(Game.ShowHalfMove(2, true));
    EXPECT_EQ(Game.GetHistoryRecord(2, true).OldSq, Square::None);
    EXPECT_TRUE(Game.ShowHalfMove(2, false));
}

// A set-up move fills the slot of the side due, whatever colour it moves; finishing the set-up
// with the other side to move skips a slot. The addresses follow the slots, so each line shows
// the position its own half-move made.
TEST_F(HistoryTest, ListingAddressesFollowTheSlotsAfterASetup)
{
    using TAddresses = std::vector<THalfMoveAddress>;
    TLines lines;
    TAddresses addresses;
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5", "g1f3"}));
    Game.GameListing(lines, addresses);
    // One address per listing line in the same order, each a move number and whether it is the
    // White slot.
    EXPECT_EQ(addresses, (TAddresses{{1, true}, {1, false}, {2, true}}));

    Game.BeginSetup();
    ASSERT_TRUE(PlayMoves(Game, {"e7e5"}));
    const std::string afterBlackSetupMove = Game.Position();
    ASSERT_TRUE(PlayMoves(Game, {"d2d4"}));
    Game.FinishSetup(false);
    ASSERT_TRUE(PlayMoves(Game, {"g8f6"}));
    lines.clear();
    addresses.clear();
    Game.GameListing(lines, addresses);
    EXPECT_EQ(lines, (TLines{"1. E7-E5 Bauer schwarz   ", "1. D2-D4 Bauer weiß   ",
                             "2. G8-F6 Pferd schwarz   "}));
    // The first line shows a black move, yet its address is White's slot 1, because set-up moves
    // fill the slot of the side due. Black's Nf6 lands in Black's slot 2.
    EXPECT_EQ(addresses, (TAddresses{{1, true}, {1, false}, {2, false}}));
    ASSERT_TRUE(Game.ShowHalfMove(addresses[0].MoveNumber, addresses[0].White));
    // Showing the first address gives the position made by the black set-up move, not by d2d4.
    EXPECT_EQ(Game.Position(), afterBlackSetupMove);
}

TEST_F(HistoryTest, GameFromALoadedPositionListsOnlyItsOwnMoves)
{
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e7e5", "g1f3", "b8c6"}));
    LoadFen(Game, "4k3/8/8/8/8/8/4P3/4K3 b - - 0 3");
    // The loaded position starts a game at Black's half of move 3, so the four earlier moves are
    // no longer listed.
    EXPECT_TRUE(Listing().empty());
    ASSERT_TRUE(PlayMoves(Game, {"e8d8"}));
    EXPECT_EQ(Listing(), TLines{"3. E8-D8 König schwarz   "});
    // White slot 3 was never written in this game, and slot 1 belongs to the game before, so both
    // are refused.
    EXPECT_FALSE(Game.ShowHalfMove(3, true));
    EXPECT_FALSE(Game.ShowHalfMove(1, true));
}

TEST_F(HistoryTest, HistoryHasNoLengthLimit)
{
    LoadFen(Game, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 300");
    ASSERT_TRUE(PlayMoves(Game, {"e2e4", "e8d8", "e4e5"}));
    // The listing goes past move 300, and slots keep being written and shown at that height.
    EXPECT_EQ(Listing(), (TLines{"300. E2-E4 Bauer weiß   ", "300. E8-D8 König schwarz   ",
                                 "301. E4-E5 Bauer weiß   "}));
    EXPECT_TRUE(Game.ShowHalfMove(300, false));
}

TEST_F(HistoryTest, LoadedMoveNumberBeyondAnyGameIsCapped)
{
    LoadFen(Game, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 2000000000");
    // A loaded move number of two billion is held at 10000, and the first move is still recorded
    // in slot 10000.
    EXPECT_EQ(Game.CurrentMove(), 10000);
    ASSERT_TRUE(PlayMoves(Game, {"e2e4"}));
    EXPECT_EQ(Game.GetHistoryRecord(10000, true).NewSq, Square::E4);
}

TEST_F(HistoryTest, TakeBackInAGameFromALoadedPositionReplaysFromIt)
{
    LoadFen(Game, "4k3/8/8/8/8/8/4P3/4K3 b - - 0 7");
    // The game loads at Black's move 7, and these four half-moves leave Black to move at 9.
    // TakeBack drops 9. e5 and the pair of move 8, replaying from the loaded position.
    ASSERT_TRUE(PlayMoves(Game, {"e8d8", "e2e4", "d8c8", "e4e5"}));
    EXPECT_TRUE(Game.TakeBack());
    EXPECT_EQ(Listing(), TLines{"7. E8-D8 König schwarz   "});
    EXPECT_TRUE(Game.WhiteToMove());
    EXPECT_EQ(Game.CurrentMove(), 8);
    // Position text is one character per square, rank 8 first and a space for an empty square.
    // This is the king on d8, the pawn back on e2 and the king on e1.
    EXPECT_EQ(Game.Position(), "   k" + std::string(44, ' ') + "    P       K   ");
}
} // namespace
