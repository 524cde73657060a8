#include "chess/Square.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace
{
struct TMoveTextRow
{
    const char* Text;
    std::optional<std::pair<Square, Square>> Squares;
};

const TMoveTextRow MoveTextRows[] = {
    {"e2e4", std::pair{Square::E2, Square::E4}},
    {"E2E4", std::pair{Square::E2, Square::E4}},
    {"a8h1", std::pair{Square::A8, Square::H1}},
    {"e2e9", std::nullopt},
    {"i2e4", std::nullopt},
    {"e2e", std::nullopt},
    {"e2e4e", std::nullopt},
    {"", std::nullopt},
};

TEST(MoveFromText, ReadsTwoSquareNamesAndNothingElse)
{
    for (const TMoveTextRow& row : MoveTextRows)
    {
        const auto move = MoveFromText(row.Text);
        ASSERT_EQ(move.has_value(), row.Squares.has_value()) << row.Text;
        if (move)
        {
            EXPECT_EQ(move->From, row.Squares->first) << row.Text;
            EXPECT_EQ(move->To, row.Squares->second) << row.Text;
        }
    }
}
} // namespace
