// The time the engine gives one move on a clock.
#include "chess/ClockBudget.h"

#include <gtest/gtest.h>

namespace
{
using std::chrono::milliseconds;

TEST(ClockBudget, SharesTheClockAsBefore)
{
    // A game at 5 s + 0.1 s: a thirtieth of the time left plus half the increment.
    const TMoveBudget budget = BudgetForClock(milliseconds(5000), milliseconds(100), std::nullopt);
    EXPECT_EQ(budget.Time, milliseconds(216));
    EXPECT_FALSE(budget.DepthOneOnly);
    EXPECT_EQ(BudgetForClock(milliseconds(6000), milliseconds(0), 20).Time, milliseconds(300));
}

TEST(ClockBudget, NeverSpendsTheWholeClock)
{
    // The last move before the time control, and an increment larger than what is left.
    EXPECT_EQ(BudgetForClock(milliseconds(5000), milliseconds(0), 1).Time, milliseconds(4750));
    EXPECT_EQ(BudgetForClock(milliseconds(60), milliseconds(1000), 1).Time, milliseconds(30));
    for (int remaining = 0; remaining <= 3000; remaining += 7)
    {
        for (const int increment : {0, 50, 2000})
        {
            for (const int movesToGo : {1, 2, 40})
            {
                const TMoveBudget budget =
                    BudgetForClock(milliseconds(remaining), milliseconds(increment), movesToGo);
                if (budget.DepthOneOnly)
                    continue;
                EXPECT_GE(budget.Time.count(), 1);
                EXPECT_LE(budget.Time.count() + 30, remaining)
                    << remaining << " +" << increment << " /" << movesToGo;
            }
        }
    }
}

TEST(ClockBudget, NearlyEmptyClockMeansDepthOneAtOnce)
{
    for (const int remaining : {-100, 0, 1, 20, 39})
        EXPECT_TRUE(BudgetForClock(milliseconds(remaining), milliseconds(0), 1).DepthOneOnly)
            << remaining;
    EXPECT_FALSE(BudgetForClock(milliseconds(40), milliseconds(0), 1).DepthOneOnly);
}
} // namespace
