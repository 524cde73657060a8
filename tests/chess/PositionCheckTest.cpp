// Positions no game can reach are told apart from every position a game can.
#include "chess/PositionCheck.h"

#include "chess/Fen.h"

#include <gtest/gtest.h>

namespace
{
struct TPositionRow
{
    const char* Name;
    const char* Fen;
    TPositionFault Fault;
};

// Adjacent kings attack each other, so that row is reported as the side not to move being in
// check; the d7 pawn in EnPassantPawnCouldNotHavePassed rules out a double step to d5.
const TPositionRow PositionRows[] = {
    {"StartPosition", "startpos", TPositionFault::None},
    {"NoWhiteKing", "4k3/8/8/8/8/8/8/8 w - - 0 1", TPositionFault::KingCount},
    {"NoKingsAtAll", "8/8/8/8/8/8/8/8 w - - 0 1", TPositionFault::KingCount},
    {"TwoBlackKings", "k3k3/8/8/8/8/8/8/4K3 w - - 0 1", TPositionFault::KingCount},
    {"WhitePawnOnTheLastRank", "P3k3/8/8/8/8/8/8/4K3 w - - 0 1", TPositionFault::PawnOnEdgeRank},
    {"BlackPawnOnTheFirstRank", "4k3/8/8/8/8/8/8/4K2p b - - 0 1", TPositionFault::PawnOnEdgeRank},
    {"SideNotToMoveInCheck", "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1",
     TPositionFault::SideNotToMoveInCheck},
    {"KingsSideBySide", "8/8/8/3kK3/8/8/8/8 b - - 0 1", TPositionFault::SideNotToMoveInCheck},
    {"SideToMoveInCheck", "4k3/8/8/8/8/8/4R3/4K3 b - - 0 1", TPositionFault::None},
    {"KingSideRightWithoutRook", "4k3/8/8/8/8/8/8/R3K3 w K - 0 1",
     TPositionFault::CastlingWithoutKingOrRook},
    {"QueenSideRightWithRook", "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", TPositionFault::None},
    {"BlackRightsWithKingAway", "r2k3r/8/8/8/8/8/8/4K3 b kq - 0 1",
     TPositionFault::CastlingWithoutKingOrRook},
    {"EnPassantAfterDoubleStep", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", TPositionFault::None},
    {"EnPassantWithoutPawn", "4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1",
     TPositionFault::ImpossibleEnPassant},
    {"EnPassantPawnCouldNotHavePassed", "4k3/3p4/8/3pP3/8/8/8/4K3 w - d6 0 1",
     TPositionFault::ImpossibleEnPassant},
    {"BlackEnPassantAfterDoubleStep", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", TPositionFault::None},
};

class PositionCheck : public testing::TestWithParam<TPositionRow>
{
};

TEST_P(PositionCheck, NamesTheFault)
{
    // Each row's FEN must parse, as the dereference assumes.
    EXPECT_EQ(FindPositionFault(*ParseFen(GetParam().Fen)), GetParam().Fault);
}

INSTANTIATE_TEST_SUITE_P(Positions, PositionCheck, testing::ValuesIn(PositionRows),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PositionCheck, RefusesABoardThatIsNotOne)
{
    // The default snapshot is the start position, so a single unknown letter at index 20, or a
    // board string that is too short, is the only fault here.
    TPositionSnapshot position;
    position.Board[20] = 'x';
    EXPECT_EQ(FindPositionFault(position), TPositionFault::NotABoard);
    position.Board = "k";
    EXPECT_EQ(FindPositionFault(position), TPositionFault::NotABoard);
}
} // namespace
