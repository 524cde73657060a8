#include "widgets/MascotPictures.h"

// The owl's pictures are resources of this static library.
void RegisterMascotResources()
{
    static const bool registered = []
    {
        Q_INIT_RESOURCE(mascot);
        return true;
    }();
    (void)registered;
}

QIcon MascotFrame(int frame)
{
    RegisterMascotResources();
    // The icon finds the "@2x" copy beside the file by itself.
    return QIcon(QStringLiteral(":/mascot/bird-%1.png").arg(frame));
}

QIcon ProgramIcon()
{
    RegisterMascotResources();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/mascot/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}
