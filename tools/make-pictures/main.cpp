// make-pictures: draws the program's pictures from code and writes them into resources/.
//
// Regenerate after changing a drawing, from the top of the source tree:
//   cmake --build <build-dir> --target make-pictures
//   <build-dir>/make-pictures/make-pictures resources [<preview-folder>]
// (or build this folder alone: cmake -S tools/make-pictures -B <dir> && cmake --build <dir>),
// look at the previews and commit resources/board, resources/window and resources/mascot. The
// output is the same on every run. The preview folder gets the pieces on boards, the textures
// tiled, the window mocked up and the mascot enlarged, to look at, not to commit.
#include "Outputs.h"

#include <cstdio>

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (argc < 2 || argc > 3)
    {
        std::fprintf(stderr, "usage: make-pictures <resources-folder> [<preview-folder>]\n");
        return 2;
    }
    if (!Pictures::WriteResources(QString::fromLocal8Bit(argv[1])))
    {
        return 1;
    }
    if (argc == 3 && !Pictures::WritePreviews(QString::fromLocal8Bit(argv[2])))
    {
        return 1;
    }
    return 0;
}
