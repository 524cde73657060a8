// The fast engine against the plain reference: same leaf counts, evaluations, and per iteration
// the same score, node count and principal variation.
#include "chess/EngineReference.h"

#include "chess/Engine.h"
#include "chess/Fen.h"

#include <memory>

#include <gtest/gtest.h>

namespace
{
// One row per position; PerftDepth bounds the leaf-count comparison and SearchDepth the last
// iteration compared, and the two are chosen independently for each position.
struct TReferenceRow
{
    const char* Name;
    const char* Fen;
    int PerftDepth;
    int SearchDepth;
};

const TReferenceRow ReferenceRows[] = {
    {"StartPosition", "startpos", 3, 4},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2, 3},
    {"RookEndgameWithChecks", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 3, 5},
    {"PromotionsAndCastlingUnderFire",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2, 3},
    {"KnightForkOnF2", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2, 3},
    {"EnPassantWouldExposeTheKing", "8/8/8/KPp4r/8/8/8/6k1 w - c6 0 2", 4, 4},
    {"EnPassantOutOfCheck", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", 4, 4},
    {"BlackPromotesWithCapture", "4k3/8/8/8/8/8/1p6/R3K3 b Q - 0 1", 3, 4},
    {"PawnsOnTheirBackRanks", "P3k3/8/8/8/8/8/8/4K2p w - - 0 1", 3, 3},
    {"DoubledIsolatedAndPassedPawns", "4k3/1p1p3p/8/P7/8/2P5/2P4P/R3K3 w Q - 0 1", 3, 4},
    {"QueenlessMiddlegame", "r1b2rk1/pp3ppp/2n1pn2/2bp4/8/2NBPN2/PP3PPP/R1B2RK1 w - - 0 10", 2, 3},
    {"BackRankMate", "6k1/5ppp/8/8/8/8/1Q3PPP/1R4K1 w - - 0 1", 2, 4},
};

class EngineReference : public testing::TestWithParam<TReferenceRow>
{
protected:
    // Parses the row's FEN anew on each call, so each engine loads its own snapshot; the
    // dereference relies on every FEN in ReferenceRows parsing.
    TPositionSnapshot Position() const { return *ParseFen(GetParam().Fen); }
};

TEST_P(EngineReference, PerftAndEvaluationAgree)
{
    auto engine = std::make_unique<TEngine>();
    auto reference = std::make_unique<TReferenceEngine>();
    engine->LoadPosition(Position());
    reference->LoadPosition(Position());
    EXPECT_EQ(engine->Perft(GetParam().PerftDepth), reference->Perft(GetParam().PerftDepth));
    // Perft runs before any tables are prepared, but Evaluate reads the tables PrepareTables
    // builds, so this call must come before the evaluation is compared; the reference engine's
    // evaluation needs no such step.
    engine->PrepareTables();
    EXPECT_EQ(engine->Evaluate(), reference->EvaluatePosition());
}

TEST_P(EngineReference, SearchAgreesIterationByIteration)
{
    auto engine = std::make_unique<TEngine>();
    std::vector<TReferenceEngine::TIteration> fast;
    // Each report is copied into the reference's TIteration layout, so the equality below needs
    // the same number of iterations, with depth, score, node count and every PV move equal in
    // order.
    engine->OnIteration = [&fast](const TSearchIteration& iteration)
    {
        fast.push_back({iteration.Depth, iteration.Score, iteration.Nodes,
                        std::vector<TEngineMove>(iteration.PV.begin(), iteration.PV.end())});
    };
    engine->SetSearchDepth(GetParam().SearchDepth);
    engine->Think(Position());
    auto reference = std::make_unique<TReferenceEngine>();
    EXPECT_EQ(fast, reference->Think(Position(), GetParam().SearchDepth));
}

// The row's Name becomes the test name, so each name in the table must be unique and usable as a
// test identifier.
INSTANTIATE_TEST_SUITE_P(Positions, EngineReference, testing::ValuesIn(ReferenceRows),
                         [](const auto& row) { return std::string(row.param.Name); });
} // namespace
