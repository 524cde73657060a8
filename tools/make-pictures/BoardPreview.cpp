/*
 * Renders a picture of a board in one of three looks. The border and the 64 squares are filled
 * with a texture or a plain colour, then the grid lines, the frames and the rank and file labels
 * are drawn. Pieces from a sprite set, laid out as in PreviewPosition, are copied pixel by pixel
 * through their masks after the painter has finished, so they land on the painted squares
 * unchanged.
 */
#include "BoardPreview.h"

#include "Palette.h"
#include "Textures.h"

#include <QPainter>

namespace Pictures
{
namespace
{

// Width of the frame around the squares, which also holds the labels.
constexpr int Border = 24;

// Every kind of both colours stands on both square colours.
constexpr const char* PreviewPosition = "rnbqkbnr"
                                        "pppppppp"
                                        "PNBRQK.."
                                        ".PNBRQK."
                                        "pnbrqk.."
                                        ".pnbrqk."
                                        "PPPPPPPP"
                                        "RNBQKBNR";

// Each colour is used only where the matching tile is null, as in the plain and default looks.
struct TBoardLook
{
    QColor BorderColour;
    QColor Light;
    QColor Dark;
    QImage BorderTile;
    QImage LightTile;
    QImage DarkTile;
};

void FillTiled(QPainter& painter, const QRect& area, const QImage& tile, const QColor& colour)
{
    painter.save();
    painter.setClipRect(area);
    // A null image falls back to the colour; otherwise tiling with the area's top-left as offset
    // keeps the pattern aligned to the image origin, so it runs on unbroken across squares.
    if (tile.isNull())
    {
        painter.fillRect(area, colour);
    }
    else
    {
        // Tiles start at the board's origin, as the board draws them.
        painter.drawTiledPixmap(area, QPixmap::fromImage(tile), area.topLeft());
    }
    painter.restore();
}

// Draws the picture where the mask is black, exactly as the board's masked drawing does.
void DrawMasked(QImage& target, const QImage& set, int kind, int colour, int cell, QPoint at)
{
    for (int y = 0; y < cell; ++y)
    {
        for (int x = 0; x < cell; ++x)
        {
            // The set is four cells high: the picture of colour c sits in row 2c, its mask in row
            // 2c+1, and the kind picks the column. A black queen has kind 4 and colour 1, so its
            // mask is row 3 and its picture row 2.
            const QPoint maskPixel(kind * cell + x, (2 * colour + 1) * cell + y);
            if (qRed(set.pixel(maskPixel)) < 128)
            {
                target.setPixel(at + QPoint(x, y), set.pixel(maskPixel - QPoint(0, cell)));
            }
        }
    }
}

QImage BoardPreview(int square, const QImage& set, const TBoardLook& look)
{
    // A square of 40 gives 8*40 + 2*24 = 368 pixels a side.
    const int side = 8 * square + 2 * Border;
    QImage board(side, side, QImage::Format_RGB32);
    QPainter painter(&board);
    FillTiled(painter, board.rect(), look.BorderTile, look.BorderColour);
    for (int row = 0; row < 8; ++row)
    {
        for (int column = 0; column < 8; ++column)
        {
            const QRect area(Border + column * square, Border + row * square, square, square);
            // Row 0, column 0, the top-left square, is light.
            const bool light = (row + column) % 2 == 0;
            FillTiled(painter, area, light ? look.LightTile : look.DarkTile,
                      light ? look.Light : look.Dark);
        }
    }
    painter.setPen(QColor(192, 192, 192));
    for (int i = 1; i < 8; ++i)
    {
        painter.drawLine(Border + i * square, Border, Border + i * square, side - Border);
        painter.drawLine(Border, Border + i * square, side - Border, Border + i * square);
    }
    painter.drawRect(0, 0, side - 1, side - 1);
    painter.drawRect(Border - 1, Border - 1, side - 2 * Border + 1, side - 2 * Border + 1);
    QFont font("DejaVu Sans");
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < 8; ++i)
    {
        const QRect rank(0, Border + i * square, Border, square);
        const QRect file(Border + i * square, 0, square, Border);
        // Row 0 is labelled 8 and column 0 is labelled A; every label appears on both opposite
        // sides.
        const QString rankText = QString::number(8 - i);
        const QString fileText = QString(QChar(u'A' + i));
        painter.drawText(rank, Qt::AlignCenter, rankText);
        painter.drawText(rank.translated(side - Border, 0), Qt::AlignCenter, rankText);
        painter.drawText(file, Qt::AlignCenter, fileText);
        painter.drawText(file.translated(0, side - Border), Qt::AlignCenter, fileText);
    }
    painter.end();

    const int cell = set.height() / 4;
    // Centres a piece in its square: a square of 40 and a cell of 32 give 4.
    const int offset = (square - cell) / 2;
    const QString letters = QStringLiteral("PNBRQKpnbrqk");
    for (int q = 0; q < 64; ++q)
    {
        // Dots are not among the letters, so their squares stay empty; uppercase letters give
        // indexes 0 to 5 and colour 0, lowercase give 6 to 11 and colour 1.
        const int index = letters.indexOf(QLatin1Char(PreviewPosition[q]));
        if (index >= 0)
        {
            const QPoint at(Border + (q % 8) * square + offset, Border + (q / 8) * square + offset);
            DrawMasked(board, set, index % 6, index / 6, cell, at);
        }
    }
    return board;
}

TBoardLook PlainWindowLook()
{
    return {BorderBlue, LightSquareBlue, DarkSquareGray, {}, {}, {}};
}

TBoardLook WindowLook()
{
    return {BorderBlue,           LightSquareBlue,      DarkSquareGray,
            BoardBorderTexture(), LightSquareTexture(), DarkSquareTexture()};
}

TBoardLook DefaultLook()
{
    return {Qt::black, QColor(192, 192, 192), DarkSquareGray, {}, {}, {}};
}

} // namespace

QImage WindowBoardPreview(int square, const QImage& set)
{
    return BoardPreview(square, set, WindowLook());
}

QImage PlainBoardPreview(int square, const QImage& set)
{
    return BoardPreview(square, set, PlainWindowLook());
}

QImage DefaultBoardPreview(int square, const QImage& set)
{
    return BoardPreview(square, set, DefaultLook());
}

} // namespace Pictures
