#include "window/ProgramStart.h"

#include "window/ZorvChessForm.h"

#include <QApplication>

int RunGameWindow()
{
    TZorvChessForm form;
    // Closing the game window ends the program, whatever other window may still be on screen.
    QObject::connect(&form, &TZorvChessForm::Closed, qApp, [] { QCoreApplication::exit(0); });
    form.show();
    return QApplication::exec();
}
