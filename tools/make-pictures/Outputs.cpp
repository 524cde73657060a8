#include "Outputs.h"

#include "Cursors.h"
#include "PieceSet.h"
#include "Preview.h"
#include "Textures.h"
#include "WindowImages.h"

#include <cstdio>
#include <functional>
#include <vector>

#include <QDir>
#include <QImage>

namespace Pictures
{
namespace
{

struct TOutput
{
    const char* Path;
    std::function<QImage()> Draw;
};

const std::vector<TOutput>& Resources()
{
    static const std::vector<TOutput> outputs = {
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

bool Save(const QImage& image, const QString& fileName)
{
    if (!QDir().mkpath(QFileInfo(fileName).path()) || !image.save(fileName))
    {
        std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(fileName));
        return false;
    }
    return true;
}

} // namespace

bool WriteResources(const QString& resourcesFolder)
{
    for (const TOutput& output : Resources())
    {
        if (!Save(output.Draw(), resourcesFolder + u'/' + QLatin1String(output.Path)))
        {
            return false;
        }
    }
    return true;
}

bool WritePreviews(const QString& previewFolder)
{
    for (const TPreview& preview : Previews())
    {
        if (!Save(preview.Draw(), previewFolder + u'/' + QLatin1String(preview.Name)))
        {
            return false;
        }
    }
    return true;
}

} // namespace Pictures
