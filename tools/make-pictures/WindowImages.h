#pragma once

#include <QImage>

namespace Pictures
{

// The round glass images of the game window's side panels (45 × 45 unless noted), with
// transparent corners so the panel's wallpaper shows around them.
QImage MenuImage();
QImage UpdateImage(); // 32 × 32
QImage CloseImage();
QImage CloseImageHighlighted();
QImage TakeBackImage();

// The program's emblem beside the display column, 23 × 32: a golden knight.
QImage LogoImage();

} // namespace Pictures
