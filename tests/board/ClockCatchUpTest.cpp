// The board clock's catch-up: each timer tick counts the whole seconds really passed since the
// last one counted, so a tick dropped while the GUI thread was blocked costs no second.
#include "board/ClockCatchUp.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{
struct TCatchUpRow
{
    const char* Name;
    // Elapsed time at each tick, and the seconds due then.
    std::vector<std::pair<std::chrono::milliseconds, int>> Ticks;
};

class ClockCatchUp : public testing::TestWithParam<TCatchUpRow>
{
};

TEST_P(ClockCatchUp, CountsEachPassedSecondOnce)
{
    TClockCatchUp catchUp;
    for (const auto& [elapsed, due] : GetParam().Ticks)
        EXPECT_EQ(catchUp.SecondsDue(elapsed), due) << elapsed.count() << " ms";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClockCatchUp,
    testing::Values(
        TCatchUpRow{"ticks_on_time", {{1000ms, 1}, {2000ms, 1}, {3001ms, 1}}},
        TCatchUpRow{"early_tick_counts_nothing_yet", {{999ms, 0}, {1000ms, 1}, {1990ms, 0}}},
        TCatchUpRow{"ticks_lost_while_blocked", {{1000ms, 1}, {5400ms, 4}, {6000ms, 1}}},
        TCatchUpRow{"late_ticks_lose_nothing", {{1900ms, 1}, {2100ms, 1}, {3950ms, 1}}},
        TCatchUpRow{"time_running_back_counts_nothing", {{3000ms, 3}, {2000ms, 0}, {3500ms, 0}}}),
    [](const auto& row) { return std::string(row.param.Name); });
} // namespace
