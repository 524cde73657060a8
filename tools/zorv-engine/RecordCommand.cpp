// zorv-engine record: the game-record file from outside, as the game window writes and loads it,
// so saved games can be checked and made without the window.
#include "chess/ChessGame.h"
#include "records/codec/GameRecord.h"
#include "records/codec/RecordScrambler.h"
#include "tools/zorv-engine/Commands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Printed to standard error: the first when LastMove() is below 2 after writing moves, the second
// when the file is missing, the third when writing fails, the fourth when reading or checking
// fails.
constexpr const char* NoGameToSave = "Es gibt keinen Spielverlauf der gesichert werden könnte.";
constexpr const char* NoSavedGame = "Es gibt keinen gespeicherten Spielverlauf.";
constexpr const char* CannotSave = "Spielverlauf kann nicht gesichert werden.";
constexpr const char* CannotLoad = "Spielverlauf konnte nicht geladen werden.";

struct TRecordRequest
{
    // Passed as the key to ScrambleRecordText, UnscrambleRecordText and CheckRecordFile; --name
    // replaces it.
    std::string Name = "ZorvChess";
    std::string Action;
    std::string WhiteClock = "00:00:00";
    std::string BlackClock = "00:00:00";
    std::vector<std::string> Operands;
};

// Options may stand anywhere: the first plain argument is the action and the rest are operands.
// For "write --clocks 00:01:00 00:02:00 g.rec e2e4" the action is write, both clocks are set and
// the operands are g.rec and e2e4. An option lacking its values falls through to the error.
std::optional<TRecordRequest> ParseRequest(const TCommandArgs& args)
{
    TRecordRequest request;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg == "--name" && i + 1 < args.size())
            request.Name = args[++i];
        else if (arg == "--clocks" && i + 2 < args.size())
        {
            request.WhiteClock = args[++i];
            request.BlackClock = args[++i];
        }
        else if (arg.starts_with("--"))
        {
            std::cerr << "zorv-engine: unknown or incomplete option \"" << arg << "\"\n";
            return std::nullopt;
        }
        else if (request.Action.empty())
            request.Action = arg;
        else
            request.Operands.push_back(arg);
    }
    return request;
}

std::string ReadAll(std::istream& in)
{
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Written beside the file and renamed over it when complete, as the window writes its records.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes)
{
    // mkstemp replaces the six X's with unique characters and creates the file beside the target,
    // so the later rename stays on one filesystem and replaces the target in one step.
    std::string temporary = path.string() + ".XXXXXX";
    const int handle = mkstemp(temporary.data());
    if (handle < 0)
        return false;
    // A new file gets the usual permissions, not the temporary file's private ones.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(handle, 0666 & ~mask);
    // Once fdopen succeeds, fclose closes the descriptor; if fdopen fails, close is called on it
    // directly.
    FILE* file = fdopen(handle, "wb");
    // fsync puts the bytes on disk before the name points at them.
    const bool written = file != nullptr &&
                         std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(handle) == 0;
    const bool closed = file != nullptr ? std::fclose(file) == 0 : close(handle) == 0;
    std::error_code error;
    if (written && closed)
        std::filesystem::rename(temporary, path, error);
    // On any failure the temporary file is removed and whatever was at path is left as it was.
    if (!written || !closed || error)
    {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// Operands[0] is the file and the rest are moves; all are parsed before any is played from the
// start position, and a refused move is named by its operand, one past its index in moves.
int Write(const TRecordRequest& request)
{
    if (request.Operands.empty())
    {
        std::cerr << "zorv-engine: record write needs a file\n";
        return 2;
    }
    std::vector<TCoordinateMove> moves;
    for (std::size_t i = 1; i < request.Operands.size(); ++i)
    {
        const auto move = MoveFromText(request.Operands[i]);
        if (!move)
        {
            std::cerr << "zorv-engine: not a move: \"" << request.Operands[i] << "\"\n";
            return 2;
        }
        moves.push_back(*move);
    }
    TChessGame game;
    game.NewGame();
    for (std::size_t i = 0; i < moves.size(); ++i)
    {
        game.PromotionPiece = moves[i].Promotion != 0 ? moves[i].Promotion : 'q';
        if (!game.PlayMove(moves[i].From, moves[i].To, false))
        {
            std::cerr << "refused " << request.Operands[i + 1] << '\n';
            return 1;
        }
    }
    if (game.LastMove() < 2)
    {
        std::cerr << NoGameToSave << '\n';
        return 2;
    }
    std::vector<std::string> listing;
    game.GameListing(listing);
    const std::string plain = PlainRecordText(listing, request.WhiteClock, request.BlackClock);
    // The scrambled text is written with a CRLF appended, as encode prints it.
    if (!WriteFileAtomically(request.Operands[0], ScrambleRecordText(plain, request.Name) + "\r\n"))
    {
        std::cerr << CannotSave << '\n';
        return 2;
    }
    return 0;
}

int Read(const TRecordRequest& request)
{
    if (request.Operands.size() != 1)
    {
        std::cerr << "zorv-engine: record read needs one file\n";
        return 2;
    }
    const std::filesystem::path path = request.Operands[0];
    std::error_code error;
    if (!std::filesystem::exists(path, error))
    {
        std::cerr << NoSavedGame << "\nfile not found\n";
        return 2;
    }
    std::ifstream file;
    // A directory or other non-regular file leaves the stream closed and is reported as
    // unreadable.
    if (std::filesystem::is_regular_file(path, error))
        file.open(path, std::ios::binary);
    // One byte past MaxRecordFileBytes, so a file over the limit reads as longer than it and can
    // be told from one exactly at it; nothing beyond that is read.
    std::string bytes(MaxRecordFileBytes + 1, '\0');
    if (file.is_open())
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets eofbit and failbit but not badbit, so it passes; gcount
    // then gives the bytes actually read.
    if (!file.is_open() || file.bad())
    {
        std::cerr << CannotLoad << "\nfile cannot be read\n";
        return 2;
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));

    const TRecordCheck check = CheckRecordFile(bytes, request.Name);
    if (check.Verdict != TRecordVerdict::Loadable)
    {
        // An Empty verdict prints only its own text; every other verdict is preceded by
        // CannotLoad.
        if (check.Verdict != TRecordVerdict::Empty)
            std::cerr << CannotLoad << '\n';
        std::cerr << RecordVerdictText(check.Verdict) << '\n';
        return 2;
    }
    TChessGame game;
    game.NewGame();
    ReplayRecord(game, check.Record);
    std::vector<std::string> listing;
    game.GameListing(listing);
    for (const std::string& line : listing)
        std::cout << line << '\n';
    std::cout << "clocks " << TChessGame::ClockText(check.Record.WhiteTime) << ' '
              << TChessGame::ClockText(check.Record.BlackTime) << '\n';
    std::cout << "to-move " << (game.WhiteToMove() ? "weiß" : "schwarz") << '\n';
    return 0;
}
} // namespace

int RunRecord(const TCommandArgs& args)
{
    const auto request = ParseRequest(args);
    if (!request)
        return 2;
    // encode and decode take no operands and work from standard input to standard output; with
    // operands they fall through to the usage message.
    if (request->Action == "encode" && request->Operands.empty())
    {
        std::cout << ScrambleRecordText(ReadAll(std::cin), request->Name) << "\r\n";
        return 0;
    }
    if (request->Action == "decode" && request->Operands.empty())
    {
        std::cout << UnscrambleRecordText(ReadAll(std::cin), request->Name);
        return 0;
    }
    if (request->Action == "write")
        return Write(*request);
    if (request->Action == "read")
        return Read(*request);
    std::cerr << "zorv-engine: record needs encode, decode, write FILE MOVE... or read FILE\n";
    return 2;
}
