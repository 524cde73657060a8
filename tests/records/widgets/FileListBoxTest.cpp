// The file list: which entries of a folder it shows, in which order, and the path it gives.
#include "records/widgets/FileListBox.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Creates an empty file. A failed open stops only this helper, and its message carries the path.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Collects the row texts in display order.
QStringList Entries(const TFileListBox& list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->text();
    return names;
}
} // namespace

TEST(FileListBox, ShowsTheMatchingRegularFilesInAnyCaseAlphabetically)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // The extensions differ only in case. "HSC" has no dot and "notes.txt" has another extension,
    // so neither matches the mask.
    for (const char* name : {"b_02.HSC", "A_01.hsc", "c_03.Hsc", "notes.txt", "HSC"})
        Touch(dir.filePath(QString::fromUtf8(name)));
    // A folder and a named pipe whose names match the mask must stay out of the list, because only
    // regular files are listed.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.HSC")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.HSC"))).constData(), 0600),
              0);

    TFileListBox list;
    list.SetMask(QStringLiteral("*.HSC"));
    list.SetDirectory(folder.path());
    // The order ignores case, so "A_01.hsc" comes before "b_02.HSC".
    EXPECT_EQ(Entries(list), (QStringList{QStringLiteral("A_01.hsc"), QStringLiteral("b_02.HSC"),
                                          QStringLiteral("c_03.Hsc")}));
    // Without SetItemHeight, consecutive rows here stand 13 pixels apart.
    EXPECT_EQ(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top(),
              13);

    // Only a selected entry gives a path.
    EXPECT_EQ(list.FileName(), QString());
    list.setCurrentRow(1);
    EXPECT_EQ(list.FileName(), dir.filePath(QStringLiteral("b_02.HSC")));

    // The list keeps what it read until it reads again.
    Touch(dir.filePath(QStringLiteral("a_00.HSC")));
    // The file created after reading does not appear until ReadFiles runs.
    EXPECT_EQ(list.count(), 3);
    list.ReadFiles();
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("a_00.HSC"));
    // Rereading clears the selection, and the new "a_00.HSC" sorts first.
    EXPECT_EQ(list.FileName(), QString());
}

TEST(FileListBox, RowsGrowWithTheFontAsAScaledWindowGivesIt)
{
    QTemporaryDir folder;
    for (const char* name : {"a.HSC", "b.HSC"})
        Touch(QDir(folder.path()).filePath(QString::fromUtf8(name)));
    TFileListBox list;
    QFont font = list.font();
    font.setPixelSize(11);
    list.setFont(font);
    // An item height of 13 set at an 11-pixel font grows with the font: at 22 pixels, rows stand
    // 26 apart, twice as far.
    list.SetItemHeight(13);
    list.SetDirectory(folder.path());
    font.setPixelSize(22);
    list.setFont(font);
    EXPECT_EQ(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top(),
              26);
}

TEST(FileListBox, AFolderThatIsMissingListsNothing)
{
    TFileListBox list;
    list.SetMask(QStringLiteral("*.HSC"));
    // A folder that is missing yields neither rows nor a path.
    list.SetDirectory(QStringLiteral("/nonexistent/zorv"));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.FileName(), QString());
}
