#pragma once

#include "board/BoardOwnerThread.h"
#include "board/ClockCatchUp.h"
#include "chess/ChessGame.h"
#include "chess/ChessThread.h"

#include <array>
#include <functional>
#include <string>

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

class QPainter;
class QRegion;
class TClipSpeaker;
class TDragPicture;

// The sides of the board that carry coordinate labels; a set of them is a combination of bits.
enum class DisplayCoords : std::uint8_t
{
    West = 1,
    North = 2,
    East = 4,
    South = 8,
};
using CoordSet = std::uint8_t;
constexpr CoordSet AllCoords = 15;

// The chessboard control: shows the game it owns, takes moves by mouse, glides the computer's
// moves and speaks them. The picture lives in an off-screen image that every drawing step paints
// into and flushes at once, so partial repaints during a move appear in their order.
//
// GUI thread only. The engine thread reaches the game solely through calls posted to this widget
// (TBoardOwnerThread), which run in the GUI thread.
class TChessBrd : public QWidget, public TChessView
{
public:
    explicit TChessBrd(QWidget* parent = nullptr);
    ~TChessBrd() override;

    // The rule, history and life-cycle half: state fields, history, life cycle.
    TChessGame& Game() { return m_game; }
    const TChessGame& Game() const { return m_game; }

    // ---- Properties ----
    bool AnimateMoves() const { return m_game.AnimateMoves; }
    void SetAnimateMoves(bool value) { m_game.AnimateMoves = value; }
    int AnimationDelay() const { return m_AnimationDelay; }
    void SetAnimationDelay(int value) { m_AnimationDelay = value; }
    bool BoardLines() const { return m_BoardLines; }
    void SetBoardLines(bool value);
    const QPixmap& BorderBitmap() const { return m_BorderBitmap; }
    void SetBorderBitmap(const QPixmap& value);
    QColor BorderColor() const { return m_BorderColor; }
    void SetBorderColor(const QColor& value);
    CastleSet CastlingAllowed() const { return m_game.CastlingAllowed(); }
    void SetCastlingAllowed(CastleSet value) { m_game.SetCastlingAllowed(value); }
    bool ComputerPlaysBlack() const { return m_game.ComputerPlaysBlack(); }
    void SetComputerPlaysBlack(bool value) { m_game.SetComputerPlaysBlack(value); }
    bool ComputerPlaysWhite() const { return m_game.ComputerPlaysWhite(); }
    void SetComputerPlaysWhite(bool value) { m_game.SetComputerPlaysWhite(value); }
    bool Thinking() const { return m_game.Thinking(); }
    // The labels' typeface and size; their colour is CoordColor.
    const QFont& CoordFont() const { return m_CoordFont; }
    void SetCoordFont(const QFont& value);
    QColor CoordColor() const { return m_CoordColor; }
    void SetCoordColor(const QColor& value);
    int CurrentMove() const { return m_game.CurrentMove(); }
    const QImage& CustomPieceSet() const { return m_CustomPieceSet; }
    // A null image returns to the built-in set; an image that is no piece set changes nothing.
    void SetCustomPieceSet(const QImage& value);
    CoordSet DisplayCoords() const { return m_DisplayCoords; }
    void SetDisplayCoords(CoordSet value);
    bool CustomEngine() const { return m_game.CustomEngine; }
    void SetCustomEngine(bool value) { m_game.CustomEngine = value; }
    Square EnPassant() const { return m_game.EnPassant(); }
    void SetEnPassant(Square value) { m_game.SetEnPassant(value); }
    const QPen& LineStyle() const { return m_LineStyle; }
    void SetLineStyle(const QPen& value);
    std::string Position() const { return m_game.Position(); }
    void SetPosition(const std::string& value) { m_game.SetPosition(value); }
    bool Resizable() const { return m_Resizable; }
    void SetResizable(bool value) { m_Resizable = value; }
    int ResizeMinSize() const { return m_ResizeMinSize; }
    void SetResizeMinSize(int value);
    int ResizeMaxSize() const { return m_ResizeMaxSize; }
    void SetResizeMaxSize(int value);
    int SearchDepth() const { return m_game.SearchDepth(); }
    void SetSearchDepth(int value) { m_game.SetSearchDepth(value); }
    int SizeOfBorder() const { return m_SizeOfBorder; }
    void SetSizeOfBorder(int value);
    int SizeOfSquare() const { return m_SizeOfSquare; }
    void SetSizeOfSquare(int value);
    QColor SquareColorDark() const { return m_SquareColorDark; }
    void SetSquareColorDark(const QColor& value);
    QColor SquareColorLight() const { return m_SquareColorLight; }
    void SetSquareColorLight(const QColor& value);
    const QPixmap& SquareDark() const { return m_SquareDark; }
    void SetSquareDark(const QPixmap& value);
    const QPixmap& SquareLight() const { return m_SquareLight; }
    void SetSquareLight(const QPixmap& value);
    bool WhiteOnTop() const { return m_WhiteOnTop; }
    void SetWhiteOnTop(bool value);
    bool WhiteToMove() const { return m_game.WhiteToMove(); }
    void SetWhiteToMove(bool value) { m_game.SetWhiteToMove(value); }
    TThreadPriority ThinkingPriority() const { return m_game.ThinkingPriority(); }
    void SetThinkingPriority(TThreadPriority value) { m_game.SetThinkingPriority(value); }
    QString Version() const { return {}; }
    bool SpeekEngine() const { return m_game.SpeekEngine; }
    void SetSpeekEngine(bool value) { m_game.SpeekEngine = value; }
    // Shown over accepted squares while a piece is dragged.
    QCursor DragCursor;

    // ---- State of the view ----
    int BoardLeft = 24;
    int BoardTop = 24;
    int PieceSize = 40;
    std::array<std::array<int, 6>, 2> PieceImageIndex{};
    bool Resizing = false;
    QCursor SavedCursor;
    // The control's hint: the piece under the pointer (shown by the window's balloon).
    QString HintText() const;

    // ---- Operations ----
    bool PlayMove(Square from, Square to, bool replay) { return m_game.PlayMove(from, to, replay); }
    bool IsLegalMove(Square from, Square to) const { return m_game.IsLegalMove(from, to); }
    void BuildPieceImages();
    static bool IsValidPieceSet(const QImage& set);
    // Copies picture index (0..11: white pawn ... king, black pawn ... king) into bitmap.
    void GetPieceBitmap(int index, QPixmap* bitmap) const;
    // Writes the board as shown into a new "~….BMP" file in the temporary folder and answers
    // its name; empty when it could not be written.
    QString SaveBoardPicture();
    // Ends a drag in progress as if it had been cancelled; called from OnMouseDown, it refuses
    // the pick-up that press would begin, and the press counts as no click on the board.
    void CancelDrag();

    // ---- Geometry ----
    Square SquareAt(int x, int y) const;
    static bool IsLightSquare(Square square);
    QRect SquareRect(Square square) const;
    int ImageIndexOf(char piece) const;
    // Top-left corner of a piece's picture when it glides over its square.
    QPoint SquareOrigin(Square square) const;

    // ---- Drawing (TChessView) ----
    void DrawSquare(Square square) override;
    void DrawPiece(Square square, char piece) override;
    void DrawBoardLines() override;
    void DrawPieces() override;
    void AnimateMove(Square from, Square to) override;
    void ShowPosition(const std::string& oldBoardText) override;
    void PaintControl() override;
    // Speaks through the clip speaker while SpeekEngine is on; without a speaker it is silent.
    void SpeakClip(const std::string& name) override;
    void SetClipSpeaker(TClipSpeaker* speaker) { m_speaker = speaker; }

    // ---- Events, raised only when assigned ----
    std::function<void(TChessBrd* sender, Square oldSq, Square newSq, bool isGardez, bool isSchach,
                       bool isMatt, bool isRemis, const std::string& nextMoveColor,
                       const std::string& fromMove, const std::string& toMove,
                       const std::string& gardezFrom, const std::string& schachFrom)>
        OnLegalMove;
    std::function<void(TChessBrd* sender, Square oldSq, Square newSq, char capturedPiece)>
        OnCapture;
    std::function<void(TChessBrd* sender, Square oldSq, Square newSq)> OnCastle;
    std::function<void(TChessBrd* sender, Square oldSq, Square newSq)> OnCheck;
    std::function<void(TChessBrd* sender, Square oldSq, Square newSq)> OnMate;
    std::function<void(TChessBrd* sender, Square oldSq, Square newSq)> OnStaleMate;
    std::function<void(TChessBrd* sender, Square oldSq, Square newSq, char& newPiece)> OnPromotion;
    std::function<void(TChessBrd* sender)> OnDraw;
    std::function<void(TChessBrd* sender)> OnNoMatingMaterial;
    std::function<void(TChessBrd* sender)> OnThreefoldPosition;
    std::function<void(TChessBrd* sender)> OnPaint;
    std::function<void(TChessBrd* sender, Square square)> OnIllegalMove;
    std::function<void(TChessBrd* sender, Square& oldsq, Square& newsq)> OnCalculateMove;
    std::function<void(TChessBrd* sender, Square oldSq, Square newSq)> OnCalculationFailed;
    // Pointer events, raised before the board handles the pointer itself.
    std::function<void(TChessBrd* sender, Qt::MouseButton button, int x, int y)> OnMouseDown;
    std::function<void(TChessBrd* sender, int x, int y)> OnMouseMove;
    std::function<void(TChessBrd* sender, Qt::MouseButton button, int x, int y)> OnMouseUp;
    std::function<void(TChessBrd* sender)> OnClick;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Construction (ChessBrd.cpp).
    void BindGameEvents();
    void PollTick();
    void ClockTimerTick();
    bool ComputerIsToMove() const;
    // Repaints the whole control at once after a setter changed how it looks.
    void Repaint() { PaintControl(); }

    // Painting (ChessBrdPaint.cpp, ChessBrdPieces.cpp).
    void PaintEntry(bool flush);
    void NormaliseSize();
    void RenderBoard();
    void EnsureCanvas();
    void DrawBorder();
    void DrawSquares();
    void DrawCoordinates(QPainter& painter);
    void FillSquares(QPainter& painter, const QRegion& area, bool light);
    void Flush(const QRect& area);
    QPoint PiecePosition(Square square) const;
    int ScreenColumn(Square square) const;
    int ScreenRow(Square square) const;

    // Pointer input (ChessBrdInput.cpp).
    bool MayPickUp(Square square) const;
    void BeginDrag(Square square, QPoint at);
    void DragOver(QPoint at);
    void DropOrCancel(QPoint at);
    void EndDragPicture();
    void UpdateHint(Square square);
    void FollowResizeGrip(QMouseEvent* event);
    QPoint InParent(QPoint at) const;
    // The drag picture, living on the window that holds the board (or on the board itself).
    TDragPicture& DragPicture();

    // Glide (ChessBrdAnimation.cpp).
    void ShowGlideStep(QPoint at, int delay);
    void AnimateHorizontal(int a, int b, int y, int delay);
    void AnimateVertical(int a, int b, int x, int delay);
    void AnimateLine(int fx, int fy, int tx, int ty, int delay);

    // Declared before the game: the engine thread the game owns posts through it until joined.
    TBoardOwnerThread m_ownerThread;
    TChessGame m_game;
    TClipSpeaker* m_speaker = nullptr;

    int m_AnimationDelay = 0;
    bool m_BoardLines = false;
    QPixmap m_BorderBitmap;
    QColor m_BorderColor = Qt::black;
    QFont m_CoordFont;
    QColor m_CoordColor = Qt::white;
    QImage m_CustomPieceSet;
    QImage m_BuiltInPieceSet;
    CoordSet m_DisplayCoords = 0;
    QPen m_LineStyle;
    bool m_Resizable = false;
    int m_ResizeMinSize = 100;
    int m_ResizeMaxSize = 1000;
    int m_SizeOfBorder = 24;
    int m_SizeOfSquare = 40;
    QColor m_SquareColorDark = QColor(128, 128, 128);
    QColor m_SquareColorLight = QColor(192, 192, 192);
    QPixmap m_SquareDark;
    QPixmap m_SquareLight;
    bool m_WhiteOnTop = false;

    // The 12 piece pictures with the masks turned into transparency.
    std::array<QImage, 12> m_PieceImages;
    // What the control shows; every drawing step paints here and flushes the area it touched.
    QImage m_canvas;
    QTimer m_PollTimer;
    QTimer m_ClockTimer;
    // The clock's seconds as really passed, so seconds lost with dropped timer ticks are caught up.
    QElapsedTimer m_clockStarted;
    TClockCatchUp m_clockCatchUp;

    // A user drag in progress, and the picture that follows the pointer (also used by the glide).
    bool m_dragging = false;
    bool m_dragAccepted = false;
    bool m_pressedForClick = false;
    bool m_dragRefused = false;
    QCursor m_cursorBeforeDrag;
    QPointer<TDragPicture> m_dragPicture;
    // Set while the whole board is drawn: the steps flush once at the end.
    bool m_batch = false;
    bool m_inPaintEvent = false;
};
