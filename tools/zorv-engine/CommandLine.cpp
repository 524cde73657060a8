/*
 * Turns command arguments into a checked position and prints it back as FEN. Unparsable text or a
 * position no game can reach is reported on stderr, and RunFen then exits with 2.
 */
#include "chess/Fen.h"
#include "chess/PositionCheck.h"
#include "tools/zorv-engine/Commands.h"

#include <iostream>

std::optional<TPositionSnapshot> PositionFromArgs(const TCommandArgs& args)
{
    // Arguments are joined with single spaces, so a FEN that the shell split into fields parses as
    // one string.
    std::string text;
    for (const std::string& arg : args)
        text += (text.empty() ? "" : " ") + arg;
    auto position = ParseFen(text);
    if (!position)
    {
        std::cerr << "zorv-engine: not a valid FEN position: \"" << text << "\"\n";
        return std::nullopt;
    }
    if (const TPositionFault fault = FindPositionFault(*position); fault != TPositionFault::None)
    {
        std::cerr << "zorv-engine: no game can reach this position: " << PositionFaultText(fault)
                  << '\n';
        return std::nullopt;
    }
    return position;
}

int RunFen(const TCommandArgs& args)
{
    const auto position = PositionFromArgs(args);
    if (!position)
        return 2;
    std::cout << WriteFen(*position) << '\n';
    return 0;
}
