// The program's entry: the command line, the application with its error trap and the error log
// for crashes, German standard texts, the program's own fonts and icon, then the program's run.
#include "services/FatalErrorLog.h"
#include "services/Services.h"
#include "services/SingleInstance.h"
#include "widgets/DesignedFonts.h"
#include "widgets/MascotPictures.h"
#include "widgets/ZorvApplication.h"
#include "window/CommandLine.h"
#include "window/ProgramStart.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = AnswerInformationOptions(rawArguments))
        return *status;
    // Qt's window-system plugins take the token out of the environment as they start.
    const QByteArray activationToken = TSingleInstance::ActivationToken();

    TZorvApplication app(argc, argv);
    // The user's data and settings folders are named after these: zorv/ZorvChess.
    QApplication::setOrganizationName(QStringLiteral("zorv"));
    QApplication::setApplicationName(ProgramBaseName());
    InstallFatalErrorLog();
    QApplication::setApplicationVersion(ProgramVersion());
    QApplication::setWindowIcon(ProgramIcon());
    // Wayland finds the program's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORV_APP_ID));
    if (const std::optional<int> status = RefuseUnknownArguments(QCoreApplication::arguments()))
        return *status;
    // Qt's own buttons and dialogs speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    LoadDesignedFonts();

    return RunProgram(activationToken);
}
