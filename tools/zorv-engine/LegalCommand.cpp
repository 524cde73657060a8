// zorv-engine legal: the moves the board's rules allow the side to move.
#include "chess/ChessGame.h"
#include "tools/zorv-engine/Commands.h"

#include <algorithm>
#include <iostream>

namespace
{
// Files and ranks come back counted from 1, so a square on file 5, rank 4 is named "e4".
std::string CoordinateName(Square square)
{
    return {static_cast<char>('a' + SquareFile(square) - 1),
            static_cast<char>('0' + SquareRank(square))};
}
} // namespace

int RunLegal(const TCommandArgs& args)
{
    const auto position = PositionFromArgs(args);
    if (!position)
        return 2;
    TChessGame game;
    game.LoadSnapshot(*position);
    std::vector<std::string> moves;
    // Every ordered pair of squares 1..64 is put to IsLegalMove, 4096 questions in all; a
    // promotion appears once, without a piece letter.
    for (int from = 1; from <= 64; ++from)
    {
        for (int to = 1; to <= 64; ++to)
        {
            if (game.IsLegalMove(static_cast<Square>(from), static_cast<Square>(to)))
                moves.push_back(CoordinateName(static_cast<Square>(from)) +
                                CoordinateName(static_cast<Square>(to)));
        }
    }
    // Sorted as text so the order does not depend on square numbering; with no legal move an empty
    // line is printed.
    std::sort(moves.begin(), moves.end());
    std::string line;
    for (const std::string& move : moves)
        line += (line.empty() ? "" : " ") + move;
    std::cout << line << '\n';
    return 0;
}
