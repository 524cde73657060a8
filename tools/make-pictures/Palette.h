#pragma once

#include <QColor>

// Colours the pictures share with the game window, so that they sit well together.
namespace Pictures
{

inline const QColor WindowBlue(51, 94, 168);
inline const QColor BorderBlue(51, 95, 168);
inline const QColor LightSquareBlue(58, 110, 165);
inline const QColor DarkSquareGray(128, 128, 128);
inline const QColor LabelColour(209, 225, 250);
inline const QColor GlowColour(141, 190, 255);

// Behind the pieces in the picture cells: the glass buttons' colour, so an unmasked copy of a
// picture (the start button's king) still looks right.
inline const QColor PictureBackground = LightSquareBlue;

// Halfway between the light and the dark square textures.
inline const QColor PieceEdgeBlend(90, 114, 146);

} // namespace Pictures
