// The game's life cycle: new games, stopping, the chess-problem set-up and the clocks.
#include "chess/ChessGame.h"
#include "chess/PositionCheck.h"

void TChessGame::ResetGame()
{
    StopThinking();
    SetupMode = false;
    ClearStatusFlags();
    LoadStartPosition();
    GameOver = false;
    ClockTimer = {1000, true};
    WhiteTime = BlackTime = std::chrono::seconds{0};
    m_SetupInHistory = false;
}

void TChessGame::NewGame()
{
    GameRunning = true;
    ResetGame();
    m_View->PaintControl();
}

void TChessGame::StopGame()
{
    if (Thinking())
        StopThinking();
    GameRunning = false;
    GameOver = true;
    FirstPaintDone = false;
    ClockTimer.Enabled = false;
}

void TChessGame::BeginSetup()
{
    SetupMode = true;
    StopThinking();
    ClearStatusFlags();
    GameRunning = false;
    LoadStartPosition();
    WhiteTime = BlackTime = std::chrono::seconds{0};
    ClockTimer = {1000, false};
    CustomEngine = false;
    GameOver = true;
    m_SetupInHistory = true;
    m_View->PaintControl();
}

bool TChessGame::FinishSetup(bool whiteToMove)
{
    if (!SetupMode)
        return false;
    // The last set-up move's en-passant square counts only for the side it lets capture.
    TPositionSnapshot problem = Snapshot();
    problem.WhiteToMove = whiteToMove;
    problem.EnPassant = PlausibleEnPassant(problem);
    // With the side not to move in check, the side to move would simply take the king.
    if (FindPositionFault(problem) != TPositionFault::None)
        return false;

    StopThinking();
    // When the side due does not move, its half-move stays empty and gets no line; a record an
    // earlier game left in that slot must not show. Black's skipped half-move closes its move
    // number, so White's first move is the next one's.
    if (m_WhiteToMove && !whiteToMove)
        ClearRecord(m_CurrentMove, true);
    if (!m_WhiteToMove && whiteToMove)
    {
        ClearRecord(m_CurrentMove, false);
        ++m_CurrentMove;
    }
    m_WhiteToMove = whiteToMove;
    m_EnPassant = problem.EnPassant;
    m_LastMove = m_CurrentMove;
    m_LastMoveSide = m_WhiteToMove;
    NextMoveColor = whiteToMove ? "weiß" : "schwarz";
    SetupMode = false;
    BeginCountingPositions();

    // The last set-up move judged the position for the side it handed the move to; the side
    // chosen here may be another one, so the position is judged again for it.
    const bool check = SideToMoveInCheck();
    const bool any = HasRuleMove();
    IsSchach = check;
    IsMatt = check && !any;
    IsRemis = (!check && !any) || OnlyKingsLeft();
    if (IsMatt || IsRemis)
        return true;
    GameOver = false;
    GameRunning = true;
    ClockTimer.Enabled = true;
    return true;
}

void TChessGame::ClockTick()
{
    if (!ClockTimer.Enabled || !GameRunning)
        return;
    (m_WhiteToMove ? WhiteTime : BlackTime) += std::chrono::seconds{1};
}
