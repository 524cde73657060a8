#include "Outputs.h"

#include "Cursors.h"
#include "PieceSet.h"
#include "Preview.h"
#include "Textures.h"
#include "WindowImages.h"

#include <cstdio>
#include <vector>

#include <QDir>
#include <QImage>

namespace Pictures
{
namespace
{

const std::vector<TPicture>& Resources()
{
    static const std::vector<TPicture> outputs = {
        {"board/setzorv.bmp", [] { return RenderPieceSet(40); }},
        {"board/setzorv60.bmp", [] { return RenderPieceSet(60); }},
        {"board/border.png", &BoardBorderTexture},
        {"board/square-light.png", &LightSquareTexture},
        {"board/square-dark.png", &DarkSquareTexture},
        {"window/wallpaper-panel.png", &PanelWallpaper},
        {"window/wallpaper-menu.png", &MenuWallpaper},
        {"window/wallpaper-header.png", &HeaderWallpaper},
        {"window/menu.png", &MenuImage},
        {"window/update.png", &UpdateImage},
        {"window/close.png", &CloseImage},
        {"window/close-highlighted.png", &CloseImageHighlighted},
        {"window/takeback.png", &TakeBackImage},
        {"window/logo.png", &LogoImage},
        {"window/cursor-griff.png", [] { return WithHotSpot(GrabCursor()); }},
        {"window/cursor-newdefault.png", [] { return WithHotSpot(ArrowCursor()); }},
        {"window/cursor-hourglass.png", [] { return WithHotSpot(HourglassCursor()); }},
    };
    return outputs;
}

bool WriteAll(const std::vector<TPicture>& pictures, const QString& folder)
{
    for (const TPicture& picture : pictures)
    {
        const QString fileName = folder + u'/' + QLatin1String(picture.Path);
        if (!QDir().mkpath(QFileInfo(fileName).path()) || !picture.Draw().save(fileName))
        {
            std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(fileName));
            return false;
        }
    }
    return true;
}

} // namespace

bool WriteResources(const QString& resourcesFolder)
{
    return WriteAll(Resources(), resourcesFolder);
}

bool WritePreviews(const QString& previewFolder)
{
    return WriteAll(Previews(), previewFolder);
}

} // namespace Pictures
