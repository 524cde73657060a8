// The computer's moves: the engine thread searching while the owner thread (this test's main
// thread, draining a call queue) keeps the game.
#include "chess/CallQueue.h"
#include "tests/chess/ChessGameRecorder.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
constexpr const char* BusyMiddlegame =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

class ChessGameEngine : public testing::Test
{
protected:
    ChessGameEngine() { Game.AttachEngine(Owner); }

    // A running game on a busy middlegame, White to move, searched deep enough to take a while.
    void LoadDeepSearch()
    {
        Game.SetSearchDepth(8);
        Game.LoadSnapshot(*ParseFen(BusyMiddlegame));
        Game.GameRunning = true;
    }

    // Runs the owner's side until nothing is left to do for a moment.
    void Drain()
    {
        while (Owner.RunOne(100ms))
        {
        }
    }

    TCallQueue Owner;
    TChessGame Game;
};
} // namespace

TEST_F(ChessGameEngine, ComputerPlayingBlackAnswersTheUsersMove)
{
    TChessGameRecorder recorder(Game);
    Game.SetComputerPlaysBlack(true);
    Game.NewGame();
    recorder.Clear();

    ASSERT_TRUE(Game.PlayMove(Square::E2, Square::E4, false));
    ASSERT_TRUE(Owner.RunUntil([&] { return Game.WhiteToMove() && !Game.Thinking(); }, 30s));
    Drain();
    EXPECT_EQ(Game.CurrentMove(), 2);
    EXPECT_EQ(Game.LastMove(), 2);
    // Both moves came with their events, the engine's last.
    ASSERT_FALSE(recorder.Events.empty());
    EXPECT_EQ(recorder.Events.back().rfind("LegalMove ", 0), 0u);
    EXPECT_EQ(std::count_if(recorder.Events.begin(), recorder.Events.end(),
                            [](const std::string& e) { return e.rfind("LegalMove", 0) == 0; }),
              2);
}

class ChessGameEngineBothSides : public ChessGameEngine, public testing::WithParamInterface<int>
{
};

TEST_P(ChessGameEngineBothSides, PlaysAWholeGameAlone)
{
    Game.SetSearchDepth(GetParam());
    Game.SetComputerPlaysWhite(true);
    Game.SetComputerPlaysBlack(true);
    Game.NewGame();
    Game.StartEngineIfDue(); // as the board's first paint does
    ASSERT_TRUE(Owner.RunUntil([&] { return !Game.GameRunning; }, 600s))
        << "still running at move " << Game.CurrentMove();
    EXPECT_TRUE(Game.GameOver);
    EXPECT_TRUE(Game.IsMatt || Game.IsRemis);
    Drain();
    EXPECT_FALSE(Game.Thinking());
}

INSTANTIATE_TEST_SUITE_P(Depths, ChessGameEngineBothSides, testing::Values(1, 2, 3),
                         [](const auto& row) { return "Depth" + std::to_string(row.param); });

TEST_F(ChessGameEngine, SwitchingTheComputerOffDiscardsItsSearch)
{
    LoadDeepSearch();
    const std::string before = Game.Position();
    Game.SetComputerPlaysWhite(true);
    EXPECT_TRUE(Game.Thinking());
    std::this_thread::sleep_for(30ms);

    Game.SetComputerPlaysWhite(false);
    EXPECT_FALSE(Game.Thinking());
    Drain();
    EXPECT_EQ(Game.Position(), before);
    EXPECT_TRUE(Game.WhiteToMove());

    // Switched on again, it starts a new search.
    Game.SetComputerPlaysWhite(true);
    EXPECT_TRUE(Game.Thinking());
    Game.StopThinking();
}

TEST_F(ChessGameEngine, ChangingThePositionStopsTheSearchFirst)
{
    LoadDeepSearch();
    Game.SetComputerPlaysWhite(true);
    ASSERT_TRUE(Game.Thinking());
    Game.SetPosition("init");
    EXPECT_FALSE(Game.Thinking());
    Drain();
    EXPECT_EQ(Game.Position(), StartBoardText);
}

TEST_F(ChessGameEngine, WhileTheGameIsOverStoppingDoesNotWaitAndNothingIsDelivered)
{
    LoadDeepSearch();
    Game.SetComputerPlaysWhite(true);
    ASSERT_TRUE(Game.Thinking());
    const std::string before = Game.Position();
    Game.GameOver = true;
    Game.StopThinking();
    Drain();
    EXPECT_EQ(Game.Position(), before);
}

TEST_F(ChessGameEngine, WithAnOutsideSourceAndNoHandlerTheComputerNeverMoves)
{
    Game.CustomEngine = true;
    Game.SetComputerPlaysBlack(true);
    Game.NewGame();
    ASSERT_TRUE(Game.PlayMove(Square::E2, Square::E4, false));
    EXPECT_FALSE(Game.Thinking());
    Drain();
    EXPECT_FALSE(Game.WhiteToMove());
}

// The game hands the engine its positions: a rook up, White does not bring about a position for
// the third time with Kg1-f2, its move when the game has no history.
TEST_F(ChessGameEngine, TheBetterSideDoesNotRepeatAPositionAThirdTime)
{
    Game.SetSearchDepth(3);
    Game.LoadSnapshot(*ParseFen("6k1/6pp/8/8/8/8/1R3KPP/8 b - - 1 1"));
    Game.GameRunning = true;
    for (const std::string move : {"g8f8", "f2g1", "f8g8", "g1f2", "g8f8", "f2g1", "f8g8"})
        ASSERT_TRUE(Game.PlayMove(SquareFromName(move.substr(0, 2)),
                                  SquareFromName(move.substr(2, 2)), false))
            << move;
    Game.SetComputerPlaysWhite(true);
    ASSERT_TRUE(Owner.RunUntil([&] { return !Game.WhiteToMove() && !Game.Thinking(); }, 30s));
    Drain();
    EXPECT_NE(Game.FromMove + Game.ToMove, "G1F2");
    EXPECT_FALSE(Game.IsRemis);
    EXPECT_TRUE(Game.GameRunning);
}
