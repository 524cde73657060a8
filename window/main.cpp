// The program's entry: German standard texts, the program's own fonts, the game window, the
// message loop.
#include "widgets/DesignedFonts.h"
#include "window/ZorvChessForm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt's own buttons and dialogs speak the program's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    LoadDesignedFonts();

    TZorvChessForm form;
    form.show();
    return QApplication::exec();
}
