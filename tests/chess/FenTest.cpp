/*
 * Checks that the FEN reader and writer agree with each other: the start position, the optional
 * fields after the side to move, whitespace handling, and text with one broken field.
 */
#include "chess/Fen.h"

#include <gtest/gtest.h>

TEST(Fen, StartPositionReadsAndWritesBack)
{
    const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const auto position = ParseFen(start);
    ASSERT_TRUE(position);
    // A default TPositionSnapshot is the start position, and the word "startpos" parses to it as
    // well.
    EXPECT_EQ(*position, TPositionSnapshot{});
    EXPECT_EQ(WriteFen(*position), start);
    EXPECT_EQ(ParseFen("startpos"), TPositionSnapshot{});
}

TEST(Fen, FieldsAfterTheSideAreOptionalAndRoundTrip)
{
    // Leading, trailing and repeated spaces are accepted, and the writer puts back single spaces.
    const auto position = ParseFen("  4k3/8/8/3pP3/8/8/8/4K3   w - d6 3 41 ");
    ASSERT_TRUE(position);
    EXPECT_EQ(position->EnPassant, Square::D6);
    EXPECT_EQ(position->HalfMoveClock, 3);
    EXPECT_EQ(position->MoveNumber, 41);
    EXPECT_EQ(WriteFen(*position), "4k3/8/8/3pP3/8/8/8/4K3 w - d6 3 41");

    // Only the board and the side are required; missing castling reads as the empty set.
    const auto short_ = ParseFen("4k3/8/8/8/8/8/8/4K3 b");
    ASSERT_TRUE(short_);
    EXPECT_FALSE(short_->WhiteToMove);
    EXPECT_EQ(short_->Castling, 0);
}

TEST(Fen, MalformedTextIsRefused)
{
    // Each string breaks one rule: seven ranks, a 9 overfilling a rank, an unknown letter, nine
    // squares in a rank, side 'x', a repeated castling letter, en passant on the fourth rank, e3
    // with White to move, a negative clock, move number 0 and a trailing field.
    for (const char* bad : {"", "x", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w",
                            "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w",
                            "rnbqkbnr/ppppXppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
                            "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPP/RNBQKBNR w",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KK",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - -1 1",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 0",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1 extra"})
        EXPECT_FALSE(ParseFen(bad)) << bad;
}
