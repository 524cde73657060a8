// The program's entry: the error log for crashes, German standard texts, the program's own fonts,
// the game window, the message loop.
#include "services/FatalErrorLog.h"
#include "services/Services.h"
#include "widgets/DesignedFonts.h"
#include "widgets/ZorvApplication.h"
#include "window/ProgramStart.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    TZorvApplication app(argc, argv);
    // The user's data and settings folders are named after these: zorv/ZorvChess.
    QApplication::setOrganizationName(QStringLiteral("zorv"));
    QApplication::setApplicationName(ProgramBaseName());
    InstallFatalErrorLog();
    // Qt's own buttons and dialogs speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    LoadDesignedFonts();

    return RunGameWindow();
}
