#pragma once

#include "chess/Square.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TChessGame;

// The game of the day as its record file keeps it: the plain text is the game's listing lines
// and the two clock texts, CR LF after each, trimmed, in UTF-8; the file holds that text
// scrambled on one line. Nothing here touches files, so the loader's whole check runs anywhere.

struct TGameRecord
{
    std::vector<TCoordinateMove> Moves;
    std::chrono::seconds WhiteTime{0};
    std::chrono::seconds BlackTime{0};
};

// A larger file is no record of ours; a reader needs no more than this plus one byte to know.
constexpr std::size_t MaxRecordFileBytes = 1024 * 1024;

// The plain text of a record: every line followed by CR LF, the whole trimmed.
std::string PlainRecordText(const std::vector<std::string>& listing, std::string_view whiteClock,
                            std::string_view blackClock);

// "H:MM:SS" with any number of hour digits up to nine, minutes and seconds below 60.
std::optional<std::chrono::seconds> ParseClockText(std::string_view text);

// The moves and clocks of a plain record, or nothing unless it is well formed: it ends with the
// two clock texts, and every line before them starts with a move number, ". ", the from-square,
// "-", the to-square and a blank. Lines end in CR LF or LF.
std::optional<TGameRecord> ParseRecordText(std::string_view plain);

// Plays the moves in replay mode from the game's position, in at most two passes: when the game
// refuses a move, a second pass starts again from the first move on the position reached (the
// moves already made stay). True when a pass played every move.
bool ReplayRecord(TChessGame& game, const TGameRecord& record);

enum class TRecordVerdict : std::uint8_t
{
    Loadable,
    // Empty, or unscrambles to nothing: there is nothing to load and nothing to say.
    Empty,
    TooLarge,
    NotARecord,
    MoveRefused,
};

struct TRecordCheck
{
    TRecordVerdict Verdict = TRecordVerdict::Empty;
    TGameRecord Record;
};

// Everything a load decides before it touches the game on the board: the size, the unscrambled
// text, its form, and a replay on a new game of its own.
TRecordCheck CheckRecordFile(std::string_view fileBytes, std::string_view programName);

// Why a record was not loaded, in a few English words for tools.
std::string_view RecordVerdictText(TRecordVerdict verdict);
