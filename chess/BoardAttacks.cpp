/*
 * Searches outward from the target's square instead of from every piece, so each attacker kind is
 * tested only where it could stand and the first match wins.
 */
#include "chess/BoardAttacks.h"

#include <algorithm>

namespace
{
constexpr int KnightJumps[8][2] = {{-2, -1}, {+2, -1}, {-2, +1}, {+2, +1},
                                   {-1, -2}, {+1, -2}, {-1, +2}, {+1, +2}};

// The attacker's letter of a kind ('p', 'n', ...) in the colour that attacks.
char AttackerLetter(char kind, bool whiteAttacks)
{
    // Upper and lower case letters are 32 apart: 'n' (110) becomes 'N' (78) when White attacks.
    return whiteAttacks ? static_cast<char>(kind - 32) : kind;
}
} // namespace

Square FindAttacker(const std::array<char, 66>& cells, char target)
{
    const auto found = std::find(cells.begin() + 1, cells.begin() + 65, target);
    // Only cells 1 to 64 are searched, so cell 0 and cell 65 can never be found as the target.
    if (found == cells.begin() + 65)
        return Square::None;
    const Square at = static_cast<Square>(found - cells.begin());
    // A lowercase target is black, so White attacks it: target 'k' looks for 'P', 'N', 'B', 'R',
    // 'Q' and 'K'.
    const bool whiteAttacks = target >= 'a';
    auto holds = [&](Square s, char kind)
    { return s != Square::None && cells[SquareIndex(s)] == AttackerLetter(kind, whiteAttacks); };

    // A white attacking pawn stands one rank step of -1 from the target, a black one +1.
    const int pawnRankStep = whiteAttacks ? -1 : +1;
    for (const int fileStep : {-1, +1})
    {
        const Square s = Step(at, fileStep, pawnRankStep);
        if (holds(s, 'p'))
            return s;
    }
    for (const auto& jump : KnightJumps)
    {
        const Square s = Step(at, jump[0], jump[1]);
        if (holds(s, 'n'))
            return s;
    }
    auto walk = [&](const int(&direction)[2], char slider)
    {
        for (int k = 1; k <= 7; ++k)
        {
            const Square s = Step(at, k * direction[0], k * direction[1]);
            if (s == Square::None)
                break;
            // A king counts only next to the target (k == 1); a queen counts on both diagonal and
            // straight rays.
            if (holds(s, slider) || holds(s, 'q') || (k == 1 && holds(s, 'k')))
                return s;
            // Any other piece blocks the ray, so nothing farther along it is tested.
            if (cells[SquareIndex(s)] != ' ')
                break;
        }
        return Square::None;
    };
    for (const auto& direction : Diagonals)
    {
        if (const Square s = walk(direction, 'b'); s != Square::None)
            return s;
    }
    for (const auto& direction : RanksThenFiles)
    {
        if (const Square s = walk(direction, 'r'); s != Square::None)
            return s;
    }
    return Square::None;
}
