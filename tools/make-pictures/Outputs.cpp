/*
 * Lists each picture file as a relative path and a function that draws it, and writes every entry
 * below a folder. The resource table is built once, on the first call, and WriteAll goes through a
 * list in order: it makes the parent folder, draws the picture and saves it, and stops at the
 * first failure, keeping the files already written. WriteResources adds the SVG icon after the
 * table, and WritePreviews runs the same writer over the list from Previews.
 */
#include "Outputs.h"

#include "Cursors.h"
#include "Mascot.h"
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
    // A function-local static, built on the first call; entries with arguments use lambdas, the
    // others point straight at the drawing functions.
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
        {"mascot/bird-1.png", [] { return BirdFrame(1, 1); }},
        {"mascot/bird-2.png", [] { return BirdFrame(2, 1); }},
        {"mascot/bird-3.png", [] { return BirdFrame(3, 1); }},
        {"mascot/bird-1@2x.png", [] { return BirdFrame(1, 2); }},
        {"mascot/bird-2@2x.png", [] { return BirdFrame(2, 2); }},
        {"mascot/bird-3@2x.png", [] { return BirdFrame(3, 2); }},
        {"mascot/icon-16.png", [] { return ProgramIcon(16); }},
        {"mascot/icon-24.png", [] { return ProgramIcon(24); }},
        {"mascot/icon-32.png", [] { return ProgramIcon(32); }},
        {"mascot/icon-48.png", [] { return ProgramIcon(48); }},
        {"mascot/icon-64.png", [] { return ProgramIcon(64); }},
        {"mascot/icon-128.png", [] { return ProgramIcon(128); }},
        {"mascot/icon-256.png", [] { return ProgramIcon(256); }},
    };
    return outputs;
}

bool WriteAll(const std::vector<TPicture>& pictures, const QString& folder)
{
    for (const TPicture& picture : pictures)
    {
        // The path is relative, so "board/border.png" under "res" becomes "res/board/border.png".
        const QString fileName = folder + u'/' + QLatin1String(picture.Path);
        // Mkpath also succeeds when the folder already exists, and the picture is drawn only once
        // its folder is there; QImage::save chooses the format from the suffix, so ".bmp" entries
        // are written as BMP files.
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
    const QString svgIcon = resourcesFolder + QStringLiteral("/mascot/icon.svg");
    // The SVG is written after the table, so the mascot folder it goes into has already been made
    // by WriteAll for the icon PNGs.
    if (!WriteAll(Resources(), resourcesFolder))
    {
        return false;
    }
    if (!WriteProgramIconSvg(svgIcon))
    {
        // A failure here means every PNG and BMP file is already written and only the SVG is
        // missing.
        std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(svgIcon));
        return false;
    }
    return true;
}

bool WritePreviews(const QString& previewFolder)
{
    return WriteAll(Previews(), previewFolder);
}

} // namespace Pictures
