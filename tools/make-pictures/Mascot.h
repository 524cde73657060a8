#pragma once

#include <QImage>
#include <QString>

namespace Pictures
{

// The mascot, a blue owl, in three frames of one wing beat: 1 wings half raised, 2 up, 3 down,
// so that the owl rests with folded wings once the beat has played. Each frame is 57 × 80 pixels
// times `scale`, transparent around the bird. Its eyes are not drawn: the splash window puts a live
// pair at (17, 0) of the picture, 25 × 17, and the owl's head covers that box completely so nothing
// shows through beside the eyes.
QImage BirdFrame(int frame, int scale);

// The program's icon: the resting owl with its eyes, looking ahead, centred in a square of size
// pixels.
QImage ProgramIcon(int size);

// The same icon as an SVG file; false when it cannot be written.
bool WriteProgramIconSvg(const QString& fileName);

} // namespace Pictures
