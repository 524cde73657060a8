#include "widgets/ZorvApplication.h"

#include <exception>

#include <QThread>

TZorvApplication::TZorvApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

TZorvApplication* TZorvApplication::Instance()
{
    return qobject_cast<TZorvApplication*>(QCoreApplication::instance());
}

bool TZorvApplication::notify(QObject* receiver, QEvent* event)
{
    try
    {
        return QApplication::notify(receiver, event);
    }
    catch (const std::exception& error)
    {
        HandleUncaught(QString::fromUtf8(error.what()));
    }
    catch (...)
    {
        HandleUncaught(QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}

void TZorvApplication::HandleUncaught(const QString& message)
{
    // The handler works with windows, which belong to the GUI thread.
    if (!OnException || QThread::currentThread() != thread())
        std::terminate();
    if (m_handling)
    {
        exit(1);
        return;
    }
    m_handling = true;
    // A copy: the handler may be replaced while it runs.
    const auto handler = OnException;
    try
    {
        handler(message);
    }
    catch (...)
    {
        exit(1);
    }
    m_handling = false;
}
