// libFuzzer target of the game-record loader. Each input is read twice: as a record file, down
// the loader's whole path (size, unscrambling, form, replay on a game of its own), and as the
// plain text of a record, which must come back from scrambling and unscrambling and then goes
// down the same path as the file the window would write from it.
#include "chess/ChessGame.h"
#include "records/codec/GameRecord.h"
#include "records/codec/RecordScrambler.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view ProgramName = "ZorvChess";

// A record the check passes replays on any new game.
void CheckFile(std::string_view file)
{
    const TRecordCheck check = CheckRecordFile(file, ProgramName);
    if (check.Verdict != TRecordVerdict::Loadable)
        return;
    TChessGame game;
    game.NewGame();
    if (!ReplayRecord(game, check.Record))
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckFile(input);

    const std::string scrambled = ScrambleRecordText(input, ProgramName);
    if (UnscrambleRecordText(scrambled, ProgramName) != TrimRecordText(input))
        __builtin_trap();
    CheckFile(scrambled + "\r\n");
    return 0;
}
