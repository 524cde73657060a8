#pragma once

#include "chess/PositionSnapshot.h"

#include <optional>
#include <string>
#include <vector>

// The sub-commands of zorv-engine. Each receives the arguments after its own name and returns
// the process exit status: 0 done, 1 refused (a move the board would not make), 2 bad arguments.
using TCommandArgs = std::vector<std::string>;

// Joins the arguments (a FEN may arrive split at its blanks), parses them and refuses a position
// no game can reach; on failure prints a message to standard error and answers nothing.
std::optional<TPositionSnapshot> PositionFromArgs(const TCommandArgs& args);

int RunFen(const TCommandArgs& args);
int RunLegal(const TCommandArgs& args);
int RunPlay(const TCommandArgs& args);
int RunPerft(const TCommandArgs& args);
int RunSearch(const TCommandArgs& args);
int RunEval(const TCommandArgs& args);
int RunBench(const TCommandArgs& args);
int RunUci(const TCommandArgs& args);
int RunStopLatency(const TCommandArgs& args);
