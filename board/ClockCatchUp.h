#pragma once
// Counts the board clock's seconds on a monotonic clock. A timer's ticks are dropped while the
// GUI thread is blocked (a spoken move blocks it for seconds), so every tick asks how many whole
// seconds have passed since the clock started and counts those not counted yet: none twice, and
// none that has not really passed.
#include <chrono>

class TClockCatchUp
{
public:
    // The whole seconds up to `elapsed` (time since the clock started) not counted yet; they
    // count as counted from now on.
    int SecondsDue(std::chrono::milliseconds elapsed);

private:
    std::chrono::seconds m_counted{0};
};
