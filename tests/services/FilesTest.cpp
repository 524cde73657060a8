// File and folder helpers.
#include "services/Services.h"
#include "support/FileSizeLimit.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Answers an empty array when the file cannot be opened.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The second write replaces the longer first content completely. The file holds the text as UTF-8
// followed by CR LF, and ReadFileText gives the line break back.
TEST(WriteTextFile, ReplacesTheFileWithTheTextAndALineBreak)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ZorvChess_2026-12-13.HSC"));
    ASSERT_TRUE(WriteTextFile(path, QStringLiteral("ein langer erster Inhalt")));
    ASSERT_TRUE(WriteTextFile(path, QStringLiteral("König")));
    EXPECT_EQ(FileBytes(path), QByteArray("K\xc3\xb6nig\r\n"));
    EXPECT_EQ(ReadFileText(path), QStringLiteral("König\r\n"));
}

// WriteTextFile creates no missing folder; it answers false and leaves no file.
TEST(WriteTextFile, AnswersFalseInAMissingFolder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fehlt/Datei.txt"));
    EXPECT_FALSE(WriteTextFile(path, QStringLiteral("Text")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// While limit is in scope, a 4096-character write must fail. The braces end the limit before the
// file is read back; the old content must survive, and record.HSC must be the only file left in
// the folder.
TEST(WriteTextFile, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.HSC"));
    ASSERT_TRUE(WriteTextFile(path, QStringLiteral("alter Spielstand")));
    {
        TFileSizeLimit limit(64);
        EXPECT_FALSE(WriteTextFile(path, QString(4096, QLatin1Char('x'))));
    }
    EXPECT_EQ(FileBytes(path), QByteArray("alter Spielstand\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"record.HSC"});
}

// A missing file reads as an empty string rather than failing.
TEST(ReadFileText, MissingFileIsEmpty)
{
    QTemporaryDir folder;
    EXPECT_EQ(ReadFileText(folder.filePath(QStringLiteral("nichts.HSC"))), QString());
}

// The two calls answer different names although neither creates a file. Each name starts with '~',
// lies in TempFolder and has its extension upper-cased, ".fr3" becoming ".FR3".
TEST(UniqueTempFileName, GivesANewTildeNameWithTheExtensionInUpperCase)
{
    const QString first = UniqueTempFileName(QStringLiteral(".fr3"));
    const QString second = UniqueTempFileName(QStringLiteral(".fr3"));
    const QFileInfo info(first);
    EXPECT_TRUE(info.fileName().startsWith(QLatin1Char('~')));
    EXPECT_TRUE(first.endsWith(QStringLiteral(".FR3")));
    // absolutePath has no trailing separator, so it gets one before being compared with
    // TempFolder.
    EXPECT_EQ(WithTrailingBackslash(info.absolutePath()), TempFolder());
    EXPECT_FALSE(info.exists());
    EXPECT_NE(first, second);
}

// The rows show that the separator added is '/', that a folder ending in one gets no second one,
// and that an empty folder stays empty.
struct FolderRow
{
    const char* name;
    const char* folder;
    const char* expected;
};

class WithTrailingBackslashTest : public ::testing::TestWithParam<FolderRow>
{
};

TEST_P(WithTrailingBackslashTest, AddsOneSeparator)
{
    EXPECT_EQ(WithTrailingBackslash(QString::fromUtf8(GetParam().folder)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, WithTrailingBackslashTest,
                         ::testing::Values(FolderRow{"without", "/tmp", "/tmp/"},
                                           FolderRow{"with", "/tmp/", "/tmp/"},
                                           FolderRow{"empty", "", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TempFolder, EndsWithTheSeparator)
{
    EXPECT_TRUE(TempFolder().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(TempFolder()).isDir());
}

// With only owner read permission, FileDateTime must still give a valid time within 120 seconds of
// now; a missing file gives an invalid time.
TEST(FileDateTime, ReadsAReadOnlyFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("alt.HSC"));
    ASSERT_TRUE(WriteTextFile(path, QStringLiteral("x")));
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const QDateTime written = FileDateTime(path);
    ASSERT_TRUE(written.isValid());
    EXPECT_LE(qAbs(written.secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_FALSE(FileDateTime(folder.filePath(QStringLiteral("fehlt"))).isValid());
}

TEST(SaveResourceToFile, CopiesTheResourceByteForByte)
{
    // Qt's own widget resources are always linked in.
    const QString resource = QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-16.png");
    QFile source(resource);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy.png"));
    SaveResourceToFile(resource, path);
    EXPECT_EQ(FileBytes(path), source.readAll());
    // A resource path that does not exist throws std::runtime_error.
    EXPECT_THROW(SaveResourceToFile(QStringLiteral(":/fehlt/REPORT"), path), std::runtime_error);
}
