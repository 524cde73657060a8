// Figures, not checks: how long a full paint of the game window's board and the repaint of one
// square take. Prints the median of many runs.
#include "BoardFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <QPixmap>

namespace
{
double MedianMicroseconds(const std::function<void()>& run, int times)
{
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        run();
        samples.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(samples.begin(), samples.begin() + times / 2, samples.end());
    return samples[static_cast<std::size_t>(times / 2)];
}
} // namespace

TEST_F(TBoardFixture, BenchmarkFullPaintAndOneSquare)
{
    // The game window's board: 61-pixel squares, textures, coordinates on four sides and lines.
    Board->resize(536, 536);
    Board->SetBorderBitmap(QPixmap(QStringLiteral(":/board/border.png")));
    Board->SetSquareLight(QPixmap(QStringLiteral(":/board/square-light.png")));
    Board->SetSquareDark(QPixmap(QStringLiteral(":/board/square-dark.png")));
    Board->SetDisplayCoords(AllCoords);
    Board->SetBoardLines(true);
    ASSERT_EQ(Board->size(), QSize(536, 536));

    const double full = MedianMicroseconds([this] { Board->PaintControl(); }, 200);
    const double square = MedianMicroseconds(
        [this]
        {
            Board->DrawSquare(Square::E2);
            Board->DrawPiece(Square::E2, 'P');
        },
        2000);
    std::printf(
        "board 536 px: full paint median %.1f us, one square with its piece median %.1f us\n", full,
        square);
}
