/*
 * Builds the game report on the built-in template. The title gets the header text and the current
 * date and time in the system's short format; the board picture is read from the file the board
 * writes, and that file is then deleted; the move lines fill the data band. Each object is set
 * only when the template has it.
 */
#include "records/widgets/ReportOfGame.h"

#include "board/ChessBrd.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

TReport ReportOfGame(const QString& headerText, const QStringList& lines, TChessBrd& board)
{
    TReport report(TReportTemplate::BuiltIn());
    const QString title = QStringLiteral("Title");
    if (report.Template().FindObject(title) != nullptr)
    {
        const QString now =
            QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
        report.SetText(title, headerText + QStringLiteral("\r\nSpielverlauf vom ") + now);
    }
    const QString boardPicture = QStringLiteral("Grafik");
    if (report.Template().FindObject(boardPicture) != nullptr)
    {
        // The picture only passes through its file; nothing of it stays behind.
        const QString file = board.SaveBoardPicture();
        // An empty path means no picture was written, so the template's own picture is used or the
        // object is left out.
        if (!file.isEmpty())
        {
            report.SetPicture(boardPicture, QImage(file));
            QFile::remove(file);
        }
    }
    report.SetLines(lines);
    return report;
}
