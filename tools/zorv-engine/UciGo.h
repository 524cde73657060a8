#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The words of a UCI "go" command, read the way GUIs expect: unknown words are passed over, a
// keyword without a usable number is ignored, numbers are read as 64-bit values, clamped to what
// makes sense and cut at a decimal point.
struct TGoRequest
{
    std::optional<int> Depth;
    std::optional<std::chrono::milliseconds> MoveTime;
    // Index 0 White, 1 Black.
    std::optional<std::chrono::milliseconds> Time[2];
    std::chrono::milliseconds Increment[2]{};
    std::optional<int> MovesToGo;
    bool Infinite = false;
    // "go perft": counts instead of searching; the depth is what followed, 0 when nothing usable.
    bool Perft = false;
    std::int64_t PerftDepth = 0;
    std::vector<std::string> SearchMoves;
};

TGoRequest ParseGo(const std::vector<std::string>& words);
