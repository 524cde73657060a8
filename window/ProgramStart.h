#pragma once
// The program's run once the command line is read: the checks, the one copy, the owl's
// greeting while the game window is made, then the game window until it closes.
#include <QByteArray>
#include <QSize>
#include <QString>

class TZorvChessForm;

// Why the program will not run on a main screen of that size; empty when it will. The size
// counts device pixels, so a screen scaled up to fewer logical pixels still passes.
QString StartupProblemText(QSize screenSize, qreal devicePixelRatio);

// The refusal shown for a problem text.
QString StartupRefusal(const QString& problem);

// Checks the screen, makes sure this is the only copy (else asks the running one to come
// forward with this start's activation token and ends at once), greets with the owl, and runs
// the game window. Answers the program's exit status.
int RunProgram(const QByteArray& activationToken);

// Shows the game window and runs the event loop until the window closes, by whatever path;
// answers the program's exit status.
int RunGameWindow(TZorvChessForm& form);
