// Reading the game's history: the listing, showing an earlier position and taking moves back.
#include "chess/ChessGame.h"

#include <algorithm>

int TChessGame::SlotOf(int moveNumber, bool white)
{
    // Move 1 for White is slot 0, and move 3 for Black is slot 2*(3-1)+1 = 5.
    return 2 * (moveNumber - 1) + (white ? 0 : 1);
}

bool TChessGame::HasBeenMade(int moveNumber, bool white) const
{
    // m_LastMove and m_LastMoveSide name the half-move due next: with 4 and Black due, moves 1 to
    // 3 and White's move 4 count as made.
    return moveNumber < m_LastMove || (moveNumber == m_LastMove && white && !m_LastMoveSide);
}

const MoveInfo& TChessGame::RecordAt(int moveNumber, bool white) const
{
    // Move numbers below 1 would give a negative slot, so they read as the empty record.
    if (moveNumber < 1)
        return EmptyMoveInfo;
    const std::size_t slot = static_cast<std::size_t>(SlotOf(moveNumber, white));
    // A slot past the end of History reads as empty and does not grow the vector.
    return slot < History.size() ? History[slot] : EmptyMoveInfo;
}

void TChessGame::ClearRecord(int moveNumber, bool white)
{
    const std::size_t slot = static_cast<std::size_t>(SlotOf(moveNumber, white));
    if (slot < History.size())
        History[slot] = EmptyMoveInfo;
}

void TChessGame::ClearRecordsBefore(int moveNumber, bool white)
{
    const std::size_t end =
        std::min(static_cast<std::size_t>(SlotOf(moveNumber, white)), History.size());
    for (std::size_t slot = 0; slot < end; ++slot)
    {
        // The slot of the given half-move is the exclusive end, so it keeps its record; only slots
        // holding a move are overwritten.
        if (History[slot].OldSq != Square::None)
            History[slot] = EmptyMoveInfo;
    }
}

MoveInfo TChessGame::GetHistoryRecord(int moveNumber, bool white) const
{
    const MoveInfo& record = RecordAt(moveNumber, white);
    return record.OldSq == Square::None ? EmptyMoveInfo : record;
}

void TChessGame::GameListing(std::vector<std::string>& lines) const
{
    // The addresses are collected and then dropped; only the lines reach the caller.
    std::vector<THalfMoveAddress> addresses;
    GameListing(lines, addresses);
}

void TChessGame::GameListing(std::vector<std::string>& lines,
                             std::vector<THalfMoveAddress>& addresses) const
{
    for (int n = 1; n <= m_LastMove; ++n)
    {
        for (const bool white : {true, false})
        {
            // A slot this game never wrote (before a loaded position, or the half-move skipped
            // when a problem was finished) has no line.
            const MoveInfo& record = RecordAt(n, white);
            if (!HasBeenMade(n, white) || record.OldSq == Square::None)
                continue;
            std::string line = std::to_string(n) + ". ";
            // File and rank numbers become characters by offset: file 1 gives 'A' (64+1), and rank
            // 8 gives '8' (48+8).
            line += static_cast<char>(64 + SquareFile(record.OldSq));
            line += static_cast<char>(48 + SquareRank(record.OldSq));
            line += '-';
            line += static_cast<char>(64 + SquareFile(record.NewSq));
            line += static_cast<char>(48 + SquareRank(record.NewSq));
            // A space and the text are added even when the text is empty, so every line has five
            // separators after the squares.
            for (const std::string* text : {&record.PieceText, &record.ColourText, &record.Remark,
                                            &record.GardezText, &record.SchachText})
                line += ' ' + *text;
            lines.push_back(std::move(line));
            addresses.push_back({n, white});
        }
    }
}

bool TChessGame::ShowHalfMove(int moveNumber, bool white)
{
    StopThinking();
    // The engine is stopped even when the half-move is refused.
    if (moveNumber < 1 || !HasBeenMade(moveNumber, white))
        return false;
    const MoveInfo& record = RecordAt(moveNumber, white);
    if (record.OldSq == Square::None)
        return false;
    const std::string oldBoard = Position();
    // Only the board, the en-passant square and the castling rights change; the side to move and
    // the move numbers stay, and the view receives the board as it was before.
    CopyBoardText(record.PositionText);
    m_EnPassant = record.EnPassantSq;
    m_CastlingAllowed = record.Castling;
    m_View->ShowPosition(oldBoard);
    return true;
}

bool TChessGame::TakeBack()
{
    // Set-up moves are no game moves: replaying them would lose the problem.
    if (m_SetupInHistory)
        return false;

    // 1.-3.
    const int n = m_CurrentMove;
    // Animation and speech are saved and switched off so the replay runs without them, then
    // restored afterwards.
    const bool animateMoves = AnimateMoves;
    const bool speekEngine = SpeekEngine;
    // This copy is taken before NewGame, because LoadStartPosition empties m_HistoryStart.
    const TPositionSnapshot start = m_HistoryStart;
    // While this is set, StartEngineIfDue returns at once, during NewGame and during each replayed
    // move.
    m_TakingBack = true;
    NewGame();
    // An empty snapshot means the game began at the start position, which NewGame has already set
    // up.
    if (start != TPositionSnapshot{})
        LoadSnapshot(start);
    AnimateMoves = false;
    SpeekEngine = false;

    // 4. Each replayed move rewrites the record it was read from.
    bool result = false;
    // Only whole moves up to n-2 are replayed: with n = 5, moves 1 to 3 are replayed for both
    // sides. The result is that of the last replayed half-move, and false when none is replayed.
    for (int k = 1; k <= n - 2; ++k)
    {
        for (const bool white : {true, false})
        {
            const MoveInfo record = GetHistoryRecord(k, white);
            if (record.OldSq != Square::None)
                result = PlayMove(record.OldSq, record.NewSq, true);
        }
    }

    // 5.-6. The replay has left LastMove at the last half-move it made.
    ReplayMode = false;
    m_View->DrawPieces();
    m_View->DrawBoardLines();
    AnimateMoves = animateMoves;
    SpeekEngine = speekEngine;
    m_TakingBack = false;
    // The engine is asked only here, after m_TakingBack is cleared, so the computer moves from the
    // replayed position if it is due.
    StartEngineIfDue();
    return result;
}
