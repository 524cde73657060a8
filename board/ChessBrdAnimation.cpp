// The glide of a moved piece from square to square. It runs without handling events: input
// cannot reach the board meanwhile, and every step is repainted on the screen at once.
#include "board/ChessBrd.h"
#include "board/DragPicture.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

QPoint TChessBrd::SquareOrigin(Square square) const
{
    // Where the piece is drawn on the square, so the glide ends exactly where the piece lands.
    return PiecePosition(square);
}

void TChessBrd::AnimateMove(Square from, Square to)
{
    TDragPicture& picture = DragPicture();
    // A user drag in progress is not glided; its picture just goes.
    if (!picture.isVisible())
    {
        const char piece = m_game.Cells()[SquareIndex(from)];
        const int index = ImageIndexOf(piece);
        if (index >= 0 && IsOnBoard(to))
        {
            picture.SetPicture(m_PieceImages[static_cast<std::size_t>(index)]);
            const int delay = std::max(m_AnimationDelay, 0);
            const QPoint f = InParent(SquareOrigin(from));
            const QPoint t = InParent(SquareOrigin(to));
            if (piece == 'N' || piece == 'n')
            {
                // A knight moves along its L: first sideways, then up or down.
                AnimateHorizontal(f.x(), t.x(), f.y(), delay);
                AnimateVertical(f.y(), t.y(), t.x(), delay);
            }
            else if (f.x() == t.x())
                AnimateVertical(f.y(), t.y(), f.x(), delay);
            else
                AnimateLine(f.x(), f.y(), t.x(), t.y(), delay);
        }
    }
    picture.HideNow();
}

void TChessBrd::ShowGlideStep(QPoint at, int delay)
{
    const auto start = std::chrono::steady_clock::now();
    DragPicture().MoveNow(at);
    if (delay > 0)
        std::this_thread::sleep_until(start + std::chrono::milliseconds(delay));
}

void TChessBrd::AnimateHorizontal(int a, int b, int y, int delay)
{
    const int step = b >= a ? 1 : -1;
    for (int x = a;; x += step)
    {
        ShowGlideStep({x, y}, delay);
        if (x == b)
            break;
    }
}

void TChessBrd::AnimateVertical(int a, int b, int x, int delay)
{
    const int step = b >= a ? 1 : -1;
    for (int y = a;; y += step)
    {
        ShowGlideStep({x, y}, delay);
        if (y == b)
            break;
    }
}

void TChessBrd::AnimateLine(int fx, int fy, int tx, int ty, int delay)
{
    if (fx == tx && fy == ty)
        return;
    const int dx = tx - fx;
    const int dy = ty - fy;
    if (std::abs(dy) > std::abs(dx))
    {
        const double slope = static_cast<double>(dx) / std::abs(dy);
        double x = fx;
        const int step = dy > 0 ? 1 : -1;
        for (int y = fy;; y += step, x += slope)
        {
            ShowGlideStep({static_cast<int>(std::trunc(x)), y}, delay);
            if (y == ty)
                break;
        }
    }
    else
    {
        const double slope = static_cast<double>(dy) / std::abs(dx);
        double y = fy;
        const int step = dx > 0 ? 1 : -1;
        for (int x = fx;; x += step, y += slope)
        {
            ShowGlideStep({x, static_cast<int>(std::trunc(y))}, delay);
            if (x == tx)
                break;
        }
    }
}
