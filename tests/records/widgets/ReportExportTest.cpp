// The exported files of a 50-line report read back: texts with umlauts page by page, the
// pictures inside them, the page pictures and their names, and exports that cannot be written.
#include "records/widgets/ReportExport.h"

#include "ReportFiles.h"

#include <QFile>
#include <QRegularExpression>

namespace
{
constexpr int LineCount = 50;

QString ReadText(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Each page's lines in order, then its page number; the title on the first page.
void ExpectPagesOfText(const QStringList& pages)
{
    ASSERT_EQ(pages.size(), 2);
    const QStringList lines = SampleLines(LineCount);
    for (int page = 0; page < 2; ++page)
    {
        const QString& text = pages[page];
        const QStringList pageLines = page == 0 ? lines.mid(0, 43) : lines.mid(43);
        qsizetype at = 0;
        for (const QString& line : pageLines)
        {
            const qsizetype found = text.indexOf(line, at);
            ASSERT_GE(found, at) << line.toStdString() << " on page " << page + 1;
            at = found + line.size();
        }
        EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("Seite: %1").arg(page + 1)));
        EXPECT_EQ(text.contains(QStringLiteral("Spielverlauf vom")), page == 0);
    }
}

class ReportExport : public testing::Test
{
protected:
    QString Export(TExportFormat format, const QString& name)
    {
        const QString path = folder.filePath(name);
        QString error;
        EXPECT_TRUE(ExportReport(report, format, path, &error)) << error.toStdString();
        return path;
    }

    const TReport report = SampleReport(LineCount);
    QTemporaryDir folder;
};

TEST_F(ReportExport, HtmlHoldsThePagesAndTheirPictures)
{
    const QString html = ReadText(Export(TExportFormat::Html, QStringLiteral("report.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QStringList pages = html.split(QStringLiteral("<div class=\"page\">"));
    pages.removeFirst();
    for (QString& page : pages)
        page.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
    ExpectPagesOfText(pages);

    static const QRegularExpression picture(QStringLiteral("src=\"data:image/png;base64,([^\"]+)"));
    std::vector<QImage> pictures;
    for (const QRegularExpressionMatch& match : picture.globalMatch(html))
        pictures.push_back(QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1())));
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_EQ(pictures[0].size(), QSize(55, 55)) << "the owl";
    EXPECT_EQ(pictures[1].size(), QSize(320, 320)) << "the board";
}

TEST_F(ReportExport, RtfReadsBackWithUmlautsAndPictures)
{
    const QString path = Export(TExportFormat::Rtf, QStringLiteral("report.rtf"));
    const QString rtf = ReadText(path);
    EXPECT_FALSE(rtf.contains(QStringLiteral("ä"))) << "RTF is 7-bit text";
    EXPECT_EQ(rtf.count(QStringLiteral("\\page")), 1);
    // unrtf writes the text in Latin-1 and a page break as an empty line, so the pages are cut
    // after the first page's number.
    QProcess unrtf;
    // unrtf drops the pictures it meets into its working folder.
    unrtf.setWorkingDirectory(folder.path());
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    ASSERT_TRUE(unrtf.waitForFinished(60000));
    const QString text = QString::fromLatin1(unrtf.readAllStandardOutput());
    const qsizetype firstPageEnd = text.indexOf(QStringLiteral("Seite: 1")) + 8;
    ExpectPagesOfText({text.left(firstPageEnd), text.mid(firstPageEnd)});

    static const QRegularExpression picture(
        QStringLiteral("\\\\pngblip[^\\n]*\\n([0-9a-f\\n]+)\\}"));
    std::vector<QImage> pictures;
    for (const QRegularExpressionMatch& match : picture.globalMatch(rtf))
        pictures.push_back(QImage::fromData(
            QByteArray::fromHex(match.captured(1).remove(QLatin1Char('\n')).toLatin1())));
    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_EQ(pictures[0].size(), QSize(55, 55));
    EXPECT_EQ(pictures[1].size(), QSize(320, 320));
}

class PageImages : public ReportExport, public testing::WithParamInterface<TExportFormat>
{
};

TEST_P(PageImages, OnePictureForEveryPageNamedAfterItsNumber)
{
    const QString extension = ExportExtension(GetParam());
    Export(GetParam(), QStringLiteral("seiten.") + extension);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("seiten.") + extension,
                           QStringLiteral("seiten_2.") + extension}));
    for (const QString& name : {QStringLiteral("seiten."), QStringLiteral("seiten_2.")})
    {
        const QImage page(folder.filePath(name + extension));
        // A4 at 150 dots per inch.
        ASSERT_EQ(page.size(), QSize(1240, 1754)) << name.toStdString();
        // Some ink where the first line of the page stands.
        const int lineY = name == QStringLiteral("seiten.") ? 645 : 70;
        bool inked = false;
        for (int x = 60; x < 600 && !inked; ++x)
            inked = qGray(page.pixel(x, lineY)) < 128;
        EXPECT_TRUE(inked) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, PageImages,
                         testing::Values(TExportFormat::Bmp, TExportFormat::Jpeg),
                         [](const auto& row) { return ExportExtension(row.param).toStdString(); });

class FailedExports : public ReportExport, public testing::WithParamInterface<TExportFormat>
{
};

// Tests run as the administrator, whom permissions do not stop: a file stands where the folder
// should be.
TEST_P(FailedExports, SayWhyAndLeaveNoFile)
{
    const QString blocked = folder.filePath(QStringLiteral("blockiert"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(ExportReport(report, GetParam(),
                              blocked + QStringLiteral("/report.") + ExportExtension(GetParam()),
                              &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("blockiert")}));
}

INSTANTIATE_TEST_SUITE_P(Formats, FailedExports, testing::ValuesIn(ExportFormats),
                         [](const auto& row) { return ExportExtension(row.param).toStdString(); });

TEST_F(ReportExport, APageThatCannotBeWrittenTakesTheEarlierPagesAlong)
{
    // The second page's name is taken by a folder.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("seiten_2.bmp")));
    QString error;
    EXPECT_FALSE(ExportReport(report, TExportFormat::Bmp,
                              folder.filePath(QStringLiteral("seiten.bmp")), &error));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("seiten.bmp"))));
}
} // namespace
