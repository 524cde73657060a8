#include "window/ErrorTrap.h"

#include "services/ErrorLog.h"
#include "services/Services.h"
#include "widgets/ZorvApplication.h"
#include "window/ZorvChessForm.h"

#include <QCoreApplication>
#include <QTimer>

TErrorTrap::TErrorTrap(TZorvChessForm& form)
    : m_form(form)
{
    // Makes the data folder now, while a failure costs nothing.
    ErrorLogPath();
    if (TZorvApplication* application = TZorvApplication::Instance())
        application->OnException = [this](const QString& message) { AppException(message); };
}

TErrorTrap::~TErrorTrap()
{
    if (TZorvApplication* application = TZorvApplication::Instance())
        application->OnException = nullptr;
}

void TErrorTrap::AppException(const QString& message)
{
    // Ignored before anything else, so the window's clocks and chores go on.
    if (message.contains(QStringLiteral("listenindex"), Qt::CaseInsensitive))
        return;
    // Its chores could raise the same error again while the notice shows.
    m_form.Kopf_Timer().stop();
    // A log that cannot be written is no reason to keep the user from the notice.
    WriteErrorLog(message);
    ShowNotice(ErrorLogText(message));
    m_form.close();
    // Last, so that this status wins over the one the closed window asks for.
    QCoreApplication::exit(1);
}
