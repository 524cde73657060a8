// zorv-report run as a user runs it, and the design password it helps to set.
#include "ReportFiles.h"
#include "records/widgets/DesignPassword.h"
#include "services/ProgramSettings.h"

#include <QFile>

namespace
{
struct TToolRun
{
    int Status = -1;
    QString Output;
    QString Errors;
};

TToolRun RunReportTool(const QStringList& arguments, const QByteArray& input = {})
{
    // Status stays -1 unless the tool ends normally within 60000 ms, so a hang or a crash never
    // passes for a real exit code; standard output and standard error are both read as UTF-8.
    QProcess process;
    process.start(QStringLiteral(ZORV_REPORT_TOOL), arguments);
    process.write(input);
    // Closing the write channel ends the tool's standard input; a tool that reads until end of
    // input would otherwise wait until the timeout, even when input is empty.
    process.closeWriteChannel();
    TToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.Status = process.exitCode();
    run.Output = QString::fromUtf8(process.readAllStandardOutput());
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Moves are given in coordinate form and numbered per move pair: e2e4 and e7e5 both carry number 1
// and g1f3 carries number 2, each naming the piece and its colour.
TEST(ReportTool, WritesTheGameAsThePreviewExportsIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("partie.pdf"));
    const TToolRun run = RunReportTool({QStringLiteral("pdf"), path, QStringLiteral("e2e4"),
                                        QStringLiteral("e7e5"), QStringLiteral("g1f3")});
    ASSERT_EQ(run.Status, 0) << run.Errors.toStdString();
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages.front();
    EXPECT_TRUE(page.contains(QStringLiteral("ZorvChess Vers. "))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Spielverlauf vom ")));
    const qsizetype first = page.indexOf(QStringLiteral("1. E2-E4 Bauer weiß"));
    const qsizetype second = page.indexOf(QStringLiteral("1. E7-E5 Bauer schwarz"));
    const qsizetype third = page.indexOf(QStringLiteral("2. G1-F3 Pferd weiß"));
    // indexOf answers -1 for missing text, so checking first >= 0 together with the strict order
    // also proves that all three lines are present.
    EXPECT_TRUE(first >= 0 && first < second && second < third) << page.toStdString();
    EXPECT_EQ(PdfPictures(path, folder).size(), 2U);
}

// Arguments leave out the output path; the test inserts it at index 1, after the format word, so
// {"pdf", "e2e4", "e2e5"} becomes {"pdf", path, "e2e4", "e2e5"}. Status is the expected exit code
// and Says is a fragment of standard error.
struct TRefusalRow
{
    const char* Name;
    QStringList Arguments;
    int Status;
    const char* Says;
};

class ReportToolRefusals : public testing::TestWithParam<TRefusalRow>
{
};

TEST_P(ReportToolRefusals, WriteNoFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("partie.pdf"));
    QStringList arguments = GetParam().Arguments;
    arguments.insert(1, path);
    const TToolRun run = RunReportTool(arguments);
    EXPECT_EQ(run.Status, GetParam().Status);
    EXPECT_TRUE(run.Errors.contains(QString::fromUtf8(GetParam().Says)))
        << run.Errors.toStdString();
    // An empty folder shows that a refused call leaves no file behind, not even a partial one.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Calls the tool cannot use (no moves, unknown format) are expected to exit with 2, while a move
// that is not possible exits with 1.
const TRefusalRow RefusalRows[] = {
    {"no_moves",
     {QStringLiteral("pdf")},
     2,
     "Es gibt keinen Spielverlauf der gedruckt werden könnte."},
    {"illegal_move",
     {QStringLiteral("pdf"), QStringLiteral("e2e4"), QStringLiteral("e2e5")},
     1,
     "Zug nicht möglich: e2e5"},
    {"unknown_format", {QStringLiteral("odt"), QStringLiteral("e2e4")}, 2, "Aufruf:"},
};

// Each row's Name becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, ReportToolRefusals, testing::ValuesIn(RefusalRows),
                         [](const auto& row) { return std::string(row.param.Name); });

class DesignPassword : public testing::Test
{
protected:
    // Removing the settings file before and after each test means every test starts with no stored
    // digest, and none leaks into the next.
    void SetUp() override { QFile::remove(OpenProgramSettings()->fileName()); }
    void TearDown() override { QFile::remove(OpenProgramSettings()->fileName()); }

    static void StoreDigest(const QString& value)
    {
        OpenProgramSettings()->setValue(QStringLiteral("Report/DesignPasswordDigest"), value);
    }
};

// With no stored digest only the exact default word opens: the match is case sensitive, and
// prefixes and the empty string fail.
TEST_F(DesignPassword, TheDefaultWordOpensWithoutASetting)
{
    EXPECT_TRUE(IsDesignPassword(QStringLiteral("SCHACHZUG")));
    EXPECT_FALSE(IsDesignPassword(QStringLiteral("SCHACHZU")));
    EXPECT_FALSE(IsDesignPassword(QStringLiteral("schachzug")));
    EXPECT_FALSE(IsDesignPassword(QString()));
}

TEST_F(DesignPassword, TheToolsDigestReplacesTheDefaultWord)
{
    // The tool reads the word from standard input; the digest of " geheim " with its line break
    // must later accept "GEHEIM", so surrounding blanks and lower case in the input do not carry
    // into what is checked.
    const TToolRun run = RunReportTool({QStringLiteral("password-digest")}, " geheim \n");
    ASSERT_EQ(run.Status, 0) << run.Errors.toStdString();
    const QString value = run.Output.trimmed();
    // The expected prefix is a scheme name followed by the iteration count 100000.
    EXPECT_TRUE(value.startsWith(QStringLiteral("pbkdf2-sha256$100000$")));
    EXPECT_FALSE(value.contains(QStringLiteral("GEHEIM"), Qt::CaseInsensitive));
    StoreDigest(value);
    EXPECT_TRUE(IsDesignPassword(QStringLiteral("GEHEIM")));
    // Once a digest is stored, it replaces the default word instead of adding to it.
    EXPECT_FALSE(IsDesignPassword(QStringLiteral("SCHACHZUG")));
    // The salt is new every time.
    EXPECT_NE(DesignPasswordDigest(QStringLiteral("GEHEIM")), value);
}

TEST_F(DesignPassword, AMalformedSettingOpensForNoWord)
{
    const QString good = DesignPasswordDigest(QStringLiteral("GEHEIM"));
    // Each malformed value must shut out both the real word and the default: the plain word stored
    // in place of a digest, the count lowered to 1, the digest cut short by 4 characters, and an
    // empty value.
    for (const QString& value :
         {QStringLiteral("GEHEIM"), QString(good).replace(QStringLiteral("$100000$"), "$1$"),
          good.left(good.size() - 4), QString()})
    {
        StoreDigest(value);
        EXPECT_FALSE(IsDesignPassword(QStringLiteral("GEHEIM"))) << value.toStdString();
        EXPECT_FALSE(IsDesignPassword(QStringLiteral("SCHACHZUG"))) << value.toStdString();
    }
}
} // namespace
