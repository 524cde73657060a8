#pragma once
// TZorvApplication: the program's application object. An error that an event or message handler
// throws and nothing catches ends here instead of unwinding the event loop: its text goes to
// OnException. An error thrown while OnException still runs ends the event loop at once with
// status 1, so a handler that fails again can neither loop nor hang. Without a handler, or in
// another thread than the GUI thread, the error terminates the program (std::terminate, with the
// error still current, so a terminate handler can read it).
#include <functional>

#include <QApplication>
#include <QString>

class TZorvApplication : public QApplication
{
    Q_OBJECT

public:
    TZorvApplication(int& argc, char** argv);

    // Receives the text of an error that escaped a handler in the GUI thread: what() of a
    // std::exception (UTF-8), "Unbekannter Fehler" for anything else.
    std::function<void(const QString& message)> OnException;

    // The program's application object; null while the application is of another class.
    static TZorvApplication* Instance();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Called inside the catch clause, so the error is still current.
    void HandleUncaught(const QString& message);

    bool m_handling = false;
};
