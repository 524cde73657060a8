/*
 * Hands out each whole elapsed second once: elapsed 3.7 s with 1 counted returns 2.
 */
#include "board/ClockCatchUp.h"

int TClockCatchUp::SecondsDue(std::chrono::milliseconds elapsed)
{
    const auto passed = std::chrono::duration_cast<std::chrono::seconds>(elapsed);
    if (passed <= m_counted)
        return 0;
    const auto due = passed - m_counted;
    m_counted = passed;
    return static_cast<int>(due.count());
}
