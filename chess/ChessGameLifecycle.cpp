// The game's life cycle: new games, stopping, the chess-problem set-up and the clocks.
#include "chess/ChessGame.h"

void TChessGame::ResetGame()
{
    StopThinking();
    SetupMode = false;
    ClearStatusFlags();
    LoadStartPosition();
    GameOver = false;
    ClockTimer = {1000, true};
    WhiteTime = BlackTime = std::chrono::seconds{0};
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
    m_View->PaintControl();
}

void TChessGame::FinishSetup(bool whiteToMove)
{
    // Giving the move to Black where White was due skips White's half-move of this move number:
    // its slot lies inside the history but is never written, so a record left there by an
    // earlier game must not show.
    const std::size_t skipped = static_cast<std::size_t>(SlotOf(m_CurrentMove, true));
    if (m_WhiteToMove && !whiteToMove && skipped < History.size())
        History[skipped] = EmptyMoveInfo;
    SetWhiteToMove(whiteToMove);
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
        return;
    GameOver = false;
    GameRunning = true;
    ClockTimer.Enabled = true;
}

void TChessGame::ClockTick()
{
    if (!ClockTimer.Enabled || !GameRunning)
        return;
    (m_WhiteToMove ? WhiteTime : BlackTime) += std::chrono::seconds{1};
}
