#include "chess/ClockBudget.h"

#include <algorithm>

namespace
{
using std::chrono::milliseconds;

constexpr int AssumedMovesToGo = 30;
// Kept back from the time left: at least this much, more on a long clock.
constexpr milliseconds MinimumReserve{30};
constexpr int ReserveDivisor = 20;
// Less usable time than this is not worth a deeper search than depth 1.
constexpr milliseconds MinimumThinkingTime{10};
} // namespace

TMoveBudget BudgetForClock(milliseconds remaining, milliseconds increment,
                           std::optional<int> movesToGo)
{
    remaining = std::max(remaining, milliseconds{0});
    increment = std::max(increment, milliseconds{0});
    const milliseconds reserve = std::max(MinimumReserve, remaining / ReserveDivisor);
    const milliseconds usable = remaining - reserve;
    if (usable < MinimumThinkingTime)
        return {milliseconds{0}, true};
    const int moves = std::max(movesToGo.value_or(AssumedMovesToGo), 1);
    const milliseconds share = remaining / moves + increment / 2;
    return {std::clamp(share, milliseconds{1}, usable), false};
}
