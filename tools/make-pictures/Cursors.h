#pragma once

#include <QImage>
#include <QPoint>

namespace Pictures
{

// A 32 × 32 cursor picture and the pixel that points. The hot spot is also stored in the PNG
// as the texts "HotSpotX" and "HotSpotY" (QImage::text reads them back).
struct TCursorPicture
{
    QImage Image;
    QPoint HotSpot;
};

TCursorPicture GrabCursor();      // "CR_GRIFF": a hand holding a piece
TCursorPicture ArrowCursor();     // "CR_NEWDEFAULT": the normal pointer
TCursorPicture HourglassCursor(); // "CR_HOURGLASS": busy

// The picture with its hot spot written into it, ready to save.
QImage WithHotSpot(const TCursorPicture& cursor);

} // namespace Pictures
