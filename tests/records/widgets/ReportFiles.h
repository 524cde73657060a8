#pragma once
// Reading exported reports back as their users' programs do: the PDF tools of poppler, unrtf,
// and the game reports the tests print.
#include "records/widgets/Report.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs a program and answers what it wrote to its standard output; empty when it failed.
inline QString ProgramOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
    {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF.
inline QStringList PdfPages(const QString& path)
{
    QStringList pages =
        ProgramOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"})
            .split(QLatin1Char('\f'));
    // The text ends with a page break after its last page.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The pictures inside a PDF, in their order, extracted without loss.
inline std::vector<QImage> PdfPictures(const QString& path, const QTemporaryDir& folder)
{
    const QString prefix = folder.filePath(QStringLiteral("picture"));
    ProgramOutput(QStringLiteral("pdfimages"), {QStringLiteral("-png"), path, prefix});
    std::vector<QImage> pictures;
    const QStringList files =
        QDir(folder.path()).entryList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pictures.emplace_back(folder.filePath(file));
    return pictures;
}

// Numbered lines with the letters a German listing uses.
inline QStringList SampleLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1. Zeile %2 Läufer weiß König")
                     .arg((i + 1) / 2)
                     .arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

inline TReport SampleReport(int lineCount)
{
    TReport report(TReportTemplate::BuiltIn());
    report.SetText(QStringLiteral("Title"),
                   QStringLiteral("ZorvChess Vers. 1.0\r\nSpielverlauf vom 24.12.26, 18:00"));
    QImage board(320, 320, QImage::Format_RGB32);
    board.fill(QColor(120, 80, 40));
    report.SetPicture(QStringLiteral("Grafik"), board);
    report.SetLines(SampleLines(lineCount));
    return report;
}
