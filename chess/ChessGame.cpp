#include "chess/ChessGame.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr std::string_view BoardLetters = " PNBRQKpnbrqk";

// A loaded position's move number is taken as at most this: the history keeps a slot for every
// half-move before it, and a typed-in number beyond any real game must not make it reserve
// millions of them.
constexpr int MaxLoadedMoveNumber = 10000;

// Stands in for the view until one is set: the game works headless.
TChessView SilentView;

std::array<std::string, 65> MakeSquareNames()
{
    std::array<std::string, 65> names;
    names[0] = "None";
    for (int i = 1; i <= 64; ++i)
        names[i] = SquareName(static_cast<Square>(i));
    return names;
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return lower;
}

bool IsEnPassantRank(Square square)
{
    const int index = SquareIndex(square);
    return (index >= SquareIndex(Square::A6) && index <= SquareIndex(Square::H6)) ||
           (index >= SquareIndex(Square::A3) && index <= SquareIndex(Square::H3));
}
} // namespace

const std::array<std::string, 65> TChessGame::SquareNames = MakeSquareNames();

TChessGame::TChessGame()
    : m_View(&SilentView)
{
    m_Cells[0] = '_';
    ResetGame();
}

std::string TChessGame::PieceName(char piece)
{
    switch (piece)
    {
    case 'P':
    case 'p':
        return "Bauer";
    case 'N':
    case 'n':
        return "Pferd";
    case 'B':
    case 'b':
        return "Läufer";
    case 'R':
    case 'r':
        return "Turm";
    case 'Q':
    case 'q':
        return "Dame";
    case 'K':
    case 'k':
        return "König";
    default:
        return "";
    }
}

std::string TChessGame::ColourName(char piece)
{
    return static_cast<unsigned char>(piece) > 91 ? "schwarz" : "weiß";
}

std::string TChessGame::OtherColourName(char piece)
{
    return static_cast<unsigned char>(piece) > 91 ? "weiß" : "schwarz";
}

std::string TChessGame::ClockText(std::chrono::seconds time)
{
    const long long total = std::max<long long>(time.count(), 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

void TChessGame::SetView(TChessView* view)
{
    m_View = view ? view : &SilentView;
}

std::string TChessGame::Position() const
{
    return std::string(m_Cells.data() + 1, 64);
}

void TChessGame::CopyBoardText(std::string_view text)
{
    std::fill(m_Cells.begin() + 1, m_Cells.begin() + 65, ' ');
    m_Cells[65] = '\0';
    const std::size_t count = std::min<std::size_t>(text.size(), 64);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (text[i] == '\0')
            break;
        if (BoardLetters.find(text[i]) != std::string_view::npos)
            m_Cells[i + 1] = text[i];
    }
}

void TChessGame::SetPosition(std::string_view text)
{
    StopThinking();
    const std::string lower = LowerCase(text);
    CopyBoardText(lower == "init" || lower == "newgame" ? std::string_view(StartBoardText) : text);
    m_View->PaintControl();
}

void TChessGame::SetWhiteToMove(bool value)
{
    StopThinking();
    m_WhiteToMove = value;
}

void TChessGame::SetEnPassant(Square value)
{
    if (!IsEnPassantRank(value))
        return;
    StopThinking();
    m_EnPassant = value;
}

int TChessGame::PieceColour(Square square) const
{
    if (SquareIndex(square) > 64)
        return -1;
    const char piece = m_Cells[SquareIndex(square)];
    if (piece >= 'B' && piece <= 'R')
        return 1;
    if (piece >= 'b' && piece <= 'r')
        return 0;
    return -1;
}

TPositionSnapshot TChessGame::Snapshot() const
{
    TPositionSnapshot snapshot;
    snapshot.Board = Position();
    snapshot.WhiteToMove = m_WhiteToMove;
    snapshot.Castling = m_CastlingAllowed;
    snapshot.EnPassant = m_EnPassant;
    snapshot.HalfMoveClock = 0;
    snapshot.MoveNumber = m_CurrentMove;
    return snapshot;
}

void TChessGame::LoadSnapshot(const TPositionSnapshot& snapshot)
{
    StopThinking();
    CopyBoardText(snapshot.Board);
    m_WhiteToMove = snapshot.WhiteToMove;
    m_CastlingAllowed = snapshot.Castling & AllCastlingRights;
    m_EnPassant = IsEnPassantRank(snapshot.EnPassant) ? snapshot.EnPassant : Square::None;
    m_CurrentMove = std::clamp(snapshot.MoveNumber, 1, MaxLoadedMoveNumber);
    m_LastMove = m_CurrentMove;
    m_LastMoveSide = m_WhiteToMove;
    // Records of an earlier game below the first half-move of this one are not part of it.
    ClearRecordsBefore(m_CurrentMove, m_WhiteToMove);
    m_HistoryStart = Snapshot();
    // Loaded while setting up, the position is part of the problem.
    m_SetupInHistory = SetupMode;
    BeginCountingPositions();
    m_View->PaintControl();
}

void TChessGame::LoadStartPosition()
{
    CopyBoardText(StartBoardText);
    m_WhiteToMove = true;
    m_CurrentMove = 1;
    m_MoveCount = 0;
    m_LastMove = 1;
    m_LastMoveSide = true;
    m_EnPassant = Square::None;
    m_CastlingAllowed = AllCastlingRights;
    m_HistoryStart = TPositionSnapshot{};
    BeginCountingPositions();
}

void TChessGame::ClearStatusFlags()
{
    IsSchach = false;
    IsGardez = false;
    IsMatt = false;
    IsRemis = false;
}

TPositionKey TChessGame::CurrentKey() const
{
    return RepetitionKey(Snapshot());
}

void TChessGame::BeginCountingPositions()
{
    m_GamePositions.assign(1, CurrentKey());
}

bool TChessGame::ComputerIsToMove() const
{
    return m_WhiteToMove ? m_ComputerPlaysWhite : m_ComputerPlaysBlack;
}

void TChessGame::SetComputerPlaysWhite(bool value)
{
    StopThinking();
    m_ComputerPlaysWhite = value;
    StartEngineIfDue();
}

void TChessGame::SetComputerPlaysBlack(bool value)
{
    StopThinking();
    m_ComputerPlaysBlack = value;
    StartEngineIfDue();
}

void TChessGame::SetSearchDepth(int value)
{
    m_SearchDepth = std::clamp(value, 1, 8);
}

void TChessGame::AttachEngine(TOwnerThread& owner)
{
    m_Engine = std::make_unique<TChessThread>(
        owner,
        [this](TEngineMove move)
        {
            const auto from = static_cast<Square>(MoveFrom(move) + 1);
            const auto to = static_cast<Square>(MoveTo(move) + 1);
            m_EngineMoveRefused = !PerformMove(from, to);
        },
        [this] { EngineCycleDone(); });
    m_Engine->SetPriority(m_ThinkingPriority);
}

void TChessGame::SetThinkingPriority(TThreadPriority value)
{
    m_ThinkingPriority = value;
    if (m_Engine)
        m_Engine->SetPriority(value);
}

void TChessGame::StopThinking()
{
    // While the game is over, or an outside source moves for the computer, nothing waits for the
    // engine; it is still told to stop, so a search that is somehow under way never delivers.
    if (m_Engine)
        m_Engine->Stop(!GameOver && !CustomEngine);
    EngineHalted = true;
}

void TChessGame::EngineCycleDone()
{
    const bool refused = m_EngineMoveRefused;
    m_EngineMoveRefused = false;
    // A refused move would only be found again: the engine waits for the next move instead.
    if (!refused && !m_Engine->StopRequested())
        StartEngineIfDue();
}

void TChessGame::StartEngineIfDue()
{
    if (m_TakingBack || !GameRunning || !ComputerIsToMove())
        return;
    if (!CustomEngine)
    {
        // A search already under way is for this very position.
        if (m_Engine && !m_Engine->Busy())
            m_Engine->Wake({Snapshot(), 0, m_SearchDepth, m_ThinkingPriority, m_GamePositions, {}});
        return;
    }
    if (!OnCalculateMove || EngineHalted)
        return;
    Square oldsq = Square::None;
    Square newsq = Square::None;
    OnCalculateMove(oldsq, newsq);
    if (EngineHalted)
        return;
    if (!PerformMove(oldsq, newsq) && OnCalculationFailed)
        OnCalculationFailed(oldsq, newsq);
}
