/*
 * Builds the preview sheets a person looks at to judge the drawings. Each entry of Previews gives
 * an output file name and a function that paints one sheet from the piece, board, texture, window
 * and mascot renderers, and the sheet is made only when that function is called. Enlarged views
 * use nearest-pixel scaling, so single pixels stay visible as blocks.
 */
#include "Preview.h"

#include "BoardPreview.h"
#include "Mascot.h"
#include "Palette.h"
#include "PieceSet.h"
#include "Textures.h"
#include "WindowPreview.h"

#include <QPainter>

namespace Pictures
{
namespace
{

// All twelve pieces large on both square colours, to judge the drawings themselves.
QImage LargePieces()
{
    constexpr int Size = 120;
    QImage sheet(6 * Size, 4 * Size, QImage::Format_RGB32);
    QPainter painter(&sheet);
    // There are six columns, one per piece kind cast from the loop index. Rows 0 and 1 pass true
    // to RenderPiece and rows 2 and 3 pass false, while the square colour alternates by row, so
    // each variant appears once on each colour.
    for (int row = 0; row < 4; ++row)
    {
        painter.fillRect(0, row * Size, 6 * Size, Size,
                         row % 2 == 0 ? LightSquareBlue : DarkSquareGray);
        for (int kind = 0; kind < 6; ++kind)
        {
            painter.drawImage(kind * Size, row * Size,
                              RenderPiece(static_cast<TPieceKind>(kind), row < 2, Size));
        }
    }
    return sheet;
}

QImage Enlarged(const QImage& image, int factor)
{
    // Fast transformation repeats each pixel factor times both ways: a 320 × 160 image at factor 4
    // becomes 1280 × 640 with hard-edged blocks.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The board's textures tiled two by two, to show that they join without seams.
QImage TexturesTiled()
{
    const QImage tiles[] = {BoardBorderTexture(), LightSquareTexture(), DarkSquareTexture(),
                            PanelWallpaper(),     MenuWallpaper(),      HeaderWallpaper()};
    QImage sheet(3 * 512, 2 * 512, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < 6; ++i)
    {
        const QImage& tile = tiles[i];
        // Each tile fills an area twice its size inside its 512-pixel cell, so it repeats two by
        // two. A 256-pixel marble tile fills its whole cell, while the 128 × 27 header strip
        // covers only 256 × 54 and leaves the rest white.
        const QRect area((i % 3) * 512, (i / 3) * 512, 2 * tile.width(), 2 * tile.height());
        painter.drawTiledPixmap(area, QPixmap::fromImage(tile));
    }
    return sheet;
}

// The owl's frames four times enlarged, then its icons, on the window's blue and on white.
QImage MascotSheet()
{
    QImage sheet(3 * 240 + 420, 2 * 340, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int row = 0; row < 2; ++row)
    {
        const QRect band(0, row * 340, sheet.width(), 340);
        painter.fillRect(band, row == 0 ? WindowBlue : QColor(Qt::white));
        for (int frame = 1; frame <= 3; ++frame)
        {
            QImage bird = BirdFrame(frame, 2);
            bird.setDevicePixelRatio(1.0);
            painter.drawImage(QRect((frame - 1) * 240 + 6, band.top() + 10, 228, 320), bird);
        }
        int left = 3 * 240 + 10;
        // Icons run left to right from x 730 with 10 pixels between them, so the last 128-pixel
        // icon ends at x 1092, inside the 1140-pixel width.
        for (const int size : {16, 24, 32, 48, 64, 128})
        {
            painter.drawImage(left, band.top() + 20, ProgramIcon(size));
            left += size + 10;
        }
        painter.drawImage(3 * 240 + 10, band.top() + 160, ProgramIcon(128).scaled(160, 160));
    }
    return sheet;
}

} // namespace

const std::vector<TPicture>& Previews()
{
    static const std::vector<TPicture> previews = {
        {"pieces-40.png", [] { return Enlarged(RenderPieceSet(40), 4); }},
        {"pieces-large.png", &LargePieces},
        {"board-plain-61.png", [] { return PlainBoardPreview(61, RenderPieceSet(40)); }},
        {"board-default-40.png", [] { return DefaultBoardPreview(40, RenderPieceSet(40)); }},
        {"board-window-61.png", [] { return WindowBoardPreview(61, RenderPieceSet(40)); }},
        {"board-window-61-large.png", [] { return WindowBoardPreview(61, RenderPieceSet(60)); }},
        {"board-window-40-zoom.png",
         [] { return Enlarged(WindowBoardPreview(40, RenderPieceSet(40)), 3); }},
        {"textures.png", &TexturesTiled},
        {"window.png", &WindowPreview},
        {"window-pictures.png", &SmallPicturesPreview},
        {"mascot.png", &MascotSheet},
    };
    return previews;
}

} // namespace Pictures
