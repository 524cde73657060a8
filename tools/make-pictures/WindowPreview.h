#pragma once

#include <QImage>

namespace Pictures
{

// The game window roughly as it will look: panels, board, images and the three cursors.
QImage WindowPreview();

// The window's small pictures and the cursors enlarged on light and dark grounds.
QImage SmallPicturesPreview();

} // namespace Pictures
