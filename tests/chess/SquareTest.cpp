/*
 * Checks MoveFromText against a table of texts: two square names and an optional lower-case
 * promotion letter give a move, and any other text gives no value.
 */
#include "chess/Square.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace
{
struct TMoveTextRow
{
    const char* Text;
    std::optional<TCoordinateMove> Move;
};

// Upper-case square names are accepted, but the promotion letter must be lower case, and any extra
// character after the move is refused.
const TMoveTextRow MoveTextRows[] = {
    {"e2e4", TCoordinateMove{Square::E2, Square::E4}},
    {"E2E4", TCoordinateMove{Square::E2, Square::E4}},
    {"a8h1", TCoordinateMove{Square::A8, Square::H1}},
    {"a7a8n", TCoordinateMove{Square::A7, Square::A8, 'n'}},
    {"h2h1q", TCoordinateMove{Square::H2, Square::H1, 'q'}},
    {"e2e9", std::nullopt},
    {"i2e4", std::nullopt},
    {"e2e", std::nullopt},
    {"e2e4e", std::nullopt},
    {"a7a8N", std::nullopt},
    {"a7a8qq", std::nullopt},
    {"", std::nullopt},
};

TEST(MoveFromText, ReadsTwoSquareNamesAndAPromotionLetter)
{
    for (const TMoveTextRow& row : MoveTextRows)
    {
        const auto move = MoveFromText(row.Text);
        // The ASSERT stops at the first row whose presence differs, before row.Move could be read
        // while it holds no value.
        ASSERT_EQ(move.has_value(), row.Move.has_value()) << row.Text;
        if (move)
        {
            EXPECT_EQ(move->From, row.Move->From) << row.Text;
            EXPECT_EQ(move->To, row.Move->To) << row.Text;
            EXPECT_EQ(move->Promotion, row.Move->Promotion) << row.Text;
        }
    }
}
} // namespace
