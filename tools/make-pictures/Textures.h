#pragma once

#include <QImage>

namespace Pictures
{

// Seamless tiles for the game window's board: its border and its two square colours.
QImage BoardBorderTexture();
QImage LightSquareTexture();
QImage DarkSquareTexture();

// Seamless tiles for the window's picture panels: side panels and display column, the
// menu and the other panels that open over the board, and the header strip above the board.
QImage PanelWallpaper();
QImage MenuWallpaper();
QImage HeaderWallpaper();

} // namespace Pictures
