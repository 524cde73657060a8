#include "chess/ChessThread.h"

#include "chess/CallQueue.h"
#include "chess/Fen.h"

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
