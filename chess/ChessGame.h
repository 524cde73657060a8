#pragma once

#include "chess/ChessThread.h"
#include "chess/ChessView.h"
#include "chess/MoveInfo.h"
#include "chess/PositionSnapshot.h"
#include "chess/Square.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where a half-move sits in the history: its move number and whether it fills White's slot.
struct THalfMoveAddress
{
    int MoveNumber = 0;
    bool White = true;

    bool operator==(const THalfMoveAddress&) const = default;
};

// The rule, history and life-cycle half of the chessboard: the position, the legality of moves,
// making a move with its events and clips, the game's history, state and clocks. Everything here
// runs in the thread that owns the window; what the game asks of the screen and the loudspeaker
// goes through TChessView.
class TChessGame
{
public:
    TChessGame();
    TChessGame(const TChessGame&) = delete;
    TChessGame& operator=(const TChessGame&) = delete;

    // Square names indexed by Square: "None", "A8" ... "H1".
    static const std::array<std::string, 65> SquareNames;
    static std::string PieceName(char piece);
    static std::string ColourName(char piece);
    static std::string OtherColourName(char piece);
    // A clock value as "HH:MM:SS".
    static std::string ClockText(std::chrono::seconds time);

    // The view; nullptr restores the silent default. The game does not own it.
    void SetView(TChessView* view);
    // Creates the engine thread; its moves are performed in the owner's thread. Without it the
    // computer moves only through OnCalculateMove.
    void AttachEngine(TOwnerThread& owner);

    // ---- Position ----
    const std::array<char, 66>& Cells() const { return m_Cells; }
    std::string Position() const;
    void SetPosition(std::string_view text);
    bool WhiteToMove() const { return m_WhiteToMove; }
    void SetWhiteToMove(bool value);
    Square EnPassant() const { return m_EnPassant; }
    void SetEnPassant(Square value);
    CastleSet CastlingAllowed() const { return m_CastlingAllowed; }
    void SetCastlingAllowed(CastleSet value) { m_CastlingAllowed = value; }
    int CurrentMove() const { return m_CurrentMove; }
    // 1 White, 0 Black, -1 empty (or no square).
    int PieceColour(Square square) const;
    // The whole position as a value, and loading one as the start of a game.
    TPositionSnapshot Snapshot() const;
    void LoadSnapshot(const TPositionSnapshot& snapshot);

    // ---- Legality and attack tests ----
    bool IsLegalMove(Square from, Square to) const;
    bool CheckPawnMove(Square from, Square to) const;
    bool CheckKnightMove(Square from, Square to) const;
    bool CheckBishopMove(Square from, Square to) const;
    bool CheckRookMove(Square from, Square to) const;
    bool CheckQueenMove(Square from, Square to) const;
    bool CheckKingMove(Square from, Square to) const;
    bool SchachOnWhite(Square from, Square to);
    bool SchachOnBlack(Square from, Square to);
    bool GardezOnWhite(Square from, Square to);
    bool GardezOnBlack(Square from, Square to);
    bool HasLegalMove() const;
    bool OnlyKingsLeft() const;
    // The position on the board has occurred three times in the game being played.
    bool IsRepetition() const;

    // ---- Making moves ----
    bool PlayMove(Square from, Square to, bool replay);
    bool PerformMove(Square from, Square to);
    void PromotePawn(Square square);
    // While setting up: a piece may go to any square but a king's; onto its own square it leaves
    // the board. Kings are never taken off, so each side keeps exactly one.
    bool IsSetupMove(Square from, Square to) const;

    // ---- History ----
    int MoveCount() const { return m_MoveCount; }
    int LastMove() const { return m_LastMove; }
    bool LastMoveSide() const { return m_LastMoveSide; }
    void GameListing(std::vector<std::string>& lines) const;
    // The same lines, and beside each the address of its half-move: a set-up move names the
    // colour of the piece moved, not of its slot, and a slot skipped when a set-up was finished
    // has no line, so a line's place in the listing does not tell its half-move.
    void GameListing(std::vector<std::string>& lines,
                     std::vector<THalfMoveAddress>& addresses) const;
    bool ShowHalfMove(int moveNumber, bool white);
    bool TakeBack();
    MoveInfo GetHistoryRecord(int moveNumber, bool white) const;

    // ---- Life cycle and clocks ----
    void ResetGame();
    void NewGame();
    void StopGame();
    void BeginSetup();
    // Ends the set-up with the given side to move. A position no game can reach (the side not to
    // move in check, above all) is refused: the answer is false and the set-up goes on unchanged.
    bool FinishSetup(bool whiteToMove);
    // One second of the clock timer.
    void ClockTick();

    // ---- Engine ----
    bool ComputerPlaysWhite() const { return m_ComputerPlaysWhite; }
    void SetComputerPlaysWhite(bool value);
    bool ComputerPlaysBlack() const { return m_ComputerPlaysBlack; }
    void SetComputerPlaysBlack(bool value);
    int SearchDepth() const { return m_SearchDepth; }
    void SetSearchDepth(int value);
    bool Thinking() const { return m_Engine && m_Engine->Busy(); }
    TThreadPriority ThinkingPriority() const { return m_ThinkingPriority; }
    void SetThinkingPriority(TThreadPriority value);
    void StopThinking();
    void StartEngineIfDue();

    // ---- Status of the last move ----
    bool IsSchach = false;
    bool IsGardez = false;
    bool IsMatt = false;
    bool IsRemis = false;
    std::string FromMove;
    std::string ToMove;
    std::string SchachFrom;
    std::string GardezFrom;
    std::string NextMoveColor;
    std::string MovedPieceName;
    std::string MovedPieceColour;
    // The letter a promoted pawn becomes; an OnPromotion handler may change it for good.
    char PromotionPiece = 'q';

    // ---- Game state, read and written by the view and the window ----
    bool GameRunning = false;
    bool GameOver = false;
    bool SetupMode = false;
    bool ReplayMode = false;
    bool FirstPaintDone = false;
    bool EngineHalted = false;
    std::chrono::seconds WhiteTime{0};
    std::chrono::seconds BlackTime{0};
    struct TClockTimer
    {
        int Interval = 1000; // milliseconds
        bool Enabled = true;
    } ClockTimer;
    // The square the user picked a piece up from and the square of the last drop: a move equal
    // to the last drop is not glided again.
    Square DragFromSquare = Square::None;
    Square DropSquare = Square::None;
    bool AnimateMoves = false;
    bool SpeekEngine = false;
    bool CustomEngine = false;

    // ---- Events, raised only when assigned ----
    std::function<void(Square oldSq, Square newSq, char capturedPiece)> OnCapture;
    std::function<void(Square oldSq, Square newSq, char& newPiece)> OnPromotion;
    std::function<void(Square oldSq, Square newSq)> OnCastle;
    std::function<void(Square oldSq, Square newSq)> OnCheck;
    std::function<void(Square oldSq, Square newSq)> OnMate;
    std::function<void(Square oldSq, Square newSq)> OnStaleMate;
    std::function<void()> OnNoMatingMaterial;
    std::function<void()> OnThreefoldPosition;
    std::function<void()> OnDraw;
    std::function<void()> OnPaint;
    std::function<void(Square oldSq, Square newSq, bool isGardez, bool isSchach, bool isMatt,
                       bool isRemis, const std::string& nextMoveColor, const std::string& fromMove,
                       const std::string& toMove, const std::string& gardezFrom,
                       const std::string& schachFrom)>
        OnLegalMove;
    std::function<void(Square& oldsq, Square& newsq)> OnCalculateMove;
    std::function<void(Square oldSq, Square newSq)> OnCalculationFailed;

private:
    using TBoard = std::array<char, 66>;

    // Rules (ChessGameRules.cpp).
    bool IsRuleMove(Square from, Square to) const;
    bool HasRuleMove() const;
    bool SideToMoveInCheck() const;
    Square AttackerAfter(Square from, Square to, char target, Square alsoEmpty) const;
    bool AttackTest(Square from, Square to, char target, std::string& attackerText) const;
    bool CastlingAllowedTo(Square from, Square to) const;
    bool SlideReaches(Square from, Square to, const int (*directions)[2], int count) const;

    // Moves (ChessGameMove.cpp).
    bool AcceptsMove(Square from, Square to) const;
    bool HasMatingMaterial() const;
    void TakeEnPassantPawn(Square from, Square to, Square oldEnPassant);
    void MoveCastlingRook(Square from, Square to);
    void JudgeMove(Square from, Square to, bool whiteMoved);
    void WriteRecord(Square from, Square to, int moveNumber, bool whiteMoved, char piece);
    void SpeakMove();

    // History (ChessGameHistory.cpp).
    static int SlotOf(int moveNumber, bool white);
    bool HasBeenMade(int moveNumber, bool white) const;
    const MoveInfo& RecordAt(int moveNumber, bool white) const;
    void ClearRecord(int moveNumber, bool white);
    void ClearRecordsBefore(int moveNumber, bool white);

    // Position helpers (ChessGame.cpp).
    void CopyBoardText(std::string_view text);
    void LoadStartPosition();
    void ClearStatusFlags();
    TPositionKey CurrentKey() const;
    void BeginCountingPositions();
    bool ComputerIsToMove() const;
    void EngineCycleDone();

    TChessView* m_View;
    TBoard m_Cells{};
    bool m_WhiteToMove = true;
    CastleSet m_CastlingAllowed = AllCastlingRights;
    Square m_EnPassant = Square::None;
    int m_CurrentMove = 1;
    int m_MoveCount = 0;
    int m_LastMove = 1;
    bool m_LastMoveSide = true;
    // One record per half-move, slot 2(n-1) for White's move n and 2(n-1)+1 for Black's.
    std::vector<MoveInfo> History;
    // The position the recorded history was played from, so a take-back can replay from it.
    TPositionSnapshot m_HistoryStart;
    // Every position of the game being played, its first one included (not kept while setting
    // up: a problem counts from the position it was finished in).
    std::vector<TPositionKey> m_GamePositions;
    bool m_ComputerPlaysWhite = false;
    bool m_ComputerPlaysBlack = false;
    int m_SearchDepth = 1;
    // The history begins with set-up moves: they are no game to replay, so nothing is taken back.
    bool m_SetupInHistory = false;
    // Set while a take-back replays the game, so the computer is asked once, afterwards.
    bool m_TakingBack = false;
    TThreadPriority m_ThinkingPriority = TThreadPriority::tpNormal;
    // The board refused the engine's last move: it is not asked again until the next move.
    bool m_EngineMoveRefused = false;
    // Last, so the thread is stopped and joined before anything it calls back into is gone.
    std::unique_ptr<TChessThread> m_Engine;
};
