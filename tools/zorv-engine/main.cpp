// zorv-engine: the command-line client of the chess core, for tests, tools and match play.
#include "tools/zorv-engine/Commands.h"

#include <functional>
#include <iostream>
#include <string_view>

namespace
{
// Name is matched against the first argument. Usage is printed after "zorv-engine ". Run receives
// the remaining arguments, and its return value becomes the exit status.
struct TCommand
{
    std::string_view Name;
    std::string_view Usage;
    std::function<int(const TCommandArgs&)> Run;
};

// The order here is the order of the usage listing. Lookup takes the first entry whose name
// matches.
const TCommand Commands[] = {
    {"fen", "fen FEN...             reads a position and prints it back in normal form", RunFen},
    {"legal", "legal FEN...           the legal moves of the side to move, sorted", RunLegal},
    {"play", "play [--fen FEN] [--setup] MOVE...  plays a game, prints listing and status",
     RunPlay},
    {"perft", "perft D FEN...         counts the leaves of the engine's move tree", RunPerft},
    {"search", "search D FEN...        searches to depth D and prints each iteration", RunSearch},
    {"eval", "eval FEN...            the engine's evaluation for the side to move", RunEval},
    {"bench",
     "bench [D|--middlegame] searches the benchmark positions (depth 6) or two middlegames "
     "(depth 8)",
     RunBench},
    {"uci", "uci                    speaks the UCI protocol on standard input and output", RunUci},
    {"record",
     "record [--name N] encode|decode|write [--clocks W B] FILE MOVE...|read FILE\n"
     "                                     scrambles, writes and reads game records as the "
     "window does",
     RunRecord},
    {"stoplatency", "stoplatency [N]        measures N stops of deep searches (200)",
     RunStopLatency},
};

// Returns 2 so callers can pass it on as the exit status for a wrong command line.
int PrintUsage(std::ostream& out)
{
    out << "usage: zorv-engine COMMAND [ARGUMENTS...]\n";
    for (const TCommand& command : Commands)
        out << "  zorv-engine " << command.Usage << '\n';
    out << "FEN positions may be given as several arguments; \"startpos\" is the start position.\n";
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    // With no command at all, usage goes to standard error and the exit status is 2.
    if (argc < 2)
        return PrintUsage(std::cerr);
    const std::string_view name = argv[1];
    // Asking for help is not an error: usage goes to standard output and the exit status is 0.
    if (name == "help" || name == "--help" || name == "-h")
    {
        PrintUsage(std::cout);
        return 0;
    }
    for (const TCommand& command : Commands)
    {
        if (command.Name == name)
            return command.Run(TCommandArgs(argv + 2, argv + argc));
    }
    // Unknown names are reported, followed by the usage and exit status 2.
    std::cerr << "zorv-engine: unknown command \"" << name << "\"\n";
    return PrintUsage(std::cerr);
}
