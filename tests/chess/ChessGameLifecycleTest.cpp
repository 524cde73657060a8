// The game's life cycle, its clocks, set-up mode and the hooks for a computer player.
#include "ChessGameRecorder.h"

namespace
{
using namespace std::chrono_literals;
using TLines = std::vector<std::string>;

// Four flags compared as one value, so each expectation states the whole state at once.
struct TState
{
    bool GameRunning;
    bool GameOver;
    bool SetupMode;
    // Whether the game's clock timer runs. It is read from ClockTimer.Enabled.
    bool ClockEnabled;

    bool operator==(const TState&) const = default;
};

TState StateOf(const TChessGame& game)
{
    return {game.GameRunning, game.GameOver, game.SetupMode, game.ClockTimer.Enabled};
}

// Stands in for the timer: each ClockTick call adds one second to the side to move, and only while
// a game runs.
void Tick(TChessGame& game, int seconds)
{
    for (int i = 0; i < seconds; ++i)
        game.ClockTick();
}

TEST(Lifecycle, ConstructionHasNoGameYet)
{
    TChessGame game;
    // The timer is already enabled at 1000 ms, but no game runs, so the ticks below count nothing.
    EXPECT_EQ(StateOf(game), (TState{false, false, false, true}));
    EXPECT_EQ(game.ClockTimer.Interval, 1000);
    EXPECT_EQ(game.Position(), StartBoardText);
    EXPECT_EQ(game.CurrentMove(), 1);
    EXPECT_EQ(game.LastMove(), 1);
    EXPECT_TRUE(game.LastMoveSide());
    // The default promotion piece is 'q', given in lower case whatever the colour.
    EXPECT_EQ(game.PromotionPiece, 'q');
    EXPECT_EQ(game.SearchDepth(), 1);
    EXPECT_FALSE(game.Thinking());
    Tick(game, 3);
    EXPECT_EQ(game.WhiteTime, 0s) << "the clock counts only while a game runs";
}

TEST(Lifecycle, ClockCountsWholeSecondsForTheSideToMove)
{
    TChessGame game;
    game.NewGame();
    EXPECT_EQ(StateOf(game), (TState{true, false, false, true}));
    Tick(game, 90);
    EXPECT_EQ(game.WhiteTime, 90s);
    // ClockText formats hours, minutes and seconds with two digits each: 90 s gives 00:01:30 and
    // 3661 s gives 01:01:01.
    EXPECT_EQ(TChessGame::ClockText(game.WhiteTime), "00:01:30");
    ASSERT_TRUE(PlayMoves(game, {"e2e4"}));
    Tick(game, 2);
    // After e2e4 the ticks go to Black, and White's 90 seconds stay.
    EXPECT_EQ(game.WhiteTime, 90s);
    EXPECT_EQ(game.BlackTime, 2s);
    EXPECT_EQ(TChessGame::ClockText(3661s), "01:01:01");
}

TEST(Lifecycle, NewGamePaintsAndStartsFromTheStartPosition)
{
    TChessGame game;
    TChessGameRecorder recorder(game);
    game.NewGame();
    ASSERT_TRUE(PlayMoves(game, {"e2e4"}));
    recorder.Clear();
    game.NewGame();
    // Restarting a running game asks the view for a single full repaint. It then clears the moves,
    // the en passant square and the side to move back to White.
    EXPECT_EQ(recorder.Views, TLines{"PaintControl"});
    EXPECT_EQ(game.Position(), StartBoardText);
    EXPECT_TRUE(game.WhiteToMove());
    EXPECT_EQ(game.EnPassant(), Square::None);
    EXPECT_EQ(game.MoveCount(), 0);
}

TEST(Lifecycle, StopGameStopsTheClock)
{
    TChessGame game;
    game.NewGame();
    game.FirstPaintDone = true;
    // StopGame ends the game, disables the timer and clears FirstPaintDone.
    game.StopGame();
    EXPECT_EQ(StateOf(game), (TState{false, true, false, false}));
    EXPECT_FALSE(game.FirstPaintDone);
    Tick(game, 5);
    EXPECT_EQ(game.WhiteTime, 0s);
}

TEST(Lifecycle, MateStopsTheClock)
{
    TChessGame game;
    game.NewGame();
    // Fool's mate ends the game, so later ticks add nothing to either clock.
    ASSERT_TRUE(PlayMoves(game, {"f2f3", "e7e5", "g2g4", "d8h4"}));
    Tick(game, 5);
    EXPECT_EQ(game.WhiteTime, 0s);
}

TEST(Lifecycle, ResetGameKeepsWhoPlaysAndTheLevel)
{
    TChessGame game;
    game.NewGame();
    game.SetComputerPlaysBlack(true);
    game.CustomEngine = true;
    game.SetSearchDepth(5);
    // ResetGame keeps the game running along with the computer's sides, CustomEngine and the
    // search depth.
    game.ResetGame();
    EXPECT_TRUE(game.GameRunning);
    EXPECT_TRUE(game.ComputerPlaysBlack());
    EXPECT_TRUE(game.CustomEngine);
    EXPECT_EQ(game.SearchDepth(), 5);
}

TEST(Lifecycle, SearchDepthStaysWithinTheLevels)
{
    TChessGame game;
    // The depth is held to 1..8: 0 becomes 1 and 9 becomes 8.
    game.SetSearchDepth(0);
    EXPECT_EQ(game.SearchDepth(), 1);
    game.SetSearchDepth(9);
    EXPECT_EQ(game.SearchDepth(), 8);
}

TEST(Setup, BeginSetupStopsTheGameAndShowsTheStartPosition)
{
    TChessGame game;
    TChessGameRecorder recorder(game);
    game.NewGame();
    game.CustomEngine = true;
    ASSERT_TRUE(PlayMoves(game, {"e2e4"}));
    Tick(game, 7);
    recorder.Clear();
    game.BeginSetup();
    // Set-up mode counts as over and not running, with the timer off. It also clears the clocks,
    // the moves and CustomEngine.
    EXPECT_EQ(StateOf(game), (TState{false, true, true, false}));
    EXPECT_EQ(recorder.Views, TLines{"PaintControl"});
    EXPECT_EQ(game.Position(), StartBoardText);
    EXPECT_TRUE(game.WhiteToMove());
    EXPECT_EQ(game.MoveCount(), 0);
    EXPECT_EQ(game.BlackTime, 0s);
    EXPECT_FALSE(game.CustomEngine);
}

TEST(Setup, FinishSetupStartsTheGameForTheChosenSide)
{
    TChessGame game;
    game.BeginSetup();
    // In set-up mode a black pawn may move while White is nominally due.
    ASSERT_TRUE(PlayMoves(game, {"e7e3"}));
    game.FinishSetup(true);
    // FinishSetup(true) starts a game with White to move, and the set-up pawn on e3 can then be
    // taken from d2.
    EXPECT_EQ(StateOf(game), (TState{true, false, false, true}));
    EXPECT_TRUE(game.WhiteToMove());
    EXPECT_TRUE(PlayMoves(game, {"d2e3"}));
}

TEST(Setup, DecidedPositionStartsNoGame)
{
    TChessGame game;
    game.BeginSetup();
    // Black to move, not in check, with every square around the a8 king covered by the queen on
    // b6. That is a draw at once, so no game starts.
    LoadFen(game, "k7/8/1Q6/8/8/8/8/7K b - - 0 1");
    game.FinishSetup(false);
    EXPECT_TRUE(game.IsRemis);
    EXPECT_EQ(StateOf(game), (TState{false, true, false, false}));
}

// The set-up leaves Black to move and not mated; "White to move" is chosen, and White is mated.
// Given to Black, the position is refused: Black would take the king in check.
TEST(Setup, PositionIsJudgedForTheSideChosen)
{
    TChessGame game;
    game.BeginSetup();
    LoadFen(game, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR b KQkq - 1 3");
    // FinishSetup returns true when it accepts the position, even when that position is already
    // mate.
    EXPECT_TRUE(game.FinishSetup(true));
    EXPECT_TRUE(game.IsSchach);
    EXPECT_TRUE(game.IsMatt);
    EXPECT_FALSE(game.GameRunning);

    game.BeginSetup();
    LoadFen(game, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR b KQkq - 1 3");
    EXPECT_FALSE(game.FinishSetup(false));
    // A refused finish stays in set-up mode with no game running.
    EXPECT_TRUE(game.SetupMode);
    EXPECT_FALSE(game.GameRunning);
}

TEST(Setup, RepetitionsAreCountedFromTheFinishedProblem)
{
    TChessGame game;
    game.BeginSetup();
    // Three knight round trips during set-up count as no repetition.
    ASSERT_TRUE(PlayMoves(game, {"g1f3", "f3g1", "g1f3", "f3g1", "g1f3", "f3g1"}));
    EXPECT_FALSE(game.IsRemis);
    game.FinishSetup(true);
    EXPECT_TRUE(game.GameRunning);
    // Counting starts at the finished position: the start position now stands only twice, so no
    // repetition.
    ASSERT_TRUE(PlayMoves(game, {"g1f3", "g8f6", "f3g1", "f6g8"}));
    EXPECT_FALSE(game.IsRepetition());
}

// A computer player that moves through OnCalculateMove, taking the first legal pair it finds.
class OutsideEngine : public testing::Test
{
protected:
    TChessGame Game;
    int Calls = 0;
    std::vector<std::string> Failures;

    void SetUp() override
    {
        Game.NewGame();
        Game.CustomEngine = true;
        // Tries from and to squares as the values 1..64 cast to Square, lowest from-square first,
        // and answers with the first legal pair.
        Game.OnCalculateMove = [this](Square& from, Square& to)
        {
            ++Calls;
            for (int f = 1; f <= 64; ++f)
            {
                for (int t = 1; t <= 64; ++t)
                {
                    if (Game.IsLegalMove(static_cast<Square>(f), static_cast<Square>(t)))
                    {
                        from = static_cast<Square>(f);
                        to = static_cast<Square>(t);
                        return;
                    }
                }
            }
        };
        // Records each refused answer as the two square names joined, for example "E7E4".
        Game.OnCalculationFailed = [this](Square from, Square to)
        { Failures.push_back(SquareName(from) + SquareName(to)); };
    }
};

TEST_F(OutsideEngine, AnswersTheUsersMove)
{
    Game.SetComputerPlaysBlack(true);
    // Switching the computer on for Black while White is due asks nothing yet.
    EXPECT_EQ(Calls, 0);
    ASSERT_TRUE(PlayMoves(Game, {"e2e4"}));
    EXPECT_EQ(Calls, 1);
    EXPECT_TRUE(Game.WhiteToMove());
    // Black's reply fills Black's slot 1 and starts on B8, the first from-square in the scan's
    // order with a legal move.
    EXPECT_EQ(Game.GetHistoryRecord(1, false).OldSq, Square::B8);
    EXPECT_FALSE(Game.EngineHalted);
}

TEST_F(OutsideEngine, RefusedAnswerIsReportedAndChangesNothing)
{
    Game.SetComputerPlaysBlack(true);
    // An illegal answer: the game reports it through OnCalculationFailed and leaves Black to move
    // with one move made.
    Game.OnCalculateMove = [this](Square& from, Square& to)
    {
        ++Calls;
        from = Square::E7;
        to = Square::E4;
    };
    ASSERT_TRUE(PlayMoves(Game, {"e2e4"}));
    EXPECT_EQ(Failures, TLines{"E7E4"});
    EXPECT_FALSE(Game.WhiteToMove());
    EXPECT_EQ(Game.MoveCount(), 1);
}

TEST_F(OutsideEngine, WithoutHandlerTheComputerNeverMoves)
{
    // With CustomEngine on and no handler, nothing answers for Black.
    Game.OnCalculateMove = nullptr;
    Game.SetComputerPlaysBlack(true);
    ASSERT_TRUE(PlayMoves(Game, {"e2e4"}));
    EXPECT_FALSE(Game.WhiteToMove());
}

TEST_F(OutsideEngine, TakeBackAsksTheComputerOnceAfterTheReplay)
{
    LoadFen(Game, "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    Game.SetComputerPlaysWhite(true);
    ASSERT_TRUE(PlayMoves(Game, {"e8d8", "d8c8"}));
    // Each black move drew one answer for White: first e2e4, then a second reply after Kc8.
    ASSERT_EQ(Calls, 2);
    EXPECT_TRUE(Game.TakeBack());
    // The replay ends with White to move after Kd8. The computer is then asked once, and its
    // answer is the E2-E4 line again.
    EXPECT_EQ(Calls, 3);
    TLines lines;
    Game.GameListing(lines);
    EXPECT_EQ(lines, (TLines{"1. E8-D8 König schwarz   ", "2. E2-E4 Bauer weiß   "}));
}

TEST_F(OutsideEngine, StopThinkingHaltsUntilTheNextMove)
{
    Game.SetComputerPlaysWhite(true);
    // Switching the computer on for the side due halts it, so StartEngineIfDue asks nothing.
    EXPECT_TRUE(Game.EngineHalted);
    Game.StartEngineIfDue();
    EXPECT_EQ(Calls, 0);
    Game.StopGame();
    Game.NewGame();
    Game.SetComputerPlaysWhite(false);
    ASSERT_TRUE(PlayMoves(Game, {"e2e4"}));
    // A user move clears the halt, and switching the computer on again halts it again, here with
    // Black to move.
    EXPECT_FALSE(Game.EngineHalted);
    Game.SetComputerPlaysWhite(true);
    EXPECT_TRUE(Game.EngineHalted);
}
} // namespace
