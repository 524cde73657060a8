#pragma once
// A game window whose data folder starts without records, and helpers that write record files
// there, read them back and answer the window's questions and notices.
#include "FormFixture.h"
#include "records/codec/RecordScrambler.h"
#include "records/widgets/FileListBox.h"
#include "services/Services.h"
#include "window/LoadPanel.h"
#include "window/RecordFile.h"

#include <string>

#include <QDir>
#include <QFile>

class RecordFixture : public FormFixture
{
public:
    void SetUp() override
    {
        // The window reads the folder as it opens.
        QDir(DataFolder()).removeRecursively();
        FormFixture::SetUp();
    }

    void TearDown() override
    {
        FormFixture::TearDown();
        QDir(DataFolder()).removeRecursively();
    }

    static QString PathOf(const QString& name) { return QDir(DataFolder()).filePath(name); }
    static QString TodaysPath() { return TRecordFile::RecordPath(QDate::currentDate()); }

    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A record file's content, scrambled with the key of the program's name.
    static QByteArray RecordBytes(const std::string& plain,
                                  const QString& programName = ProgramBaseName())
    {
        return QByteArray::fromStdString(ScrambleRecordText(plain, programName.toStdString()) +
                                         "\r\n");
    }

    // Opens the load panel and selects the file of that name.
    void OpenPanelAt(const QString& name)
    {
        // The window reads the folder as it opens and after a save; a file written since shows
        // once it reads again.
        form->LoadPanel().ReadFileList();
        form->btnLoad->click();
        ASSERT_TRUE(form->panLoad->isVisible());
        const auto found = form->FileListBox->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        form->FileListBox->setCurrentItem(found.first());
    }

    void LoadThroughPanel(const QString& name)
    {
        OpenPanelAt(name);
        form->btnLoadOk->click();
    }

    // Answers the next message window with its first button: "Schließen" or "Ja".
    void CloseNextMessage()
    {
        AnswerNextMessage(
            [](TForm_Message& window)
            { (window.btn_ok->isVisible() ? window.btn_ok : window.btn_yes)->click(); });
    }

    void AnswerNextQuestion(bool yes)
    {
        AnswerNextMessage([yes](TForm_Message& window)
                          { (yes ? window.btn_yes : window.btn_no)->click(); });
    }

    QStringList MoveListLines() const
    {
        QStringList lines;
        for (int row = 0; row < form->lstMove->count(); ++row)
            lines << form->lstMove->item(row)->text();
        return lines;
    }
};
