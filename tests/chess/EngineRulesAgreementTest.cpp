// The engine's move generator against the board's own rules: in every position of a shallow
// walk, the moves the engine accepts (a promotion counted once, as its from- and to-square) are
// exactly the moves the rules call legal.
#include "chess/ChessGame.h"
#include "chess/Engine.h"
#include "chess/Fen.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace
{
using TMovePairs = std::set<std::pair<int, int>>; // engine squares

// The engine board as a position the rules can load.
TPositionSnapshot SnapshotOf(const TEngine& engine)
{
    TPositionSnapshot position;
    for (int s = 0; s < 64; ++s)
    {
        // A piece code indexes "pnbrqk" to get a lower-case letter, and an empty square becomes a
        // space.
        const char letter =
            engine.Pieces[s] == EngineCode::Empty ? ' ' : "pnbrqk"[engine.Pieces[s]];
        // White letters are raised to upper case by the case offset, e.g. 'n' - 32 gives 'N'.
        position.Board[s] = engine.Colours[s] == EngineCode::White
                                ? static_cast<char>(letter - ('a' - 'A'))
                                : letter;
    }
    position.WhiteToMove = engine.Side == EngineCode::White;
    position.Castling = static_cast<CastleSet>(engine.CastleBits);
    // Engine squares count from 0 and Square values from 1, with None for no square, so engine
    // square 20 becomes Square 21 and a negative EpSquare becomes None.
    position.EnPassant =
        engine.EpSquare < 0 ? Square::None : static_cast<Square>(engine.EpSquare + 1);
    return position;
}

TMovePairs RulesMoves(const TPositionSnapshot& position)
{
    TChessGame game;
    game.LoadSnapshot(position);
    // The 26 letters from firstLetter pick out the side to move's pieces; a space lies outside
    // both ranges.
    const char firstLetter = position.WhiteToMove ? 'A' : 'a';
    TMovePairs moves;
    for (int from = 0; from < 64; ++from)
    {
        const char piece = position.Board[from];
        if (piece < firstLetter || piece > firstLetter + 25)
            continue;
        // Every target square is tried for each piece, and only the from- and to-square are kept,
        // so the four promotions of one pawn move collapse into a single pair.
        for (int to = 0; to < 64; ++to)
            if (game.IsLegalMove(static_cast<Square>(from + 1), static_cast<Square>(to + 1)))
                moves.emplace(from, to);
    }
    return moves;
}

// Compares the current position, then walks on into each accepted move.
void CompareAndWalk(TEngine& engine, int depth, int& positions)
{
    // Generate fills MoveStack from PlyFirst[Ply] to PlyEnd[Ply]; a move counts as accepted only
    // when MakeEngineMove succeeds, and only those moves are undone.
    engine.Generate();
    TMovePairs accepted;
    for (int i = engine.PlyFirst[engine.Ply]; i < engine.PlyEnd[engine.Ply]; ++i)
    {
        const TEngineMove move = engine.MoveStack[i].Move;
        if (!engine.MakeEngineMove(move))
            continue;
        engine.UndoEngineMove();
        accepted.emplace(MoveFrom(move), MoveTo(move));
    }
    ++positions;
    // The check runs before descending, so the FEN printed is that of the first position where the
    // two sets differ.
    ASSERT_EQ(accepted, RulesMoves(SnapshotOf(engine))) << WriteFen(SnapshotOf(engine));
    if (depth == 0)
        return;
    // The same slice is read again after each child returns, so a child's generation must leave
    // this ply's moves in place.
    for (int i = engine.PlyFirst[engine.Ply]; i < engine.PlyEnd[engine.Ply]; ++i)
    {
        if (!engine.MakeEngineMove(engine.MoveStack[i].Move))
            continue;
        CompareAndWalk(engine, depth - 1, positions);
        engine.UndoEngineMove();
        // A failed ASSERT in a nested call returns only from that call; this check ends the walk
        // after the undo, so the engine is left at this position.
        if (testing::Test::HasFatalFailure())
            return;
    }
}

// Depth counts plies below the root: 2 compares the root, its children and its grandchildren.
struct TWalkRow
{
    const char* Name;
    const char* Fen;
    int Depth;
};

const TWalkRow WalkRows[] = {
    {"StartPosition", "startpos", 2},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2},
    {"RookEndgameWithPins", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 2},
    {"PromotionsAndCastlingUnderFire",
     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2},
    {"KnightForkOnF2", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2},
    {"EnPassantWouldExposeTheKing", "8/8/8/KPp4r/8/8/8/6k1 w - c6 0 2", 3},
    {"EnPassantOutOfCheck", "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", 3},
    {"CastlingThroughAttacks", "r3k2r/8/8/8/8/8/6b1/R3K2R b KQkq - 0 1", 2},
};

class EngineRulesAgreement : public testing::TestWithParam<TWalkRow>
{
};

TEST_P(EngineRulesAgreement, SameMovesInEveryPositionOfTheWalk)
{
    auto engine = std::make_unique<TEngine>();
    engine->LoadPosition(*ParseFen(GetParam().Fen));
    int positions = 0;
    CompareAndWalk(*engine, GetParam().Depth, positions);
    // More than one position shows that the walk went below the root.
    EXPECT_GT(positions, 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, EngineRulesAgreement, testing::ValuesIn(WalkRows),
                         [](const auto& row) { return std::string(row.param.Name); });
} // namespace
