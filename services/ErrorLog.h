#pragma once
// The error log: the text of the last error that ended the program, kept in the user's data
// folder beside the game records. Each log replaces the one before.
#include <QString>

// The data folder's "<base name>.ERR"; the folder is made when it is missing.
QString ErrorLogPath();

// The log for an error's message: four lines, the second quoting the message, whose own line
// breaks become CR LF. Without the final line break.
QString ErrorLogText(const QString& message);

// Writes the log for the message; false when it cannot be written.
bool WriteErrorLog(const QString& message);
