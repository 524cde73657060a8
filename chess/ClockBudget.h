#pragma once

#include <chrono>
#include <optional>

// How long the engine may think on one move when it plays on a clock: its share of the time left,
// never so much that the time spent around the search (reading the command, stopping, answering)
// could run the clock out.
struct TMoveBudget
{
    std::chrono::milliseconds Time{0};
    // The clock is nearly empty: search to depth 1 and answer at once.
    bool DepthOneOnly = false;
};

// remaining and increment are the mover's; without movesToGo the clock is shared as though 30
// moves were left to make.
TMoveBudget BudgetForClock(std::chrono::milliseconds remaining, std::chrono::milliseconds increment,
                           std::optional<int> movesToGo);
