// Drawing the board: geometry, border, coordinates, squares, grid lines and the paint entry. Every
// step paints into the off-screen picture and flushes the area it touched at once.
#include "board/ChessBrd.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace
{
constexpr char FileLetters[] = "ABCDEFGH";
constexpr char TurnedFileLetters[] = "HGFEDCBA";
} // namespace

int TChessBrd::ScreenColumn(Square square) const
{
    return m_WhiteOnTop ? 8 - SquareFile(square) : SquareFile(square) - 1;
}

int TChessBrd::ScreenRow(Square square) const
{
    return m_WhiteOnTop ? SquareRank(square) - 1 : 8 - SquareRank(square);
}

QRect TChessBrd::SquareRect(Square square) const
{
    return {BoardLeft + ScreenColumn(square) * m_SizeOfSquare,
            BoardTop + ScreenRow(square) * m_SizeOfSquare, m_SizeOfSquare, m_SizeOfSquare};
}

QPoint TChessBrd::PiecePosition(Square square) const
{
    const int d = (m_SizeOfSquare - PieceSize) / 2;
    return SquareRect(square).topLeft() + QPoint(d, d);
}

Square TChessBrd::SquareAt(int x, int y) const
{
    const int board = 8 * m_SizeOfSquare;
    x -= BoardLeft;
    y -= BoardTop;
    if (x < 0 || y < 0 || x >= board || y >= board)
        return Square::None;
    int column = std::min(x / m_SizeOfSquare, 7);
    int row = std::min(y / m_SizeOfSquare, 7);
    if (m_WhiteOnTop)
    {
        column = 7 - column;
        row = 7 - row;
    }
    return static_cast<Square>(row * 8 + column + 1);
}

bool TChessBrd::IsLightSquare(Square square)
{
    const int q = SquareIndex(square);
    return ((q % 2) ^ (((q - 1) / 8) % 2)) == 1;
}

void TChessBrd::PaintControl()
{
    PaintEntry(true);
}

void TChessBrd::PaintEntry(bool flush)
{
    if (OnPaint)
        OnPaint(this);
    if (!m_game.FirstPaintDone)
        BuildPieceImages();
    NormaliseSize();
    RenderBoard();
    if (flush)
        Flush(rect());
    if (!m_game.FirstPaintDone && m_game.GameRunning)
    {
        m_game.FirstPaintDone = true;
        m_game.StartEngineIfDue();
        m_PollTimer.start(500);
    }
}

void TChessBrd::NormaliseSize()
{
    // The control is always square: a change of one side moves the squares half-way towards it.
    const int a = (width() + height()) / 2 - 2 * m_SizeOfBorder;
    // A board too small for a square of one pixel still keeps squares to point at.
    m_SizeOfSquare = std::max(a / 8, 1);
    const int side = 8 * m_SizeOfSquare + 2 * m_SizeOfBorder;
    if (size() != QSize(side, side))
        resize(side, side);
}

void TChessBrd::RenderBoard()
{
    if (m_canvas.size() != size())
    {
        m_canvas = QImage(size(), QImage::Format_RGB32);
        // Point sizes of the coordinate font mean the same on the picture as on the screen.
        m_canvas.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        m_canvas.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    }
    m_batch = true;
    DrawBorder();
    DrawSquares();
    DrawPieces();
    m_batch = false;
}

void TChessBrd::EnsureCanvas()
{
    if (m_canvas.size() != size())
        RenderBoard();
}

void TChessBrd::Flush(const QRect& area)
{
    if (m_batch)
        return;
    // Inside a paint (a move made from the paint entry) the area is drawn with the next one.
    if (m_inPaintEvent)
        update(area);
    else
        repaint(area);
}

void TChessBrd::paintEvent(QPaintEvent* event)
{
    if (m_canvas.size() != size())
    {
        m_inPaintEvent = true;
        PaintEntry(false);
        m_inPaintEvent = false;
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), m_canvas, event->rect());
}

void TChessBrd::DrawBorder()
{
    const int w = width();
    const int h = height();
    const int b = m_SizeOfBorder;
    QPainter painter(&m_canvas);
    painter.setClipRegion(QRegion(0, 0, w, h).subtracted(QRegion(b, b, w - 2 * b, h - 2 * b)));
    if (!m_BorderBitmap.isNull())
        painter.drawTiledPixmap(0, 0, w, h, m_BorderBitmap);
    else
        painter.fillRect(0, 0, w, h, m_BorderColor);
    DrawCoordinates(painter);

    painter.setPen(m_LineStyle);
    painter.setBrush(Qt::NoBrush);
    const QPoint outer[] = {{0, 0}, {w - 1, 0}, {w - 1, w - 1}, {0, w - 1}, {0, 0}};
    painter.drawPolyline(outer, 5);
    const QPoint inner[] = {
        {b - 1, b - 1}, {w - b, b - 1}, {w - b, w - b}, {b - 1, w - b}, {b - 1, b - 1}};
    painter.drawPolyline(inner, 5);
    Flush(rect());
}

void TChessBrd::DrawCoordinates(QPainter& painter)
{
    if (m_DisplayCoords == 0)
        return;
    painter.setFont(m_CoordFont);
    painter.setPen(m_CoordColor);
    const QFontMetrics metrics(m_CoordFont, &m_canvas);
    // The label offsets follow the font's size in points, whichever way the font was given.
    const int s = m_CoordFont.pointSize() > 0
                      ? m_CoordFont.pointSize()
                      : qRound(m_CoordFont.pixelSize() * 72.0 / m_canvas.logicalDpiY());
    const int w = width();
    const int h = height();
    const int b = m_SizeOfBorder;
    const int e = (b - s) / 2 + 1;
    const int c = (m_SizeOfSquare - s) / 2;
    const int q = metrics.height() / 4;
    const char* files = m_WhiteOnTop ? TurnedFileLetters : FileLetters;
    // Positions are the top-left corner of the text.
    const auto label = [&](int x, int y, const QString& text)
    { painter.drawText(x, y + metrics.ascent(), text); };
    for (int i = 0; i < 8; ++i)
    {
        const QString rank = QString::number(m_WhiteOnTop ? i + 1 : 8 - i);
        const QString file = QString(QChar(files[i]));
        const int along = i * m_SizeOfSquare + b + c;
        if (m_DisplayCoords & static_cast<CoordSet>(DisplayCoords::West))
            label(e, along, rank);
        if (m_DisplayCoords & static_cast<CoordSet>(DisplayCoords::East))
            label(w - b + e, along, rank);
        if (m_DisplayCoords & static_cast<CoordSet>(DisplayCoords::North))
            label(along, e - q, file);
        if (m_DisplayCoords & static_cast<CoordSet>(DisplayCoords::South))
            label(along, h - b + e - q, file);
    }
}

void TChessBrd::FillSquares(QPainter& painter, const QRegion& area, bool light)
{
    // Bitmaps are tiled from the control's origin, so one texture runs through all squares of
    // a colour and each square shows a different part of it.
    painter.setClipRegion(area);
    const QPixmap& bitmap = light ? m_SquareLight : m_SquareDark;
    if (!bitmap.isNull())
        painter.drawTiledPixmap(0, 0, width(), height(), bitmap);
    else
        painter.fillRect(area.boundingRect(), light ? m_SquareColorLight : m_SquareColorDark);
}

void TChessBrd::DrawSquares()
{
    QPainter painter(&m_canvas);
    const int s = m_SizeOfSquare;
    for (const bool light : {false, true})
    {
        QRegion area;
        for (int row = 0; row < 8; ++row)
        {
            // The top-left square is light in both orientations.
            for (int column = (row + (light ? 0 : 1)) % 2; column < 8; column += 2)
                area += QRect(BoardLeft + column * s, BoardTop + row * s, s, s);
        }
        FillSquares(painter, area, light);
    }
    painter.end();
    Flush(QRect(BoardLeft, BoardTop, 8 * s, 8 * s));
    DrawBoardLines();
}

void TChessBrd::DrawSquare(Square square)
{
    if (!IsOnBoard(square))
        return;
    EnsureCanvas();
    const QRect area = SquareRect(square);
    {
        QPainter painter(&m_canvas);
        FillSquares(painter, QRegion(area), IsLightSquare(square));
    }
    Flush(area);
}

void TChessBrd::DrawBoardLines()
{
    if (!m_BoardLines || m_game.ReplayMode)
        return;
    EnsureCanvas();
    const int s = m_SizeOfSquare;
    const int w = width();
    const int h = height();
    {
        QPainter painter(&m_canvas);
        painter.setPen(m_LineStyle);
        // The end points lie on the far edge of the playing area, which the lines do not reach.
        for (int i = 1; i < 8; ++i)
        {
            painter.drawLine(BoardLeft + i * s, BoardTop, BoardLeft + i * s, h - BoardTop - 1);
            painter.drawLine(BoardLeft, BoardTop + i * s, w - BoardLeft - 1, BoardTop + i * s);
        }
    }
    Flush(QRect(BoardLeft, BoardTop, 8 * s, 8 * s));
}

void TChessBrd::DrawPieces()
{
    const bool batch = m_batch;
    m_batch = true;
    const auto& cells = m_game.Cells();
    for (int q = 1; q <= 64; ++q)
    {
        if (cells[q] != ' ')
            DrawPiece(static_cast<Square>(q), cells[q]);
    }
    m_batch = batch;
    Flush(QRect(BoardLeft, BoardTop, 8 * m_SizeOfSquare, 8 * m_SizeOfSquare));
}

void TChessBrd::DrawPiece(Square square, char piece)
{
    const int index = ImageIndexOf(piece);
    if (!IsOnBoard(square) || index < 0 || m_PieceImages[index].isNull())
        return;
    EnsureCanvas();
    const QPoint at = PiecePosition(square);
    {
        QPainter painter(&m_canvas);
        painter.drawImage(at, m_PieceImages[index]);
    }
    Flush(QRect(at, m_PieceImages[index].size()));
}

void TChessBrd::ShowPosition(const std::string& oldBoardText)
{
    const auto& cells = m_game.Cells();
    for (int q = 1; q <= 64; ++q)
    {
        const char before = static_cast<std::size_t>(q) <= oldBoardText.size()
                                ? oldBoardText[static_cast<std::size_t>(q - 1)]
                                : ' ';
        if (before == cells[q])
            continue;
        DrawSquare(static_cast<Square>(q));
        if (cells[q] != ' ')
            DrawPiece(static_cast<Square>(q), cells[q]);
    }
    DrawBoardLines();
}
