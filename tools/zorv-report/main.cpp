// zorv-report: the game report from the command line, for checking it from outside the game.
//
//   zorv-report FORMAT FILE MOVE...   plays the moves ("e2e4") from the start position, a pawn
//                                     on the last rank promoted as in the game, and writes the
//                                     report as the game's preview exports it; FORMAT is pdf,
//                                     html, rtf, bmp or jpeg
//   zorv-report password-digest      reads a word on standard input and prints the settings value
//                                     Report/DesignPasswordDigest for it
//
// Exit status: 0 written, 1 a move was refused or the file could not be written, 2 nothing to
// print or a wrong command line.
#include "board/ChessBrd.h"
#include "chess/Square.h"
#include "records/widgets/DesignPassword.h"
#include "records/widgets/ReportExport.h"
#include "records/widgets/ReportOfGame.h"
#include "services/Services.h"
#include "widgets/DesignedFonts.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QStringList>

namespace
{
constexpr int Refused = 1;
constexpr int NothingToDo = 2;

int Usage()
{
    std::cerr << "Aufruf: zorv-report pdf|html|rtf|bmp|jpeg DATEI ZUG...\n"
                 "       zorv-report password-digest   (liest das Wort von der Standardeingabe)\n";
    return NothingToDo;
}

std::optional<TExportFormat> FormatNamed(const QString& name)
{
    for (const TExportFormat format : ExportFormats)
    {
        if (name == ExportExtension(format) ||
            (format == TExportFormat::Jpeg && name == QLatin1String("jpeg")))
            return format;
    }
    return std::nullopt;
}

int PrintPasswordDigest()
{
    std::string word;
    std::getline(std::cin, word);
    // The dialog that takes the word trims it and turns it upper case.
    const QString entry = QString::fromStdString(word).trimmed().toUpper();
    if (entry.isEmpty())
    {
        std::cerr << "Kein Wort auf der Standardeingabe.\n";
        return NothingToDo;
    }
    std::cout << DesignPasswordDigest(entry).toStdString() << '\n';
    return 0;
}

int WriteReport(TExportFormat format, const QString& path, const QStringList& moves)
{
    if (moves.isEmpty())
    {
        std::cerr << "Es gibt keinen Spielverlauf der gedruckt werden könnte.\n";
        return NothingToDo;
    }
    TChessBrd board;
    board.SetAnimateMoves(false);
    for (const QString& move : moves)
    {
        const auto squares = MoveFromText(move.toStdString());
        if (!squares || squares->Promotion != 0 ||
            !board.PlayMove(squares->From, squares->To, false))
        {
            std::cerr << "Zug nicht möglich: " << move.toStdString() << '\n';
            return Refused;
        }
    }
    std::vector<std::string> listing;
    board.Game().GameListing(listing);
    QStringList lines;
    for (const std::string& line : listing)
        lines << QString::fromStdString(line);
    // Titled as the game titles it, whatever this program's own file is called.
    const TReport report =
        ReportOfGame(ProgramTitleText(QStringLiteral("ZorvChess")), lines, board);
    QString error;
    if (!ExportReport(report, format, path, &error))
    {
        std::cerr << "Spielverlauf kann nicht exportiert werden.\nFehler: " << error.toStdString()
                  << '\n';
        return Refused;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadDesignedFonts();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 1 && arguments.front() == QLatin1String("password-digest"))
        return PrintPasswordDigest();
    if (arguments.size() < 2)
        return Usage();
    const std::optional<TExportFormat> format = FormatNamed(arguments[0].toLower());
    if (!format)
        return Usage();
    return WriteReport(*format, arguments[1], arguments.mid(2));
}
