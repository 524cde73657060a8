/*
 * Reads the words that follow a UCI "go" into a TGoRequest in a single pass. "infinite" and
 * "perft" set flags, and "searchmoves" gathers words up to the next keyword. Any other keyword
 * takes the following word as its value only if ReadNumber accepts it. Times and counts are
 * clamped by Milliseconds and Bounded, so out-of-range input still yields usable values.
 */
#include "tools/zorv-engine/UciGo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace
{
using std::chrono::milliseconds;

// Beyond any clock a game is played on (about 115 days); keeps deadlines far from overflow.
constexpr std::int64_t MaxMilliseconds = 10'000'000'000;
constexpr int MaxDepth = 1000;     // the engine clamps further to its levels
constexpr int MaxMovesToGo = 1000; // more moves than any game lasts

constexpr std::array<std::string_view, 13> Keywords = {
    "searchmoves", "ponder", "wtime", "btime",    "winc",     "binc",  "movestogo",
    "depth",       "nodes",  "mate",  "movetime", "infinite", "perft",
};

// Linear search over the thirteen words; it decides both where a searchmoves list ends and whether
// a word may take a number.
bool IsKeyword(std::string_view word)
{
    return std::find(Keywords.begin(), Keywords.end(), word) != Keywords.end();
}

// An integer with an optional sign and fraction ("5099.91" reads 5099); a value beyond 64 bits
// reads as the nearest one that fits.
std::optional<std::int64_t> ReadNumber(std::string_view text)
{
    // A leading '+' is dropped first because from_chars accepts only '-'. Both "+5" and "5" read
    // 5.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // Empty text or text with no digits, such as "-", lands here.
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    // The error case still needs at least one digit, so front() has a character to test.
    // "99999999999999999999" reads as the int64 maximum.
    if (error == std::errc::result_out_of_range)
        value = text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                    : std::numeric_limits<std::int64_t>::max();
    std::string_view fraction(next, static_cast<std::size_t>(end - next));
    if (!fraction.empty() && fraction.front() == '.')
        fraction.remove_prefix(1);
    // Only digits may follow the optional point. "12abc" is refused, while "12." and "12.5" both
    // read 12.
    if (!std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return value;
}

milliseconds Milliseconds(std::int64_t value)
{
    // A negative time reads as 0; "wtime -300" gives zero milliseconds.
    return milliseconds{std::clamp<std::int64_t>(value, 0, MaxMilliseconds)};
}

int Bounded(std::int64_t value, int lowest, int highest)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, lowest, highest));
}
} // namespace

TGoRequest ParseGo(const std::vector<std::string>& words)
{
    TGoRequest go;
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        const std::string& word = words[i];
        if (word == "infinite")
            go.Infinite = true;
        else if (word == "perft")
            go.Perft = true;
        else if (word == "searchmoves")
        {
            // Each word that is not a keyword is taken as a move, and i stops on the last one. For
            // "searchmoves e2e4 d2d4 depth 3" the list is e2e4 and d2d4, and the loop's ++i lands
            // on "depth".
            for (; i + 1 < words.size() && !IsKeyword(words[i + 1]); ++i)
                go.SearchMoves.push_back(words[i + 1]);
            continue;
        }
        const std::optional<std::int64_t> value =
            i + 1 < words.size() ? ReadNumber(words[i + 1]) : std::nullopt;
        // A keyword without a number leaves the next word for the loop to look at. In "wtime btime
        // 100" the word "btime" is then read with its own 100. A number after a word that is not a
        // keyword is not consumed either.
        if (!value || !IsKeyword(word))
            continue;
        // Steps over the number just read. After "infinite" the number is dropped without effect.
        ++i;
        if (word == "depth")
            go.Depth = Bounded(*value, 1, MaxDepth);
        else if (word == "movetime")
            go.MoveTime = Milliseconds(*value);
        else if (word == "wtime" || word == "btime")
            go.Time[word == "btime"] = Milliseconds(*value);
        else if (word == "winc" || word == "binc")
            go.Increment[word == "binc"] = Milliseconds(*value);
        else if (word == "movestogo")
            go.MovesToGo = Bounded(*value, 1, MaxMovesToGo);
        else if (word == "perft")
            go.PerftDepth = *value;
    }
    return go;
}
