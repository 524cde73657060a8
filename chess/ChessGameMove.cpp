// Making a move with all its consequences: the board, the rights, the status of the game, the
// history record, the events and the spoken clips.
#include "chess/ChessGame.h"

#include <string_view>

namespace
{
struct TRookMove
{
    char King;
    Square KingFrom;
    Square KingTo;
    char Rook;
    Square RookFrom;
    Square RookTo;
};

constexpr TRookMove RookMoves[] = {
    {'K', Square::E1, Square::G1, 'R', Square::H1, Square::F1},
    {'K', Square::E1, Square::C1, 'R', Square::A1, Square::D1},
    {'k', Square::E8, Square::G8, 'r', Square::H8, Square::F8},
    {'k', Square::E8, Square::C8, 'r', Square::A8, Square::D8},
};

// A move starting or ending on one of these squares takes the rights with it.
struct TRightSquare
{
    Square At;
    CastleSet Rights;
};

constexpr TRightSquare RightSquares[] = {
    {Square::A8, BlackQueenSide},
    {Square::E8, BlackQueenSide | BlackKingSide},
    {Square::H8, BlackKingSide},
    {Square::A1, WhiteQueenSide},
    {Square::E1, WhiteQueenSide | WhiteKingSide},
    {Square::H1, WhiteKingSide},
};

constexpr std::string_view PromotionLetters = "QRBNKP";

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
} // namespace

bool TChessGame::PlayMove(Square from, Square to, bool replay)
{
    StopThinking();
    ReplayMode = replay;
    const bool made = PerformMove(from, to);
    EngineHalted = false;
    StartEngineIfDue();
    return made;
}

bool TChessGame::IsSetupMove(Square from, Square to) const
{
    if (!SetupMode || !IsOnBoard(from) || !IsOnBoard(to))
        return false;
    // A move of an empty square would only wipe out the piece on the target.
    const char target = m_Cells[SquareIndex(to)];
    return m_Cells[SquareIndex(from)] != ' ' && target != 'K' && target != 'k';
}

bool TChessGame::AcceptsMove(Square from, Square to) const
{
    return SetupMode ? IsSetupMove(from, to) : IsLegalMove(from, to);
}

bool TChessGame::PerformMove(Square from, Square to)
{
    // 1.-2. A refused move changes nothing, the status of the last move included.
    if (!AcceptsMove(from, to))
        return false;
    GameOver = false;
    ClearStatusFlags();
    SchachFrom.clear();
    GardezFrom.clear();

    // 3.
    ++m_MoveCount;
    FromMove = SquareNames[SquareIndex(from)];
    ToMove = SquareNames[SquareIndex(to)];
    const int moveNumber = m_CurrentMove;
    const bool whiteMoved = m_WhiteToMove;
    const char piece = m_Cells[SquareIndex(from)];
    const Square oldEnPassant = m_EnPassant;

    // 4. A piece the user has just dropped is already where it belongs.
    m_View->DrawSquare(from);
    if (!ReplayMode && AnimateMoves && (from != DragFromSquare || to != DropSquare))
    {
        m_View->DrawBoardLines();
        m_View->AnimateMove(from, to);
    }

    // 5.
    const char captured = m_Cells[SquareIndex(to)];
    m_Cells[SquareIndex(to)] = m_Cells[SquareIndex(from)];
    m_Cells[SquareIndex(from)] = ' ';
    m_View->DrawSquare(to);
    if (!ReplayMode)
    {
        m_View->DrawPiece(to, m_Cells[SquareIndex(to)]);
        m_View->DrawBoardLines();
    }

    // 6.
    if (!whiteMoved)
        ++m_CurrentMove;
    m_WhiteToMove = !whiteMoved;
    m_LastMove = m_CurrentMove;
    m_LastMoveSide = m_WhiteToMove;

    // 7.
    if (captured != ' ' && OnCapture)
        OnCapture(from, to, captured);

    // 8.
    const char arrived = m_Cells[SquareIndex(to)];
    if ((arrived == 'P' || arrived == 'p') && (SquareRank(to) == 8 || SquareRank(to) == 1))
    {
        if (OnPromotion)
            OnPromotion(from, to, PromotionPiece);
        PromotePawn(to);
    }

    // 9.-12.
    TakeEnPassantPawn(from, to, oldEnPassant);
    const char moved = m_Cells[SquareIndex(to)];
    const bool doubleStep = SquareFile(from) == SquareFile(to) &&
                            ((moved == 'P' && SquareRank(from) == 2 && SquareRank(to) == 4) ||
                             (moved == 'p' && SquareRank(from) == 7 && SquareRank(to) == 5));
    m_EnPassant =
        doubleStep ? static_cast<Square>((SquareIndex(from) + SquareIndex(to)) / 2) : Square::None;
    MoveCastlingRook(from, to);
    for (const TRightSquare& rights : RightSquares)
    {
        if (from == rights.At || to == rights.At)
            m_CastlingAllowed &= static_cast<CastleSet>(~rights.Rights);
    }
    if (!SetupMode)
        m_GamePositions.push_back(CurrentKey());

    // 13.-19.
    JudgeMove(from, to, whiteMoved);

    // 20.-23.
    if (OnPaint)
        OnPaint();
    WriteRecord(from, to, moveNumber, whiteMoved, piece);
    NextMoveColor = OtherColourName(m_Cells[SquareIndex(to)]);
    if (OnLegalMove)
        OnLegalMove(from, to, IsGardez, IsSchach, IsMatt, IsRemis, NextMoveColor, FromMove, ToMove,
                    GardezFrom, SchachFrom);

    // 24.-25.
    if (SpeekEngine)
        SpeakMove();
    if (IsRemis || IsMatt)
    {
        GameRunning = false;
        GameOver = true;
    }
    return true;
}

void TChessGame::PromotePawn(Square square)
{
    const int rank = SquareRank(square);
    if (!IsOnBoard(square) || (rank != 8 && rank != 1))
        return;
    // The pawn's own colour decides: while setting up, a pawn may be carried to its first rank.
    const char pawn = m_Cells[SquareIndex(square)];
    const bool white = pawn == 'P' || (pawn != 'p' && rank == 8);
    // Only a piece letter may stand on the board; anything else the handler chose gives a queen.
    char letter = PromotionPiece >= 'a' && PromotionPiece <= 'z'
                      ? static_cast<char>(PromotionPiece - 32)
                      : PromotionPiece;
    if (PromotionLetters.find(letter) == std::string_view::npos)
        letter = 'Q';
    m_Cells[SquareIndex(square)] = white ? letter : static_cast<char>(letter + 32);
    m_View->DrawSquare(square);
    m_View->DrawPiece(square, m_Cells[SquareIndex(square)]);
}

void TChessGame::TakeEnPassantPawn(Square from, Square to, Square oldEnPassant)
{
    if (to != oldEnPassant || to == Square::None)
        return;
    const char pawn = m_Cells[SquareIndex(to)];
    const bool whiteTakes = pawn == 'P' && SquareRank(to) == 6;
    const bool blackTakes = pawn == 'p' && SquareRank(to) == 3;
    if (!whiteTakes && !blackTakes)
        return;
    const Square taken = SquareOf(SquareFile(to), whiteTakes ? 5 : 4);
    // Only a pawn of the other side that stands there can be taken.
    const char victim = m_Cells[SquareIndex(taken)];
    if (victim != (whiteTakes ? 'p' : 'P'))
        return;
    if (OnCapture)
        OnCapture(from, to, victim);
    m_Cells[SquareIndex(taken)] = ' ';
    m_View->DrawSquare(taken);
    if (!ReplayMode)
        m_View->DrawBoardLines();
}

void TChessGame::MoveCastlingRook(Square from, Square to)
{
    for (const TRookMove& rook : RookMoves)
    {
        if (from != rook.KingFrom || to != rook.KingTo || m_Cells[SquareIndex(to)] != rook.King ||
            m_Cells[SquareIndex(rook.RookFrom)] != rook.Rook)
            continue;
        m_Cells[SquareIndex(rook.RookTo)] = rook.Rook;
        m_Cells[SquareIndex(rook.RookFrom)] = ' ';
        m_View->DrawSquare(rook.RookFrom);
        if (!ReplayMode)
        {
            m_View->DrawPiece(rook.RookTo, rook.Rook);
            m_View->DrawBoardLines();
        }
        if (OnCastle)
            OnCastle(from, to);
    }
}

bool TChessGame::HasMatingMaterial() const
{
    int white = 0;
    int black = 0;
    for (int i = 1; i <= 64; ++i)
    {
        const char piece = m_Cells[i];
        int value = 0;
        switch (piece)
        {
        case 'B':
        case 'b':
            value = 3;
            break;
        case 'N':
        case 'n':
            value = 2;
            break;
        case 'P':
        case 'p':
        case 'R':
        case 'r':
        case 'Q':
        case 'q':
            value = 5;
            break;
        }
        (piece >= 'a' ? black : white) += value;
    }
    return white >= 5 || black >= 5;
}

void TChessGame::JudgeMove(Square from, Square to, bool whiteMoved)
{
    // 13. Judged on the final position: rook moved, en-passant pawn gone, promoted piece in place.
    IsGardez = whiteMoved ? GardezOnBlack(to, to) : GardezOnWhite(to, to);
    const bool check = SchachOnWhite(to, to) || SchachOnBlack(to, to);
    // 14. The rules alone; a repetition is judged on its own in step 18.
    const bool any = HasRuleMove();

    // 15.-16.
    bool drawn = false;
    if (check)
    {
        IsSchach = true;
        if (OnCheck)
            OnCheck(from, to);
        if (!any)
        {
            GameOver = true;
            IsMatt = true;
            if (OnMate)
                OnMate(from, to);
        }
    }
    else if (!any || OnlyKingsLeft())
    {
        GameOver = true;
        IsRemis = true;
        if (OnStaleMate)
            OnStaleMate(from, to);
        drawn = true;
    }
    if (!HasMatingMaterial())
    {
        if (OnNoMatingMaterial)
            OnNoMatingMaterial();
        drawn = true;
    }

    // 18. A repeated position ends the game drawn, as a stalemate does; it is reported as "Remis"
    // alone, so a check or an attacked queen in it no longer counts.
    if (IsRepetition())
    {
        if (OnThreefoldPosition)
            OnThreefoldPosition();
        drawn = true;
        if (!IsMatt)
        {
            IsRemis = true;
            IsSchach = false;
            IsGardez = false;
            GameOver = true;
        }
    }

    // 19.
    if (drawn && OnDraw)
    {
        GameOver = true;
        OnDraw();
    }
}

void TChessGame::WriteRecord(Square from, Square to, int moveNumber, bool whiteMoved, char piece)
{
    MovedPieceColour = ColourName(piece);
    MovedPieceName = PieceName(piece);

    MoveInfo record;
    record.PositionText = Position();
    record.Castling = m_CastlingAllowed;
    record.OldSq = from;
    record.NewSq = to;
    record.EnPassantSq = m_EnPassant;
    record.PieceText = MovedPieceName;
    record.ColourText = MovedPieceColour;
    record.WhiteMoved = whiteMoved;
    record.MoveNumber = moveNumber;
    if (IsRemis)
    {
        record.Remark = ", Remis";
    }
    else if (IsGardez && !IsSchach)
    {
        record.Remark = ", Gardez";
        if (!IsBlank(GardezFrom))
            record.GardezText = "von " + GardezFrom;
    }
    else if (IsSchach && !IsMatt)
    {
        record.Remark = ", Schach";
        if (!IsBlank(SchachFrom))
            record.SchachText = "von " + SchachFrom;
    }
    else if (IsMatt)
    {
        record.Remark = ", Schachmatt";
    }

    const std::size_t slot = static_cast<std::size_t>(SlotOf(moveNumber, whiteMoved));
    if (History.size() <= slot)
        History.resize(slot + 1);
    History[slot] = std::move(record);
}

void TChessGame::SpeakMove()
{
    const auto speak = [this](const std::string& clip) { m_View->SpeakClip(clip); };
    // The rank's clip is "Z" and the digit; appended rather than prefixed, which GCC 12 at -O3
    // wrongly reports as overlapping copies.
    const auto rankClip = [](const std::string& square)
    { return std::string("Z").append(square, 1, 1); };
    speak(MovedPieceName);
    speak(MovedPieceColour);
    speak(FromMove.substr(0, 1));
    speak(rankClip(FromMove));
    speak(ToMove.substr(0, 1));
    speak(rankClip(ToMove));
    if (IsSchach && !IsMatt)
        speak("SCHACH");
    if (!IsMatt && !IsRemis)
    {
        speak(NextMoveColor);
        speak("ZUG");
    }
    if (IsMatt)
    {
        speak("SCHACH");
        speak("MATT");
    }
    if (IsRemis)
        speak("REMIS");
}
