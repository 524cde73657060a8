// zorv-engine stoplatency: how long StopThinking takes while the engine searches deep in busy
// middlegames. A benchmark that prints figures; nothing here passes or fails.
#include "chess/CallQueue.h"
#include "chess/ChessGame.h"
#include "chess/Fen.h"
#include "tools/zorv-engine/Commands.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

int RunStopLatency(const TCommandArgs& args)
{
    int stops = 200;
    // atoi returns 0 for text that is not a number, so "abc" is refused like "0" or "-3"; with no
    // argument 200 stops are made.
    if (!args.empty() && (stops = std::atoi(args[0].c_str())) <= 0)
    {
        std::cerr << "zorv-engine: stoplatency takes a positive number of stops\n";
        return 2;
    }
    static const char* const Middlegames[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1BBPPP/R2QK2R w KQ - 0 9",
        "r2q1rk1/1b1nbppp/p2ppn2/1p6/3NP3/1BN1BP2/PPPQ2PP/2KR3R b - - 0 12",
        "2rq1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PN1PN2/PB1QBPPP/2RR2K1 w - - 0 13",
    };

    TCallQueue owner;
    TChessGame game;
    game.AttachEngine(owner);
    game.SetSearchDepth(8);
    // A fixed seed gives the same 5..60 ms waits in every run.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> searchTime(5, 60);
    std::vector<double> latencies;
    for (int i = 0; i < stops; ++i)
    {
        // The four positions are taken in turn: stop 5 uses the second.
        game.LoadSnapshot(*ParseFen(Middlegames[i % std::size(Middlegames)]));
        game.GameRunning = true;
        // The computer takes the side to move, so the engine searches during the sleep; the time
        // measured is the StopThinking call alone.
        game.SetComputerPlaysWhite(game.WhiteToMove());
        game.SetComputerPlaysBlack(!game.WhiteToMove());
        std::this_thread::sleep_for(std::chrono::milliseconds(searchTime(random)));
        const auto started = std::chrono::steady_clock::now();
        game.StopThinking();
        latencies.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
        // Both sides go back to the human before the next position is loaded.
        game.SetComputerPlaysWhite(false);
        game.SetComputerPlaysBlack(false);
    }
    std::sort(latencies.begin(), latencies.end());
    // With an even count the upper middle is taken: of 200 values, index 100; at least one stop is
    // always made.
    std::cout << "stoplatency stops " << stops << " median_ms " << latencies[latencies.size() / 2]
              << " worst_ms " << latencies.back() << '\n';
    return 0;
}
