// Evaluation and search: hand-counted scores, the search's answers and its guards.
#include "chess/EngineTestSupport.h"

#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using namespace EngineCode;

// Score is what Evaluate returns, counted from the side to move.
struct TEvalRow
{
    const char* Name;
    const char* Fen;
    int Score;
};

// Scores are seen from the side to move, so in AfterE4, with Black to move, White's 28-point gain
// reads as -28.
const TEvalRow EvalRows[] = {
    {"StartWhiteToMove", "startpos", 0},
    {"StartBlackToMove", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", 0},
    // The e-pawn leaves -20 for +8 on the pawn table.
    {"AfterE4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", -28},
    // White c3 103 + c2 100 - 10 doubled - 40 isolated - 20 no Black c-pawn, king -5 = 128;
    // Black b7 100 + d7 80 - 2 x 30 isolated, king -5 = 115.
    {"DoubledIsolatedPawns", "4k3/1p1p4/8/8/8/2P5/2P5/4K3 w - - 0 1", 13},
    // Rook 500 + 15 on a file without pawns, king -5; Black king -5.
    {"RookOnOpenFile", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 515},
    // Rook 500 + 10 beside a Black pawn only; the a7 pawn: 100 - 30 isolated + 200 unopposed.
    {"RookOnHalfOpenFile", "4k3/p7/8/8/8/8/8/R3K3 w - - 0 1", 240},
};

class EngineEvaluation : public testing::TestWithParam<TEvalRow>
{
};

TEST_P(EngineEvaluation, MatchesHandCount)
{
    EXPECT_EQ(EngineAt(GetParam().Fen)->Evaluate(), GetParam().Score);
}

INSTANTIATE_TEST_SUITE_P(Positions, EngineEvaluation, testing::ValuesIn(EvalRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(EngineEvaluationTables, KingTablesAndPawnShieldFollowTheEnemyMaterial)
{
    // Black keeps queen and both rooks (1900): middle-game king, shield for the castled king.
    auto engine = EngineAt("r2qk2r/8/8/8/8/8/5PPP/6K1 w kq - 0 1");
    // Squares count from a8 = 0 along each rank, so f2 = 6*8+5 = 53 and e4 = 4*8+4 = 36.
    EXPECT_EQ(engine->PieceSquare[White][Pawn][53], 120); // f2
    EXPECT_EQ(engine->PieceSquare[White][Pawn][50], 100); // c2: no shield on the other wing
    EXPECT_EQ(engine->PieceSquare[White][King][36], -40); // e4
    // Black down to rook and bishop (800): the White king uses the end-game table.
    engine = EngineAt("r3kb2/8/8/8/8/8/5PPP/6K1 w - - 0 1");
    EXPECT_EQ(engine->PieceSquare[White][King][36], 10);
    EXPECT_EQ(engine->PieceSquare[White][Pawn][53], 100);
}

// The position with colours exchanged and the board turned upside down.
TPositionSnapshot Mirrored(const TPositionSnapshot& position)
{
    TPositionSnapshot mirrored = position;
    for (int s = 0; s < 64; ++s)
    {
        // FlipTable gives the square on the other side of the board, and letter case is swapped by
        // 32, so 'p' at e7 becomes 'P' at e2.
        const char c = position.Board[FlipTable[s]];
        mirrored.Board[s] = (c >= 'a' && c <= 'z')   ? static_cast<char>(c - 32)
                            : (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32)
                                                     : c;
    }
    mirrored.WhiteToMove = !position.WhiteToMove;
    // The low pair of castling bits changes places with the next pair, e.g. 0b0011 becomes 0b1100.
    mirrored.Castling =
        static_cast<CastleSet>((position.Castling & 3) << 2 | position.Castling >> 2);
    if (position.EnPassant != Square::None)
        mirrored.EnPassant =
            static_cast<Square>(FlipTable[SquareIndex(position.EnPassant) - 1] + 1);
    return mirrored;
}

// Runs a fresh engine and keeps the score of each iteration, one per depth from 1 upwards.
std::vector<int> IterationScores(const TPositionSnapshot& position, int depth)
{
    auto engine = std::make_unique<TEngine>();
    std::vector<int> scores;
    engine->OnIteration = [&scores](const TSearchIteration& iteration)
    { scores.push_back(iteration.Score); };
    engine->SetSearchDepth(depth);
    engine->Think(position);
    return scores;
}

TEST(EngineSearch, MirroredPositionGetsTheSameScores)
{
    for (const char* fen :
         {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
          "4k3/1p1p3p/8/P7/8/2P5/2P4P/R3K3 w Q - 0 1", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1"})
    {
        SCOPED_TRACE(fen);
        const TPositionSnapshot position = *ParseFen(fen);
        EXPECT_EQ(EngineAt(fen)->Evaluate(),
                  EngineAt(WriteFen(Mirrored(position)).c_str())->Evaluate());
        // Because scores are counted from the side to move, both the evaluation and every
        // iteration's score must be equal after the mirror.
        EXPECT_EQ(IterationScores(position, 3), IterationScores(Mirrored(position), 3));
    }
}

struct TSearchRow
{
    const char* Name;
    const char* Fen;
    int Depth;
    const char* BestMove;
    int Score;
};

// An empty BestMove or a Score of 0 leaves that field unchecked, so FreeQueenBeforeFreePawn checks
// only its move; mate scores drop by one per ply, 9999 for a mate on the first move and 9997 for
// one on the third ply.
const TSearchRow SearchRows[] = {
    {"MateInOne", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 1, "d1d8", 9999},
    {"FreeQueenBeforeFreePawn", "4k3/8/2q5/8/3N4/5p2/8/4K3 w - - 0 1", 1, "d4c6", 0},
    {"MateInTwo", "r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 w - - 0 1", 3, "", 9997},
};

class EngineSearchCase : public testing::TestWithParam<TSearchRow>
{
};

TEST_P(EngineSearchCase, FindsTheMove)
{
    auto engine = std::make_unique<TEngine>();
    int lastScore = 0;
    engine->OnIteration = [&lastScore](const TSearchIteration& iteration)
    { lastScore = iteration.Score; };
    engine->SetSearchDepth(GetParam().Depth);
    engine->Think(*ParseFen(GetParam().Fen));
    if (*GetParam().BestMove != '\0')
    {
        // PV[0][0] is the first move of the principal variation from the root.
        EXPECT_EQ(MoveText(engine->PV[0][0]), GetParam().BestMove);
    }
    if (GetParam().Score != 0)
    {
        EXPECT_EQ(lastScore, GetParam().Score);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, EngineSearchCase, testing::ValuesIn(SearchRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(EngineSearch, StalemateScoresZero)
{
    auto engine = EngineAt("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    // With the queen on f7 the Black king has no move and is not in check, so the score is 0; with
    // the queen on g7, guarded by the king, Black is mated and scores -Infinity at the root.
    EXPECT_EQ(engine->Search(-TEngine::Infinity, TEngine::Infinity, 2), 0);
    engine = EngineAt("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(engine->Search(-TEngine::Infinity, TEngine::Infinity, 2), -TEngine::Infinity);
}

TEST(EngineSearch, SameSearchTwiceGivesTheSameOutput)
{
    const TPositionSnapshot position =
        *ParseFen("r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10");
    // Each run builds its own engine, so equal output, node counts included, shows that no state
    // outside the engine changes the search.
    const auto run = [&position]
    {
        auto engine = std::make_unique<TEngine>();
        std::vector<std::tuple<int, int, std::uint64_t, std::vector<TEngineMove>>> iterations;
        engine->OnIteration = [&iterations](const TSearchIteration& it)
        {
            iterations.emplace_back(it.Depth, it.Score, it.Nodes,
                                    std::vector<TEngineMove>(it.PV.begin(), it.PV.end()));
        };
        engine->SetSearchDepth(3);
        engine->Think(position);
        return iterations;
    };
    const auto first = run();
    // One report per depth, 1 to 3.
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(first, run());
}

TEST(EngineSearch, StopRequestMakesSearchAnswerZero)
{
    auto engine = EngineAt("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    // With StopRequested already set, Search counts its own node and returns 0, which gives Nodes
    // = 1.
    engine->StopRequested = true;
    engine->Nodes = 0;
    EXPECT_EQ(engine->Search(-TEngine::Infinity, TEngine::Infinity, 4), 0);
    EXPECT_EQ(engine->Nodes, 1u);

    // Once stopped, no iteration runs or reports.
    int reports = 0;
    engine->OnIteration = [&reports](const TSearchIteration&) { ++reports; };
    engine->SetSearchDepth(4);
    // Think leaves StopRequested set and zeroes Nodes, as the two checks below require.
    engine->Think(*ParseFen("startpos"));
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(engine->Nodes, 0u);
}

TEST(EngineSearch, NodeAtTheLastPlyAnswersTheEvaluation)
{
    auto engine = EngineAt("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
    const int evaluation = engine->Evaluate();
    // At MaxPly - 1 there is no room for a child ply, so Search and Quiesce each return the static
    // evaluation and count one node, 2 in all.
    engine->Ply = TEngine::MaxPly - 1;
    engine->Nodes = 0;
    EXPECT_EQ(engine->Search(-TEngine::Infinity, TEngine::Infinity, 5), evaluation);
    EXPECT_EQ(engine->Quiesce(-TEngine::Infinity, TEngine::Infinity), evaluation);
    EXPECT_EQ(engine->Nodes, 2u);
}

TEST(EngineSearch, SearchDepthIsClamped)
{
    TEngine engine;
    EXPECT_EQ(engine.SearchDepth(), 1);
    // Depths are kept within 1 to 8: -3 and 0 read back as 1, and 12 as 8.
    for (const auto& [written, stored] :
         {std::pair{-3, 1}, {0, 1}, {1, 1}, {5, 5}, {7, 7}, {8, 8}, {12, 8}})
    {
        engine.SetSearchDepth(written);
        EXPECT_EQ(engine.SearchDepth(), stored) << written;
    }
}
} // namespace
