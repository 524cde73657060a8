// Pointer input: picking up, dragging and dropping pieces, the right-click removal while setting
// up, the hint of the piece under the pointer and the resize grip.
#include "board/ChessBrd.h"
#include "board/DragPicture.h"
#include "widgets/HintService.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>

namespace
{
bool IsSizingCursor(Qt::CursorShape shape)
{
    return shape == Qt::SizeFDiagCursor || shape == Qt::SizeVerCursor || shape == Qt::SizeHorCursor;
}
} // namespace

TDragPicture& TChessBrd::DragPicture()
{
    QWidget* host = parentWidget() != nullptr ? parentWidget() : this;
    if (m_dragPicture == nullptr || m_dragPicture->parentWidget() != host)
    {
        delete m_dragPicture;
        m_dragPicture = new TDragPicture(host);
    }
    return *m_dragPicture;
}

QPoint TChessBrd::InParent(QPoint at) const
{
    return parentWidget() != nullptr ? at + pos() : at;
}

QString TChessBrd::HintText() const
{
    return Hint(this);
}

bool TChessBrd::MayPickUp(Square square) const
{
    const int colour = m_game.PieceColour(square);
    if (colour < 0)
        return false;
    if (m_game.SetupMode)
        return true;
    return m_game.GameRunning && colour == (m_game.WhiteToMove() ? 1 : 0);
}

void TChessBrd::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    m_dragRefused = false;
    if (OnMouseDown)
        OnMouseDown(this, event->button(), at.x(), at.y());
    if (m_dragging)
    {
        // The other button ends a drag without a move.
        if (event->button() != Qt::LeftButton)
            CancelDrag();
        return;
    }
    const Square square = SquareAt(at.x(), at.y());
    const char piece = IsOnBoard(square) ? m_game.Cells()[SquareIndex(square)] : ' ';
    if (event->button() == Qt::LeftButton)
    {
        // A press whose pick-up was refused is no click on the board either.
        if (m_dragRefused)
            return;
        if (MayPickUp(square))
            BeginDrag(square, at);
        else
            m_pressedForClick = true;
    }
    else if (event->button() == Qt::RightButton && m_game.SetupMode && piece != ' ' &&
             piece != 'K' && piece != 'k')
    {
        // Setting up, a move onto its own square takes the piece off the board.
        m_game.PlayMove(square, square, false);
    }
}

void TChessBrd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(this, at.x(), at.y());
    if (m_dragging)
    {
        DragOver(at);
        return;
    }
    UpdateHint(SquareAt(at.x(), at.y()));
    if (m_Resizable)
        FollowResizeGrip(event);
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseUp)
        OnMouseUp(this, event->button(), at.x(), at.y());
    if (event->button() == Qt::LeftButton)
    {
        if (m_dragging)
            DropOrCancel(at);
        else if (m_pressedForClick && rect().contains(at) && OnClick)
            OnClick(this);
        m_pressedForClick = false;
    }
    Resizing = false;
}

void TChessBrd::keyPressEvent(QKeyEvent* event)
{
    if (m_dragging && event->key() == Qt::Key_Escape)
        CancelDrag();
    else
        QWidget::keyPressEvent(event);
}

void TChessBrd::BeginDrag(Square square, QPoint at)
{
    m_game.DragFromSquare = square;
    m_dragging = true;
    m_dragAccepted = false;
    m_cursorBeforeDrag = cursor();
    grabKeyboard();
    // The piece leaves its square at once; there is no movement threshold.
    DragOver(at);
}

void TChessBrd::DragOver(QPoint at)
{
    const Square from = m_game.DragFromSquare;
    TDragPicture& picture = DragPicture();
    if (!picture.isVisible())
    {
        DrawSquare(from);
        DrawBoardLines();
        const int index = ImageIndexOf(m_game.Cells()[SquareIndex(from)]);
        picture.SetPicture(index >= 0 ? m_PieceImages[static_cast<std::size_t>(index)] : QImage());
    }
    // The picture's top-left corner stays half a square up and left of the pointer.
    const int h = m_SizeOfSquare / 2;
    picture.MoveNow(InParent(at) - QPoint(h, h));

    const Square to = SquareAt(at.x(), at.y());
    if (m_game.Thinking())
        m_dragAccepted = false;
    else if (m_game.SetupMode)
        m_dragAccepted = to == from || m_game.IsSetupMove(from, to);
    else
        m_dragAccepted = to == from || m_game.IsLegalMove(from, to);
    setCursor(m_dragAccepted ? DragCursor : QCursor(Qt::ForbiddenCursor));
}

void TChessBrd::DropOrCancel(QPoint at)
{
    // The release point decides, even when no movement was reported there.
    DragOver(at);
    if (!m_dragAccepted)
    {
        CancelDrag();
        return;
    }
    const Square from = m_game.DragFromSquare;
    EndDragPicture();
    m_game.DropSquare = SquareAt(at.x(), at.y());
    if (m_game.DropSquare == from)
        DrawPiece(from, m_game.Cells()[SquareIndex(from)]);
    else if (!m_game.PlayMove(from, m_game.DropSquare, false))
    {
        // Refused after all (the engine began meanwhile): the piece goes back, as on a cancel.
        DrawPiece(from, m_game.Cells()[SquareIndex(from)]);
        if (OnIllegalMove)
            OnIllegalMove(this, from);
    }
}

void TChessBrd::CancelDrag()
{
    if (!m_dragging)
    {
        // Asked by a pointer handler before the drag began: the coming pick-up is refused.
        m_dragRefused = true;
        return;
    }
    const Square from = m_game.DragFromSquare;
    EndDragPicture();
    DrawPiece(from, m_game.Cells()[SquareIndex(from)]);
    if (OnIllegalMove)
        OnIllegalMove(this, from);
}

void TChessBrd::EndDragPicture()
{
    m_dragging = false;
    releaseKeyboard();
    setCursor(m_cursorBeforeDrag);
    DragPicture().HideNow();
}

void TChessBrd::UpdateHint(Square square)
{
    const char piece = IsOnBoard(square) ? m_game.Cells()[SquareIndex(square)] : ' ';
    if (piece == ' ')
    {
        // Between games the window keeps its own guidance text there.
        if (m_game.GameRunning)
            SetHint(this, QString());
        return;
    }
    QString text = QStringLiteral("%1 %2 auf %3")
                       .arg(QString::fromStdString(TChessGame::PieceName(piece)),
                            QString::fromStdString(TChessGame::ColourName(piece)),
                            QString::fromStdString(SquareName(square)));
    // The suffix tells the last move's status, on every piece.
    if (m_game.GameRunning || m_game.SetupMode)
    {
        if (m_game.IsSchach && !m_game.IsMatt)
            text += QStringLiteral(", Schach");
    }
    else if (m_game.IsMatt)
        text += QStringLiteral(", Schachmatt");
    else if (m_game.IsRemis)
        text += QStringLiteral(", Remis");
    SetHint(this, text);
}

void TChessBrd::FollowResizeGrip(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!IsSizingCursor(cursor().shape()))
        SavedCursor = cursor();
    const int w = width();
    const int h = height();
    if (at.x() >= w - 10 && at.x() <= w && at.y() >= h - 10 && at.y() <= h)
    {
        setCursor(Qt::SizeFDiagCursor);
        if (event->buttons() & Qt::LeftButton)
            Resizing = true;
    }
    else if (!Resizing)
        setCursor(SavedCursor);
    if (Resizing)
    {
        // The next paint makes the control square again.
        const int n = std::clamp(std::max(at.x(), at.y()), m_ResizeMinSize, m_ResizeMaxSize);
        if (n != w)
            resize(n, height());
    }
}
