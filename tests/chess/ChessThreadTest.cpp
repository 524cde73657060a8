#include "chess/ChessThread.h"

#include "chess/CallQueue.h"
#include "chess/Fen.h"
#include "chess/SnapshotMove.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
// An owner thread whose queue the test drains, counting what the engine posted.
struct TTestOwner : TOwnerThread
{
    TCallQueue Queue;
    std::atomic<int> Posted{0};
    void Post(std::function<void()> call) override
    {
        ++Posted;
        Queue.Post(std::move(call));
    }
};

TSearchRequest RequestFor(const char* fen, int depth)
{
    TSearchRequest request;
    request.Position = *ParseFen(fen);
    request.Depth = depth;
    return request;
}

constexpr const char* MateInOne = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
constexpr const char* BusyMiddlegame =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
} // namespace

TEST(ChessThread, DeliversTheMoveInTheOwnerThreadThenEndsTheCycle)
{
    TTestOwner owner;
    std::vector<std::string> calls;
    const auto ownerId = std::this_thread::get_id();
    TChessThread engine(
        owner,
        [&](TEngineMove move)
        {
            EXPECT_EQ(std::this_thread::get_id(), ownerId);
            calls.push_back("deliver " + MoveText(move));
        },
        [&] { calls.push_back("cycle done"); });

    engine.Wake(RequestFor(MateInOne, 2));
    ASSERT_TRUE(owner.Queue.RunUntil([&] { return calls.size() == 2; }, 20s));
    EXPECT_EQ(calls, (std::vector<std::string>{"deliver a1a8", "cycle done"}));
    EXPECT_FALSE(engine.Busy());
}

TEST(ChessThread, AStoppedSearchDeliversNothing)
{
    TTestOwner owner;
    int delivered = 0;
    int cycles = 0;
    TChessThread engine(
        owner, [&](TEngineMove) { ++delivered; }, [&] { ++cycles; });

    engine.Wake(RequestFor(BusyMiddlegame, 8));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(engine.Busy());
    engine.Stop(true);
    EXPECT_FALSE(engine.Busy());
    EXPECT_TRUE(engine.StopRequested());
    while (owner.Queue.RunOne(100ms))
    {
    }
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(cycles, 0);
}

TEST(ChessThread, StopWithdrawsADeliveryWaitingForTheOwner)
{
    TTestOwner owner;
    int delivered = 0;
    TChessThread engine(
        owner, [&](TEngineMove) { ++delivered; }, [] {});

    engine.Wake(RequestFor(MateInOne, 1));
    // The engine has finished and waits for the owner to perform its move.
    for (int i = 0; i < 2000 && owner.Posted.load() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(owner.Posted.load(), 1);
    engine.Stop(true); // must not wait for the withdrawn call
    while (owner.Queue.RunOne(50ms))
    {
    }
    EXPECT_EQ(delivered, 0);

    // Woken again, it searches and delivers as before.
    engine.Wake(RequestFor(MateInOne, 1));
    EXPECT_TRUE(owner.Queue.RunUntil([&] { return delivered == 1; }, 20s));
}

TEST(ChessThread, AWakeFromTheEndOfACycleStartsTheNextSearch)
{
    TTestOwner owner;
    std::vector<std::string> moves;
    std::unique_ptr<TChessThread> engine;
    const TSearchRequest white = RequestFor("4k3/8/8/8/8/8/8/4K2R w K - 0 1", 1);
    const TSearchRequest black = RequestFor("4k3/8/8/8/8/8/8/4K2R b K - 0 1", 1);
    engine = std::make_unique<TChessThread>(
        owner, [&](TEngineMove move) { moves.push_back(MoveText(move)); },
        [&]
        {
            // As when the computer plays both sides: the cycle end wakes it for the other side.
            if (moves.size() < 6)
                engine->Wake(moves.size() % 2 == 0 ? white : black);
        });
    engine->Wake(white);
    ASSERT_TRUE(owner.Queue.RunUntil([&] { return moves.size() == 6 && !engine->Busy(); }, 30s));
    EXPECT_EQ(moves.size(), 6u);
}

TEST(ChessThread, DestroyingItDuringASearchEndsThatSearch)
{
    TTestOwner owner;
    int delivered = 0;
    {
        TChessThread engine(
            owner, [&](TEngineMove) { ++delivered; }, [] {});
        engine.SetPriority(TThreadPriority::tpIdle);
        engine.Wake(RequestFor(BusyMiddlegame, 8));
        std::this_thread::sleep_for(20ms);
    }
    while (owner.Queue.RunOne(50ms))
    {
    }
    EXPECT_EQ(delivered, 0);
}

namespace
{
struct TRepetitionRow
{
    const char* Name;
    const char* Fen;
    int TimesSeen; // how often the game has seen the position the plain search's move leads to
    bool Avoided;
};

// White is a rook up and would play Kg1-f2 at depth 3; Black's best is Kg8-f7 at -515; White's
// only move is Kh2 out of the check (+275).
const TRepetitionRow RepetitionRows[] = {
    {"BetterSideStepsAside", "6k1/6pp/8/8/8/8/1R4PP/6K1 w - - 0 1", 2, true},
    {"SeenOnceMayComeAgain", "6k1/6pp/8/8/8/8/1R4PP/6K1 w - - 0 1", 1, false},
    {"WorseSideMayRepeat", "6k1/6pp/8/8/8/8/1R3KPP/8 b - - 1 1", 2, false},
    {"OnlyMoveIsKept", "2k5/7R/8/8/8/8/6P1/r6K w - - 0 1", 2, false},
};

// The move the engine delivers for a request, and the last iteration it reported.
struct TSearchOutcome
{
    TEngineMove Delivered = 0;
    int Depth = 0;
    int Score = 0;
    std::vector<TEngineMove> PV;
};

TSearchOutcome SearchOnce(const TSearchRequest& request)
{
    TTestOwner owner;
    TSearchOutcome outcome;
    bool done = false;
    TChessThread engine(
        owner,
        [&](TEngineMove move)
        {
            outcome.Delivered = move;
            done = true;
        },
        [] {});
    engine.OnIteration = [&](const TSearchIteration& iteration)
    {
        outcome.Depth = iteration.Depth;
        outcome.Score = iteration.Score;
        outcome.PV.assign(iteration.PV.begin(), iteration.PV.end());
    };
    engine.Wake(request);
    EXPECT_TRUE(owner.Queue.RunUntil([&] { return done; }, 60s));
    return outcome;
}

class ChessThreadRepetition : public testing::TestWithParam<TRepetitionRow>
{
};

TEST_P(ChessThreadRepetition, AvoidsAThirdRepetitionOnlyWhileStandingBetter)
{
    TSearchRequest request = RequestFor(GetParam().Fen, 3);
    const TSearchOutcome plain = SearchOnce(request);
    ASSERT_NE(plain.Delivered, 0u);

    const TPositionKey repeated =
        RepetitionKey(SnapshotAfterMove(request.Position, plain.Delivered));
    request.GamePositions.assign(static_cast<std::size_t>(GetParam().TimesSeen), repeated);
    request.GamePositions.push_back(RepetitionKey(request.Position));
    const TSearchOutcome outcome = SearchOnce(request);
    EXPECT_EQ(outcome.Delivered != plain.Delivered, GetParam().Avoided)
        << MoveText(outcome.Delivered);
    // What a GUI is told agrees with the move played: the last iteration reported names it.
    ASSERT_FALSE(outcome.PV.empty());
    EXPECT_EQ(outcome.PV[0], outcome.Delivered);
    EXPECT_EQ(outcome.Depth, 3);
    if (GetParam().Avoided)
        EXPECT_GT(outcome.Score, 0);
    else
        EXPECT_EQ(outcome.Score, plain.Score);
}

INSTANTIATE_TEST_SUITE_P(Positions, ChessThreadRepetition, testing::ValuesIn(RepetitionRows),
                         [](const auto& row) { return std::string(row.param.Name); });
} // namespace
