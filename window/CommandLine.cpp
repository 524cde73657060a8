/*
 * Runs two checks at different moments. AnswerInformationOptions reads the raw arguments with a
 * parser that knows only help and version. RefuseUnknownArguments looks at the list after Qt has
 * removed its own options.
 */
#include "window/CommandLine.h"

#include "services/Services.h"

#include <cstdio>

#include <QCommandLineParser>

namespace
{
void Print(std::FILE* stream, const QString& text)
{
    // Flushing makes the text appear even when the program exits right after.
    std::fputs(qUtf8Printable(text), stream);
    std::fflush(stream);
}

QString Usage()
{
    return QStringLiteral("Aufruf: %1 [Option]\n"
                          "\n"
                          "Schach mit deutscher Oberfläche: gegen den eingebauten Gegner oder zu "
                          "zweit an einem Brett.\n"
                          "\n"
                          "Optionen:\n"
                          "  -h, --help     zeigt diese Hilfe\n"
                          "  -v, --version  zeigt die Versionsnummer\n"
                          "\n"
                          "Dazu kennt das Programm die Optionen von Qt, etwa -platform oder "
                          "-style.\n")
        .arg(ProgramBaseName());
}
} // namespace

std::optional<int> AnswerInformationOptions(const QStringList& rawArguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words ("-platform", "-reverse"); read as bundles of
    // letters they would be taken for -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Qt's options are unknown here; they are checked once Qt has taken them.
    (void)parser.parse(rawArguments);
    // When both are given, help wins over version.
    if (parser.isSet(help))
    {
        Print(stdout, Usage());
        return 0;
    }
    if (parser.isSet(version))
    {
        Print(stdout, ProgramBaseName() + u' ' + ProgramVersion() + u'\n');
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RefuseUnknownArguments(const QStringList& arguments)
{
    // Element 0 is the program's name, so a list of one leaves nothing to refuse.
    if (arguments.size() < 2)
        return std::nullopt;
    // Only the first extra argument is named. For example, {prog, "--fast", "x"} reports
    // "Unbekannte Option" for "--fast" and answers 1, while {prog, "x"} reports "Unerwartetes
    // Argument".
    const QString& first = arguments.at(1);
    const QString what = first.startsWith(u'-') ? QStringLiteral("Unbekannte Option")
                                                : QStringLiteral("Unerwartetes Argument");
    Print(stderr, QStringLiteral("%1: %2 \"%3\". \"%1 --help\" zeigt, was möglich ist.\n")
                      .arg(ProgramBaseName(), what, first));
    return 1;
}
