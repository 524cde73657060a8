/*
 * Builds the error log's path and text from the shared services and writes one; WriteErrorLog
 * answers WriteTextFile's result for ErrorLogPath and ErrorLogText.
 */
#include "services/ErrorLog.h"

#include "services/Services.h"

QString ErrorLogPath()
{
    return DataFolder() + QLatin1Char('/') + ProgramBaseName() + QStringLiteral(".ERR");
}

QString ErrorLogText(const QString& message)
{
    return QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten.\r\nFehlermeldung: \"") +
           CrLfLineBreaks(message) +
           QStringLiteral("\"\r\nBitte informieren Sie den Autor!\r\nDas Programm wird beendet.");
}

bool WriteErrorLog(const QString& message)
{
    return WriteTextFile(ErrorLogPath(), ErrorLogText(message));
}
