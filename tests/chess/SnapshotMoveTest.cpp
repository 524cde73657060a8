// A move made on a snapshot gives the position the game reaches by making it: compared for every
// move of a short walk from positions rich in castling, en passant and promotions.
#include "chess/SnapshotMove.h"

#include "chess/ChessGame.h"
#include "chess/Engine.h"
#include "chess/Fen.h"

#include <memory>

#include <gtest/gtest.h>

namespace
{
void CompareAndWalk(const TPositionSnapshot& before, int depth)
{
    // A fresh engine for each position, so the root moves always lie in the ply-0 slice.
    auto engine = std::make_unique<TEngine>();
    engine->LoadPosition(before);
    engine->Generate();
    for (int i = engine->PlyFirst[0]; i < engine->PlyEnd[0]; ++i)
    {
        const TEngineMove move = engine->MoveStack[i].Move;
        if (!engine->MakeEngineMove(move))
            continue;
        engine->UndoEngineMove();
        TChessGame game;
        game.LoadSnapshot(before);
        // The promotion piece is the last letter of the move text and is set before PerformMove;
        // other moves leave the game's default in place.
        if (MovePromotion(move) != 0)
            game.PromotionPiece = MoveText(move).back();
        ASSERT_TRUE(game.PerformMove(static_cast<Square>(MoveFrom(move) + 1),
                                     static_cast<Square>(MoveTo(move) + 1)));
        const TPositionSnapshot after = SnapshotAfterMove(before, move);
        // The two positions are compared through RepetitionKey, so only what that key holds has to
        // agree.
        ASSERT_EQ(RepetitionKey(after), RepetitionKey(game.Snapshot()))
            << WriteFen(before) << " " << MoveText(move);
        // With depth 2, every legal root move and every reply to it is checked, each from a newly
        // loaded engine.
        if (depth > 1)
            CompareAndWalk(after, depth - 1);
        // Ends the walk once a nested ASSERT has failed, since that failure returned only from the
        // nested call.
        if (testing::Test::HasFatalFailure())
            return;
    }
}

class SnapshotMove : public testing::TestWithParam<const char*>
{
};

TEST_P(SnapshotMove, ReachesThePositionTheGameReaches)
{
    CompareAndWalk(*ParseFen(GetParam()), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SnapshotMove,
    testing::Values("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                    "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
} // namespace
