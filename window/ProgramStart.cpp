#include "window/ProgramStart.h"

#include "services/Services.h"
#include "services/SingleInstance.h"
#include "window/Form_Vogel.h"
#include "window/ZorvChessForm.h"

#include <memory>

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThread>

namespace
{
constexpr QSize SmallestScreen(1024, 768);

// A later start asked to see the game: it comes forward once it exists, not during the greeting.
void BringForward(TZorvChessForm* gameWindow, const QByteArray& activationToken)
{
    if (gameWindow == nullptr)
        return;
    // Qt's Wayland plugin activates with the token it finds here, and uses it up.
    if (QGuiApplication::platformName() == QLatin1String("wayland") && !activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    if (!BringWindowToFront(gameWindow))
        QApplication::alert(gameWindow);
}

// The owl greets while the game window is made; the owl is gone when this returns, however.
std::unique_ptr<TZorvChessForm> GreetWhileMakingGameWindow()
{
    QCursor::setPos(TForm_Vogel::ScreenCentre());
    const auto splash = std::make_unique<TForm_Vogel>();
    splash->setEnabled(true);
    splash->show();
    splash->Say(QStringLiteral("Hallo"), true);
    // A moment of stillness between the greeting and the next words.
    QThread::msleep(100);
    splash->Say(ProgramInfoText() + u'\n' + QStringLiteral("Bitte warten!"), false);
    PauseWithMessages(2000);
    splash->repaint();
    auto gameWindow = std::make_unique<TZorvChessForm>();
    splash->repaint();
    return gameWindow;
}
} // namespace

QString StartupProblemText(QSize screenSize, qreal devicePixelRatio)
{
    const QSize pixels = screenSize * devicePixelRatio;
    if (pixels.width() < SmallestScreen.width() || pixels.height() < SmallestScreen.height())
        return QStringLiteral("Sie benötigen eine Bildschirmauflösung \nvon mindestens 1024 x 768 "
                              "Bildpunkten!\nBitte ändern Sie diese in den Einstellungen der "
                              "Systemsteuerung!");
    return {};
}

QString StartupRefusal(const QString& problem)
{
    return QStringLiteral("Programm wird nicht ausgeführt.\n\n") + problem;
}

int RunProgram(const QByteArray& activationToken)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QString problem =
        StartupProblemText(screen->geometry().size(), screen->devicePixelRatio());
    TSingleInstance instance;
    if (instance.Claim() == TSingleInstance::TClaim::AnotherRuns)
    {
        // Whatever answers, this start has done its part: no window, message or sound.
        instance.AskRunningCopyToRaise(activationToken);
        return 0;
    }
    if (!problem.trimmed().isEmpty())
    {
        QMessageBox refusal(QMessageBox::NoIcon, ProgramBaseName(), StartupRefusal(problem),
                            QMessageBox::Ok);
        refusal.exec();
        return 1;
    }
    QPointer<TZorvChessForm> shownGameWindow;
    QObject::connect(&instance, &TSingleInstance::RaiseRequested, &instance,
                     [&shownGameWindow](const QByteArray& token)
                     { BringForward(shownGameWindow, token); });
    const std::unique_ptr<TZorvChessForm> gameWindow = GreetWhileMakingGameWindow();
    shownGameWindow = gameWindow.get();
    return RunGameWindow(*gameWindow);
}

int RunGameWindow(TZorvChessForm& form)
{
    // Closing the game window ends the program, whatever other window may still be on screen.
    QObject::connect(&form, &TZorvChessForm::Closed, qApp, [] { QCoreApplication::exit(0); });
    form.show();
    return QApplication::exec();
}
