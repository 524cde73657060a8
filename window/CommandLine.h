#pragma once
// The program's command line. Help and version are answered before any window system is
// touched, so they work without a display; whatever else is left once Qt has taken its own
// options is refused.
#include <optional>

#include <QStringList>

// With -h/--help or -v/--version among the raw arguments (Qt's own options still in them):
// prints the German usage or "<name> <version>" on stdout and answers the exit status 0.
// Otherwise none.
std::optional<int> AnswerInformationOptions(const QStringList& rawArguments);

// Any argument besides the program's own name: a German message on stderr and the exit
// status 1. Otherwise none.
std::optional<int> RefuseUnknownArguments(const QStringList& arguments);
