// zorv-engine play: a game played through the board's own PlayMove, as the game window plays it,
// printed as its listing, its status and what the last move raised.
#include "chess/ChessGame.h"
#include "chess/Fen.h"
#include "tools/zorv-engine/Commands.h"

#include <iostream>

namespace
{
// Start is set only by --fen and Setup only by --setup; RunPlay enters setup before it loads the
// position.
struct TPlayRequest
{
    std::optional<TPositionSnapshot> Start;
    bool Setup = false;
    // Moves like "e2e4" or "a7a8n" (a pawn promoting to a knight), "undo", "finish-white",
    // "finish-black".
    std::vector<std::string> Items;
};

// Keeps the clips the last item asked for.
class TClipRecorder : public TChessView
{
public:
    std::vector<std::string> Clips;
    // Names pile up in call order; RunPlay clears them before each item, so only the last item's
    // clips are printed.
    void SpeakClip(const std::string& name) override { Clips.push_back(name); }
};

// Options come first; the first argument not starting with "--" ends them, and it and all after it
// are items. "--fen" takes exactly one following argument, so a FEN must arrive as one quoted
// argument, and a trailing "--fen" with nothing after it is reported as unknown. Every item is
// checked before any is played, so a mistyped move gives exit 2 and no game output.
std::optional<TPlayRequest> ParseRequest(const TCommandArgs& args)
{
    TPlayRequest request;
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i)
    {
        if (args[i] == "--setup")
        {
            request.Setup = true;
        }
        else if (args[i] == "--fen" && i + 1 < args.size())
        {
            request.Start = PositionFromArgs({args[++i]});
            if (!request.Start)
                return std::nullopt;
        }
        else
        {
            std::cerr << "zorv-engine: unknown option \"" << args[i] << "\"\n";
            return std::nullopt;
        }
    }
    for (; i < args.size(); ++i)
    {
        const std::string& item = args[i];
        if (item != "undo" && item != "finish-white" && item != "finish-black" &&
            !MoveFromText(item))
        {
            std::cerr << "zorv-engine: not a move: \"" << item << "\"\n";
            return std::nullopt;
        }
        request.Items.push_back(item);
    }
    return request;
}

// Names every event the game raises, as the game window listens to all of them but OnDraw.
void NameEvents(TChessGame& game, std::vector<std::string>& events)
{
    // Each handler ignores its arguments and appends its name; the vector is captured by
    // reference, so the caller can clear it between items.
    auto name = [&events](const char* text) { events.emplace_back(text); };
    game.OnCapture = [name](Square, Square, char) { name("OnCapture"); };
    game.OnPromotion = [name](Square, Square, char&) { name("OnPromotion"); };
    game.OnCastle = [name](Square, Square) { name("OnCastle"); };
    game.OnCheck = [name](Square, Square) { name("OnCheck"); };
    game.OnMate = [name](Square, Square) { name("OnMate"); };
    game.OnStaleMate = [name](Square, Square) { name("OnStaleMate"); };
    game.OnNoMatingMaterial = [name] { name("OnNoMatingMaterial"); };
    game.OnThreefoldPosition = [name] { name("OnThreefoldPosition"); };
    game.OnPaint = [name] { name("OnPaint"); };
    game.OnLegalMove = [name](Square, Square, bool, bool, bool, bool, const std::string&,
                              const std::string&, const std::string&, const std::string&,
                              const std::string&) { name("OnLegalMove"); };
}

bool RunItem(TChessGame& game, const std::string& item)
{
    if (item == "undo")
    {
        // undo is never reported as refused; TakeBack's outcome is not looked at.
        game.TakeBack();
        return true;
    }
    if (item == "finish-white" || item == "finish-black")
        return game.FinishSetup(item == "finish-white");
    const auto move = MoveFromText(item);
    if (!move)
        return false;
    // A promoting pawn becomes the piece the move names, a queen when it names none.
    game.PromotionPiece = move->Promotion != 0 ? move->Promotion : 'q';
    return game.PlayMove(move->From, move->To, false);
}

void PrintWords(const char* heading, const std::vector<std::string>& words)
{
    std::cout << heading;
    for (const std::string& word : words)
        std::cout << ' ' << word;
    std::cout << '\n';
}

void PrintGame(const TChessGame& game, const std::vector<std::string>& clips,
               const std::vector<std::string>& events)
{
    std::vector<std::string> lines;
    game.GameListing(lines);
    for (const std::string& line : lines)
        std::cout << line << '\n';
    // Castling is cast to int so it prints as a number; the en-passant square goes through
    // SquareIndex into the SquareNames table.
    std::cout << "status schach=" << game.IsSchach << " gardez=" << game.IsGardez
              << " matt=" << game.IsMatt << " remis=" << game.IsRemis
              << " gameover=" << game.GameOver << " running=" << game.GameRunning
              << " next=" << game.NextMoveColor << " move=" << game.CurrentMove()
              << " white=" << game.WhiteToMove()
              << " castling=" << static_cast<int>(game.CastlingAllowed())
              << " ep=" << TChessGame::SquareNames[SquareIndex(game.EnPassant())] << '\n';
    PrintWords("clips", clips);
    PrintWords("events", events);
}
} // namespace

int RunPlay(const TCommandArgs& args)
{
    const auto request = ParseRequest(args);
    if (!request)
        return 2;
    TChessGame game;
    TClipRecorder view;
    game.SetView(&view);
    std::vector<std::string> events;
    NameEvents(game, events);

    // The order is fixed: a fresh game, then setup mode if asked, then the --fen position, and
    // only then is SpeekEngine switched on.
    game.NewGame();
    if (request->Setup)
        game.BeginSetup();
    if (request->Start)
        game.LoadSnapshot(*request->Start);
    game.SpeekEngine = true;

    std::string refused;
    for (const std::string& item : request->Items)
    {
        // Cleared per item, so the printed clips and events are those of the last item run, or of
        // the refused one.
        view.Clips.clear();
        events.clear();
        if (!RunItem(game, item))
        {
            // The first refusal ends the run; later items are never tried, and the game is still
            // printed as it stands before exit 1.
            refused = item;
            break;
        }
    }
    PrintGame(game, view.Clips, events);
    if (!refused.empty())
    {
        std::cerr << "refused " << refused << '\n';
        return 1;
    }
    return 0;
}
