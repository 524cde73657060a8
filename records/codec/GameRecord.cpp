/*
 * Converts game records between their plain text and move lists with clock times, and decides
 * whether a record file can be loaded. CheckRecordFile is the whole path. It tests the raw bytes
 * for size and emptiness, unscrambles and trims them, and parses the text with ParseRecordText
 * into a TGameRecord. It then replays that record on a scratch game of its own, so a failure at
 * any step leaves the caller's game untouched.
 */
#include "records/codec/GameRecord.h"

#include "chess/ChessGame.h"
#include "records/codec/RecordScrambler.h"

namespace
{
bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

// Two digits below 60 at the start of the text.
std::optional<int> SixtyPart(std::string_view text)
{
    // The first digit must be 0 to 5, so "59" passes and "60" fails.
    if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[0] > '5')
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// The move a listing line starts with: number, ". ", square, "-", square, blank.
std::optional<TCoordinateMove> MoveOfLine(std::string_view line)
{
    std::size_t digits = 0;
    while (digits < line.size() && IsDigit(line[digits]))
        ++digits;
    if (digits == 0)
        return std::nullopt;
    const std::string_view rest = line.substr(digits);
    // After the number, the rest must read like ". E2-E4 ": dot and blank, a square, a hyphen at
    // 4, a square, and a blank at 7. Anything after that is ignored, and square letters may be of
    // either case.
    if (rest.size() < 8 || !rest.starts_with(". ") || rest[4] != '-' || rest[7] != ' ')
        return std::nullopt;
    const Square from = SquareFromName(rest.substr(2, 2));
    const Square to = SquareFromName(rest.substr(5, 2));
    if (from == Square::None || to == Square::None)
        return std::nullopt;
    return TCoordinateMove{from, to};
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (true)
    {
        // The result always holds at least one line, and a text ending in a line break gives an
        // empty last line. A trailing CR is dropped so CR LF and LF lines read alike.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

bool ReplayPass(TChessGame& game, const TGameRecord& record)
{
    for (const TCoordinateMove& move : record.Moves)
    {
        // The third argument asks for replay mode. The first refused move ends the pass, and the
        // moves before it stay played.
        if (!game.PlayMove(move.From, move.To, true))
            return false;
    }
    return true;
}
} // namespace

std::string PlainRecordText(const std::vector<std::string>& listing, std::string_view whiteClock,
                            std::string_view blackClock)
{
    std::string text;
    for (const std::string& line : listing)
        text += line + "\r\n";
    text.append(whiteClock).append("\r\n");
    text.append(blackClock).append("\r\n");
    // Trimming drops the CR LF after the last clock, so the text ends with the black clock.
    return std::string(TrimRecordText(text));
}

std::optional<std::chrono::seconds> ParseClockText(std::string_view text)
{
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    // This allows 1 to 9 hour digits, then exactly ":MM:SS". For example, "1:02:03" has 1 digit,
    // size 7 and colons at 1 and 4, giving 3600 + 120 + 3 = 3723 seconds. Nine digits keep the
    // product within long long.
    if (digits == 0 || digits > 9 || text.size() != digits + 6 || text[digits] != ':' ||
        text[digits + 3] != ':')
        return std::nullopt;
    const auto minutes = SixtyPart(text.substr(digits + 1));
    const auto seconds = SixtyPart(text.substr(digits + 4));
    if (!minutes || !seconds)
        return std::nullopt;
    long long hours = 0;
    for (const char digit : text.substr(0, digits))
        hours = hours * 10 + (digit - '0');
    return std::chrono::seconds{hours * 3600 + *minutes * 60 + *seconds};
}

std::optional<TGameRecord> ParseRecordText(std::string_view plain)
{
    const std::vector<std::string_view> lines = SplitLines(plain);
    // The last two lines are the clocks, so a record without moves is just those two lines.
    if (lines.size() < 2)
        return std::nullopt;
    TGameRecord record;
    const auto white = ParseClockText(lines[lines.size() - 2]);
    const auto black = ParseClockText(lines.back());
    if (!white || !black)
        return std::nullopt;
    record.WhiteTime = *white;
    record.BlackTime = *black;
    record.Moves.reserve(lines.size() - 2);
    // Every line before the clocks must be a move line; a single blank or stray line rejects the
    // whole text.
    for (std::size_t i = 0; i + 2 < lines.size(); ++i)
    {
        const auto move = MoveOfLine(lines[i]);
        if (!move)
            return std::nullopt;
        record.Moves.push_back(*move);
    }
    return record;
}

bool ReplayRecord(TChessGame& game, const TGameRecord& record)
{
    // The second pass runs only when the first fails, and it starts on the position the first pass
    // left.
    return ReplayPass(game, record) || ReplayPass(game, record);
}

TRecordCheck CheckRecordFile(std::string_view fileBytes, std::string_view programName)
{
    // The size test comes before any work; a file of exactly MaxRecordFileBytes still passes.
    if (fileBytes.size() > MaxRecordFileBytes)
        return {TRecordVerdict::TooLarge, {}};
    if (TrimRecordText(fileBytes).empty())
        return {TRecordVerdict::Empty, {}};
    const std::string plain = UnscrambleRecordText(fileBytes, programName);
    const std::string_view trimmed = TrimRecordText(plain);
    if (trimmed.empty())
        return {TRecordVerdict::Empty, {}};
    auto record = ParseRecordText(trimmed);
    if (!record)
        return {TRecordVerdict::NotARecord, {}};
    // The replay uses a game of its own, so a refused move never touches the game on the board.
    TChessGame scratch;
    scratch.NewGame();
    if (!ReplayRecord(scratch, *record))
        return {TRecordVerdict::MoveRefused, {}};
    return {TRecordVerdict::Loadable, std::move(*record)};
}

std::string_view RecordVerdictText(TRecordVerdict verdict)
{
    switch (verdict)
    {
    case TRecordVerdict::Loadable:
        return "loadable";
    case TRecordVerdict::Empty:
        return "empty record";
    case TRecordVerdict::TooLarge:
        return "file larger than 1 MiB";
    case TRecordVerdict::NotARecord:
        return "not a game record";
    case TRecordVerdict::MoveRefused:
        return "a move is refused";
    }
    // Reached only for a value outside the enumerators.
    return "unknown";
}
