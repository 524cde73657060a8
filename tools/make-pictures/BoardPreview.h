#pragma once

#include <QImage>

namespace Pictures
{

// A board of 8 × `square` pixels with its 24-pixel border, a position that puts every piece on
// both square colours, and the pieces of `set` drawn through their masks as the board does.
// Textured as on the game window, in the window's plain colours, or in the control's defaults.
QImage WindowBoardPreview(int square, const QImage& set);
QImage PlainBoardPreview(int square, const QImage& set);
QImage DefaultBoardPreview(int square, const QImage& set);

} // namespace Pictures
