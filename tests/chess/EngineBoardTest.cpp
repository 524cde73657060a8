// The engine board: generation, make and take-back, attack tests and the guards of its arrays.
#include "chess/EngineTestSupport.h"

#include <map>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

namespace
{
using namespace EngineCode;

// Everything a move may change, including what the private counters answer.
auto BoardState(TEngine& engine)
{
    // Slots 0 to 63 hold whether each square is attacked by White and slots 64 to 127 whether it
    // is attacked by Black, so a make or take-back that leaves stale attack data fails the
    // comparison.
    std::array<bool, 128> attacked{};
    for (int s = 0; s < 64; ++s)
    {
        attacked[s] = engine.IsAttacked(s, White);
        attacked[64 + s] = engine.IsAttacked(s, Black);
    }
    // The evaluation is part of the tuple, so any incremental score kept by the engine must also
    // come back exactly.
    return std::tuple(engine.Colours, engine.Pieces, engine.Side, engine.OtherSide,
                      engine.CastleBits, engine.EpSquare, engine.ReversibleCount, engine.Ply,
                      engine.Evaluate(), attacked);
}

// Walks every move to the given depth and checks that each make, refused or taken back,
// leaves the board exactly as it was.
void WalkAndCompare(TEngine& engine, int depth)
{
    if (depth == 0)
        return;
    engine.Generate();
    for (int i = engine.PlyFirst[engine.Ply]; i < engine.PlyEnd[engine.Ply]; ++i)
    {
        const auto before = BoardState(engine);
        const TEngineMove move = engine.MoveStack[i].Move;
        // A refused move must leave the board untouched, and an accepted one is searched deeper
        // before it is taken back, so both paths meet the same comparison below.
        if (engine.MakeEngineMove(move))
        {
            WalkAndCompare(engine, depth - 1);
            engine.UndoEngineMove();
        }
        // ASSERT stops this level at the first mismatch and names the move that broke the board.
        ASSERT_EQ(before, BoardState(engine)) << MoveText(move);
    }
}

struct TPerftRow
{
    const char* Name;
    const char* Fen;
    int Depth;
    std::uint64_t Leaves;
};

// Published counts; the deeper classic ones run as command-line checks.
const TPerftRow PerftRows[] = {
    {"StartPosition", "startpos", 4, 197281},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97862},
    {"RookAndPawnsWithEnPassantPins", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
    {"PromotionsAndCastlingUnderFire",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"MirroredPromotionsAndCastling",
     "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3, 9467},
    {"KnightForkOnF2", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    {"SymmetricMiddlegame",
     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89890},
};

class EnginePerft : public testing::TestWithParam<TPerftRow>
{
};

TEST_P(EnginePerft, MatchesPublishedCounts)
{
    // Perft counts only the leaves reached by accepted moves, so the published counts check
    // generation and the refusal of illegal moves together.
    auto engine = EngineAt(GetParam().Fen);
    EXPECT_EQ(engine->Perft(GetParam().Depth), GetParam().Leaves);
}

INSTANTIATE_TEST_SUITE_P(Positions, EnginePerft, testing::ValuesIn(PerftRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(EngineBoard, MakeAndUndoRestoreTheWholeBoard)
{
    // Castling, en passant, promotions with and without capture, checks and pins.
    const std::pair<const char*, int> walks[] = {
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2},
        {"8/8/8/KPp4r/8/8/8/6k1 w - c6 0 2", 3},
        {"4k3/8/8/8/8/8/1p6/R3K3 b Q - 0 1", 3},
    };
    for (const auto& [fen, depth] : walks)
    {
        SCOPED_TRACE(fen);
        auto engine = EngineAt(fen);
        WalkAndCompare(*engine, depth);
    }
}

TEST(EngineBoard, StartPositionGeneratesCastlingCandidatesThatAreRefused)
{
    auto engine = EngineAt("startpos");
    engine->Generate();
    // Castling candidates come from the rights alone: the 20 legal moves plus e1g1 and e1c1 give
    // 22, so the next ply's segment starts at 22.
    EXPECT_EQ(engine->PlyFirst[1], 22);
    int accepted = 0;
    int doubleSteps = 0;
    // Ply 0's segment starts at index 0, so looping from 0 covers exactly the generated moves.
    for (int i = 0; i < engine->PlyEnd[0]; ++i)
    {
        const TEngineMove move = engine->MoveStack[i].Move;
        if (!engine->MakeEngineMove(move))
        {
            // Only the two castling candidates are refused here, because the pieces between king
            // and rook are still on their squares.
            EXPECT_EQ(MoveFlags(move), MoveFlag::Castling);
            continue;
        }
        engine->UndoEngineMove();
        ++accepted;
        // Eight pawns each have one double step in the start position, which gives the 8 checked
        // below.
        doubleSteps += MoveFlags(move) == (MoveFlag::PawnMove | MoveFlag::DoubleStep);
    }
    EXPECT_EQ(accepted, 20);
    EXPECT_EQ(doubleSteps, 8);
}

TEST(EngineBoard, GenerationOrderAndOrderingScores)
{
    // The pawn on b7 captures a8 (a-file side first), then c8, then pushes; each as four
    // promotions scored by the promotion alone.
    auto engine = EngineAt("r1n1k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    // Square 9 is b7, with 0 as a8; captures to the lower file come first, then the higher file,
    // then the push, and each expands into knight, bishop, rook and queen scored 1000000 plus 10,
    // 20, 30 and 40.
    engine->Generate();
    std::vector<std::pair<std::string, int>> pawnMoves;
    for (int i = 0; i < engine->PlyEnd[0]; ++i)
        if (MoveFrom(engine->MoveStack[i].Move) == 9)
            pawnMoves.emplace_back(MoveText(engine->MoveStack[i].Move), engine->MoveStack[i].Score);
    const std::vector<std::pair<std::string, int>> expected = {
        {"b7a8n", 1000010}, {"b7a8b", 1000020}, {"b7a8r", 1000030}, {"b7a8q", 1000040},
        {"b7c8n", 1000010}, {"b7c8b", 1000020}, {"b7c8r", 1000030}, {"b7c8q", 1000040},
        {"b7b8n", 1000010}, {"b7b8b", 1000020}, {"b7b8r", 1000030}, {"b7b8q", 1000040}};
    EXPECT_EQ(pawnMoves, expected);

    // Captures: most valuable victim, then least valuable attacker; en passant takes a pawn.
    engine = EngineAt("4k3/8/8/2Ppq3/8/8/8/3QK3 w - d6 0 1");
    engine->Generate();
    std::map<std::string, int> scores;
    for (int i = 0; i < engine->PlyEnd[0]; ++i)
        scores[MoveText(engine->MoveStack[i].Move)] = engine->MoveStack[i].Score;
    // En passant counts its victim as a pawn, and the pawn is kind 0, so 1000000 + 10*0 - 0 gives
    // 1000000.
    EXPECT_EQ(scores["c5d6"], 1000000);
    // The queen on d1 takes the pawn on d5: the low-valued victim and the high-valued attacker
    // give the lowest capture score.
    EXPECT_EQ(scores["d1d5"], 1000000 + 10 * Pawn - Queen);
    // A quiet push scores from history, which is still zero in a fresh engine.
    EXPECT_EQ(scores["c5c6"], 0);

    // A pawn one step before the last rank pushes without promoting.
    engine = EngineAt("4k3/8/P7/8/8/8/8/4K3 w - - 0 1");
    engine->Generate();
    // The a6 pawn is the first piece in the square scan, and a7 is index 8, above the last rank 0
    // to 7, so it is a plain push.
    EXPECT_EQ(MoveText(engine->MoveStack[0].Move), "a6a7");
    EXPECT_EQ(MoveFlags(engine->MoveStack[0].Move), MoveFlag::PawnMove);
}

struct TCastlingRow
{
    const char* Name;
    const char* Fen;
    bool Allowed;
};

const TCastlingRow CastlingRows[] = {
    {"FreeAndSafe", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", true},
    {"F1AttackedByRook", "4kr2/8/8/8/8/8/8/4K2R w K - 0 1", false},
    {"F1AttackedByBishop", "4k3/8/8/1b6/8/8/8/4K2R w K - 0 1", false},
    {"G1AttackedByRook", "4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", false},
    {"KingInCheck", "4k3/8/8/8/8/8/8/r3K2R w K - 0 1", false},
    {"F1Occupied", "4k3/8/8/8/8/8/8/4KB1R w K - 0 1", false},
    {"G1Occupied", "4k3/8/8/8/8/8/8/4K1NR w K - 0 1", false},
    {"H1AttackedDoesNotMatter", "4k2r/8/8/8/8/8/8/4K2R w K - 0 1", true},
};

class EngineCastling : public testing::TestWithParam<TCastlingRow>
{
};

TEST_P(EngineCastling, GeneratedFromTheRightsAndTestedWhenMade)
{
    auto engine = EngineAt(GetParam().Fen);
    engine->Generate();
    // Square 60 is e1 and 62 is g1; the candidate must be generated in every row, and only the
    // make decides.
    const TEngineMove castle = EncodeMove(60, 62, 0, MoveFlag::Castling);
    bool generated = false;
    for (int i = 0; i < engine->PlyEnd[0]; ++i)
        generated |= engine->MoveStack[i].Move == castle;
    EXPECT_TRUE(generated);
    const auto before = BoardState(*engine);
    // The make tests that the king is not in check, that f1 and g1 are empty and that neither is
    // attacked; h1 is not tested, which the last row relies on.
    EXPECT_EQ(engine->MakeEngineMove(castle), GetParam().Allowed);
    if (!GetParam().Allowed)
    {
        EXPECT_EQ(before, BoardState(*engine));
        return;
    }
    EXPECT_EQ(engine->Pieces[62], King);
    EXPECT_EQ(engine->Pieces[61], Rook);
    EXPECT_EQ(engine->Colours[61], White);
    // With only the K right given, moving the king clears all rights.
    EXPECT_EQ(engine->CastleBits, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineCastling, testing::ValuesIn(CastlingRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(EngineBoard, DoubleStepSetsTheEnPassantSquare)
{
    auto engine = EngineAt("startpos");
    // e2 to e4 sets the en passant square to e3, 44, one step behind the pawn, and resets the
    // reversible count.
    ASSERT_TRUE(engine->MakeEngineMove(EncodeMove(52, 36, 0, 24)));
    EXPECT_EQ(engine->EpSquare, 44);
    EXPECT_EQ(engine->ReversibleCount, 0);
    // The knight from g8 to f6 clears the en passant square and adds one to the reversible count.
    ASSERT_TRUE(engine->MakeEngineMove(EncodeMove(6, 21, 0, 0)));
    EXPECT_EQ(engine->EpSquare, -1);
    EXPECT_EQ(engine->ReversibleCount, 1);
}

TEST(EngineBoard, PinnedPieceMayNotLeaveItsLine)
{
    auto engine = EngineAt("4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1");
    const auto before = BoardState(*engine);
    // The knight on e2 steps to d4 and would leave the e-file open to the rook on e7, so the make
    // refuses and undoes it.
    EXPECT_FALSE(engine->MakeEngineMove(EncodeMove(52, 35, 0, 0)));
    EXPECT_EQ(before, BoardState(*engine));
}

TEST(EngineBoard, MoveStackDropsMovesRatherThanOverflow)
{
    auto engine = EngineAt("startpos");
    // Only six slots remain, far fewer than the start position's moves, so generation has to stop
    // at the end of the stack.
    engine->PlyFirst[0] = TEngine::MoveStackSize - 6;
    engine->Generate();
    // Both the end of ply 0 and the start of ply 1 are clamped to the stack size.
    EXPECT_EQ(engine->PlyEnd[0], TEngine::MoveStackSize);
    EXPECT_EQ(engine->PlyFirst[1], TEngine::MoveStackSize);
}

TEST(EngineBoard, NoMoveIsMadeBeyondTheLastPly)
{
    auto engine = EngineAt("startpos");
    engine->Ply = TEngine::MaxPly - 1;
    // The refused make leaves the ply where it was, so a search at the depth limit cannot step
    // past the ply arrays.
    EXPECT_FALSE(engine->MakeEngineMove(EncodeMove(52, 36, 0, 24)));
    EXPECT_EQ(engine->Ply, TEngine::MaxPly - 1);
}

TEST(EngineBoard, LoadingDropsRightsAndEnPassantTheBoardCannotBack)
{
    // A set-up position may claim every right; castling without the rook would conjure one up.
    auto engine = EngineAt("4k3/8/8/8/8/8/8/R3K3 w KQkq e6 0 1");
    // Only the queen-side right is kept, since only the rook on a1 and the king on e1 back it; e6
    // has no black pawn in front of it, so the square is dropped.
    EXPECT_EQ(engine->CastleBits, WhiteQueenSide);
    EXPECT_EQ(engine->EpSquare, -1);
    engine = EngineAt("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    // d6 is kept as 19 because a black pawn stands on d5 and a white pawn on e5 can take it.
    EXPECT_EQ(engine->EpSquare, 19);
}
} // namespace
