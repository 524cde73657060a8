#pragma once
// The owl's pictures from the program's resources, each with its sharper copy for screens of
// twice the resolution.
#include <QIcon>

// Makes the owl's resource files (":/mascot/…") readable; the functions below do it themselves.
void RegisterMascotResources();

// One frame (1..3) of the owl's wing beat, 57 × 80.
QIcon MascotFrame(int frame);

// The program's icon in every size it is drawn in.
QIcon ProgramIcon();
