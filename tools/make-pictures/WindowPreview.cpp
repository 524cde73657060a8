/*
 * Mocks up the game window, and a sheet of its small pictures, by painting the textures, board
 * preview, glass images, logo, captured pieces and cursors at fixed pixel positions. Later drawing
 * covers earlier drawing, so the order decides what lies on top: the opened menu panel is painted
 * last, over the board.
 */
#include "WindowPreview.h"

#include "BoardPreview.h"
#include "Cursors.h"
#include "Palette.h"
#include "PieceSet.h"
#include "Textures.h"
#include "WindowImages.h"

#include <QLinearGradient>
#include <QPainter>

namespace Pictures
{
namespace
{

void Wallpaper(QPainter& painter, const QRect& area, const QImage& tile)
{
    painter.drawTiledPixmap(area, QPixmap::fromImage(tile));
}

// A captured piece as the window shows it: the picture reduced to 7 pixels less, masked.
QImage CapturedPiece(int index)
{
    // The set is read by position: kind picks the 40-pixel column, and colour picks a pair of rows
    // whose first row holds the picture and whose second holds a mask. For index 7 (kind 1, colour
    // 1), pixels come from y 80..119 wherever the mask at y 120..159 has red below 128; all other
    // pixels stay transparent.
    const QImage set = RenderPieceSet(40);
    const int kind = index % 6;
    const int colour = index / 6;
    QImage piece(40, 40, QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
    {
        for (int x = 0; x < 40; ++x)
        {
            if (qRed(set.pixel(kind * 40 + x, (2 * colour + 1) * 40 + y)) < 128)
            {
                piece.setPixel(x, y, set.pixel(kind * 40 + x, 2 * colour * 40 + y));
            }
        }
    }
    return piece.scaled(33, 33, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void Label(QPainter& painter, QPoint at, const QString& text, int pixels, bool bold = true)
{
    // setPixelSize fixes the text height in pixels, and the point passed to drawText is the text's
    // baseline.
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(LabelColour);
    painter.drawText(at, text);
}

QImage Cursors(const QColor& ground)
{
    QImage sheet(3 * 40, 40, QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter painter(&sheet);
    int left = 4;
    // Each cursor sits 4 pixels into its own 40-pixel cell, with a red point marking its hot spot.
    for (const TCursorPicture& cursor : {GrabCursor(), ArrowCursor(), HourglassCursor()})
    {
        painter.drawImage(left, 4, cursor.Image);
        painter.setPen(Qt::red);
        painter.drawPoint(QPoint(left, 4) + cursor.HotSpot);
        left += 40;
    }
    return sheet;
}

} // namespace

QImage WindowPreview()
{
    QImage window(868, 567, QImage::Format_RGB32);
    window.fill(WindowBlue);
    QPainter painter(&window);
    QLinearGradient shade(0.0, 1.0, 0.0, 596.0);
    shade.setColorAt(0.0, QColor(190, 202, 227));
    shade.setColorAt(1.0, QColor(51, 95, 168));
    painter.fillRect(1, 1, 658, 595, shade);
    Wallpaper(painter, QRect(1, 1, 60, 595), PanelWallpaper());
    Wallpaper(painter, QRect(599, 1, 58, 595), PanelWallpaper());
    Wallpaper(painter, QRect(61, 1, 536, 27), HeaderWallpaper());
    Wallpaper(painter, QRect(663, 1, 204, 565), PanelWallpaper());
    painter.drawImage(61, 28, WindowBoardPreview(61, RenderPieceSet(40)));

    painter.drawImage(1 + 8, 1 + 5, MenuImage());
    painter.drawImage(1 + 15, 1 + 56, UpdateImage());
    painter.drawImage(599 + 6, 1 + 5, CloseImage());
    painter.drawImage(599 + 6, 1 + 505, TakeBackImage());
    painter.drawImage(663 + 25, 1 + 512, LogoImage());
    // Top edges of the five captured-piece rows. Only kinds 0 to 4 are shown: the left panel takes
    // indices 6..10 and the right panel 0..4, each with a count label beside it.
    const int rows[] = {184, 233, 282, 329, 379};
    for (int kind = 0; kind < 5; ++kind)
    {
        painter.drawImage(1 + 2, 1 + rows[kind], CapturedPiece(6 + kind));
        painter.drawImage(599 + 24, 1 + rows[kind], CapturedPiece(kind));
        Label(painter, QPoint(1 + 38, 1 + rows[kind] + 22), QStringLiteral("0"), 15);
        Label(painter, QPoint(599 + 9, 1 + rows[kind] + 22), QStringLiteral("2"), 15);
    }
    Label(painter, QPoint(250, 19), QStringLiteral("ZorvChess – Schach"), 13);
    Label(painter, QPoint(671, 397), QStringLiteral("Status: weiß ist am Zug!"), 11);

    // The menu panel opened over the board, and the highlighted close image beside it.
    Wallpaper(painter, QRect(1, 28, 200, 225), MenuWallpaper());
    painter.setPen(QColor(110, 149, 210));
    painter.drawLine(5, 28 + 80, 196, 28 + 80);
    Label(painter, QPoint(12, 28 + 20), QStringLiteral("Neues Spiel"), 13);
    Label(painter, QPoint(12, 28 + 102), QStringLiteral("E-Mail an den Autor"), 13);
    painter.drawImage(720, 5, CloseImageHighlighted());
    painter.drawImage(780, 5, Cursors(QColor(220, 220, 220)));
    return window;
}

QImage SmallPicturesPreview()
{
    constexpr int Zoom = 4;
    QImage sheet(5 * 50 + 30, 2 * 50 + 2 * 40, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    Wallpaper(painter, QRect(0, 0, sheet.width(), 50), PanelWallpaper());
    Wallpaper(painter, QRect(0, 50, sheet.width(), 50), MenuWallpaper());
    // Each image is drawn on both wallpapers, and left advances by its width plus 4. The widths
    // 45, 32, 45, 45, 45 and 23 end at x 261 of the 280-pixel sheet.
    int left = 2;
    for (const QImage& image : {MenuImage(), UpdateImage(), CloseImage(), CloseImageHighlighted(),
                                TakeBackImage(), LogoImage()})
    {
        painter.drawImage(left, 2, image);
        painter.drawImage(left, 52, image);
        left += image.width() + 4;
    }
    // Three cursor strips of 120 × 40 each, on a light, a dark and a light-square ground.
    painter.drawImage(0, 100, Cursors(QColor(240, 240, 240)));
    painter.drawImage(120, 100, Cursors(QColor(40, 40, 48)));
    painter.drawImage(0, 140, Cursors(LightSquareBlue));
    painter.end();
    // Nearest-pixel enlargement by 4 turns the 280 × 180 sheet into 1120 × 720 with sharp pixel
    // blocks.
    return sheet.scaled(sheet.size() * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace Pictures
