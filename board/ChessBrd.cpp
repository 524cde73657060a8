// Construction, properties, timers and the hand-over of the game's events to the window.
#include "board/ChessBrd.h"

#include "audio/ClipSpeaker.h"
#include "board/DragPicture.h"

#include <algorithm>

#include <QEvent>

// The board's pictures are resources of this static library, registered once before first use.
static void RegisterBoardResources()
{
    static const bool registered = []
    {
        Q_INIT_RESOURCE(board);
        return true;
    }();
    (void)registered;
}

TChessBrd::TChessBrd(QWidget* parent)
    : QWidget(parent)
    , m_ownerThread(this)
{
    setMouseTracking(true);
    // The board never takes the focus from the window's own keyboard handling; Esc reaches a drag
    // through the keyboard grab it holds.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    DragCursor = QCursor(Qt::DragMoveCursor);
    m_CoordFont = QFont(QStringLiteral("Arial"), 7);
    RegisterBoardResources();
    m_BuiltInPieceSet.load(QStringLiteral(":/SETZORV"));
    BuildPieceImages();
    resize(8 * m_SizeOfSquare + 2 * m_SizeOfBorder, 8 * m_SizeOfSquare + 2 * m_SizeOfBorder);

    m_game.SetView(this);
    BindGameEvents();
    m_game.ResetGame();
    m_ClockTimer.setInterval(m_game.ClockTimer.Interval);
    m_ClockTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_ClockTimer, &QTimer::timeout, this, &TChessBrd::ClockTimerTick);
    m_clockStarted.start();
    m_ClockTimer.start();
    connect(&m_PollTimer, &QTimer::timeout, this, &TChessBrd::PollTick);
    m_game.AttachEngine(m_ownerThread);
}

TChessBrd::~TChessBrd()
{
    // A search still running ends here; the game joins the engine thread when it goes, and a
    // call the engine posted meanwhile goes with this widget.
    m_game.StopThinking();
    m_game.SetView(nullptr);
    delete m_dragPicture;
}

void TChessBrd::BindGameEvents()
{
    m_game.OnCapture = [this](Square oldSq, Square newSq, char captured)
    {
        if (OnCapture)
            OnCapture(this, oldSq, newSq, captured);
    };
    m_game.OnPromotion = [this](Square oldSq, Square newSq, char& newPiece)
    {
        if (OnPromotion)
            OnPromotion(this, oldSq, newSq, newPiece);
    };
    m_game.OnCastle = [this](Square oldSq, Square newSq)
    {
        if (OnCastle)
            OnCastle(this, oldSq, newSq);
    };
    m_game.OnCheck = [this](Square oldSq, Square newSq)
    {
        if (OnCheck)
            OnCheck(this, oldSq, newSq);
    };
    m_game.OnMate = [this](Square oldSq, Square newSq)
    {
        if (OnMate)
            OnMate(this, oldSq, newSq);
    };
    m_game.OnStaleMate = [this](Square oldSq, Square newSq)
    {
        if (OnStaleMate)
            OnStaleMate(this, oldSq, newSq);
    };
    m_game.OnNoMatingMaterial = [this]
    {
        if (OnNoMatingMaterial)
            OnNoMatingMaterial(this);
    };
    m_game.OnThreefoldPosition = [this]
    {
        if (OnThreefoldPosition)
            OnThreefoldPosition(this);
    };
    // The game ends a draw by material or repetition only for a listener; it always sees this
    // one, so without a window handler the board takes that end back (mate and stalemate stay).
    m_game.OnDraw = [this]
    {
        if (OnDraw)
            OnDraw(this);
        else
            m_game.GameOver = m_game.IsMatt || m_game.IsRemis;
    };
    m_game.OnPaint = [this]
    {
        if (OnPaint)
            OnPaint(this);
    };
    m_game.OnLegalMove = [this](Square oldSq, Square newSq, bool isGardez, bool isSchach,
                                bool isMatt, bool isRemis, const std::string& nextMoveColor,
                                const std::string& fromMove, const std::string& toMove,
                                const std::string& gardezFrom, const std::string& schachFrom)
    {
        if (OnLegalMove)
            OnLegalMove(this, oldSq, newSq, isGardez, isSchach, isMatt, isRemis, nextMoveColor,
                        fromMove, toMove, gardezFrom, schachFrom);
    };
    // Without a window handler the squares stay None, which the game refuses without a trace;
    // that refusal is then no failure to report.
    m_game.OnCalculateMove = [this](Square& oldsq, Square& newsq)
    {
        if (OnCalculateMove)
            OnCalculateMove(this, oldsq, newsq);
    };
    m_game.OnCalculationFailed = [this](Square oldSq, Square newSq)
    {
        if (OnCalculateMove && OnCalculationFailed)
            OnCalculationFailed(this, oldSq, newSq);
    };
}

bool TChessBrd::ComputerIsToMove() const
{
    return m_game.WhiteToMove() ? m_game.ComputerPlaysWhite() : m_game.ComputerPlaysBlack();
}

void TChessBrd::ClockTimerTick()
{
    const std::chrono::milliseconds elapsed{m_clockStarted.elapsed()};
    for (int second = m_clockCatchUp.SecondsDue(elapsed); second > 0; --second)
        m_game.ClockTick();
}

void TChessBrd::PollTick()
{
    // An outside engine is asked again even when nothing else happens.
    if (!m_game.EngineHalted && m_game.CustomEngine && ComputerIsToMove())
        m_game.StartEngineIfDue();
}

bool TChessBrd::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool handled = QWidget::event(event);
    // An outside engine is asked again after the pointer and the keyboard reached the control.
    // Other events are left to the poll: a move made from a paint would draw inside it, and a
    // deferred delete has ended the control.
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::Leave:
        PollTick();
        break;
    default:
        break;
    }
    return handled;
}

void TChessBrd::SpeakClip(const std::string& name)
{
    if (m_game.SpeekEngine && m_speaker != nullptr)
        m_speaker->SpeakClip(name);
}

void TChessBrd::SetBoardLines(bool value)
{
    m_BoardLines = value;
    Repaint();
}

void TChessBrd::SetBorderBitmap(const QPixmap& value)
{
    m_BorderBitmap = value;
    Repaint();
}

void TChessBrd::SetBorderColor(const QColor& value)
{
    m_BorderColor = value;
    Repaint();
}

void TChessBrd::SetCoordFont(const QFont& value)
{
    m_CoordFont = value;
    Repaint();
}

void TChessBrd::SetCoordColor(const QColor& value)
{
    m_CoordColor = value;
    Repaint();
}

void TChessBrd::SetCustomPieceSet(const QImage& value)
{
    if (!value.isNull() && !IsValidPieceSet(value))
        return;
    m_CustomPieceSet = value;
    BuildPieceImages();
    Repaint();
}

void TChessBrd::SetDisplayCoords(CoordSet value)
{
    m_DisplayCoords = value;
    Repaint();
}

void TChessBrd::SetLineStyle(const QPen& value)
{
    m_LineStyle = value;
    Repaint();
}

void TChessBrd::SetResizeMinSize(int value)
{
    m_ResizeMinSize = std::min(value, m_ResizeMaxSize);
}

void TChessBrd::SetResizeMaxSize(int value)
{
    m_ResizeMaxSize = std::max(value, m_ResizeMinSize);
}

void TChessBrd::SetSizeOfBorder(int value)
{
    m_SizeOfBorder = value;
    BoardLeft = BoardTop = value;
    resize(8 * m_SizeOfSquare + 2 * value, height());
}

void TChessBrd::SetSizeOfSquare(int value)
{
    m_SizeOfSquare = value;
    resize(8 * value + 2 * m_SizeOfBorder, height());
}

void TChessBrd::SetSquareColorDark(const QColor& value)
{
    m_SquareColorDark = value;
    Repaint();
}

void TChessBrd::SetSquareColorLight(const QColor& value)
{
    m_SquareColorLight = value;
    Repaint();
}

void TChessBrd::SetSquareDark(const QPixmap& value)
{
    m_SquareDark = value;
    Repaint();
}

void TChessBrd::SetSquareLight(const QPixmap& value)
{
    m_SquareLight = value;
    Repaint();
}

void TChessBrd::SetWhiteOnTop(bool value)
{
    m_WhiteOnTop = value;
    Repaint();
}
