// The game report from the window: the notice for an empty game, the preview with its exports,
// the report's independence from later moves, and the designer behind the password.
#include "window/GameReport.h"

#include "FormFixture.h"
#include "records/widgets/ReportPreview.h"
#include "records/widgets/ReportTemplateEditor.h"
#include "services/EingabeForm.h"
#include "widgets/Balloon.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolBar>

namespace
{
// Scans every top-level widget for a visible balloon.
bool BalloonOpen()
{
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (qobject_cast<TBalloon*>(window) != nullptr && window->isVisible())
            return true;
    }
    return false;
}

// Lists the files in the temp folder whose names match ~*.BMP. Comparing the list before and after
// printing shows whether the report left board pictures behind.
QStringList TemporaryBoardPictures()
{
    return QDir::temp().entryList({QStringLiteral("~*.BMP")}, QDir::Files);
}

class GameReport : public FormFixture
{
protected:
    // A poll still running means its window never became active. This is checked before the base
    // teardown destroys the form, which owns the timers.
    void TearDown() override
    {
        for (QTimer* poll : m_polls)
            EXPECT_FALSE(poll->isActive()) << "a window the test waited for never opened";
        FormFixture::TearDown();
    }

    // Runs the action on the next modal window of the kind once it is active; a window still
    // open after a few seconds is closed, so a broken test fails instead of hanging.
    template <typename TWindow> void WhenOpen(std::function<void(TWindow&)> action)
    {
        // The timer is parented to the form, so it goes away with it. The pointer is also kept for
        // the check in TearDown.
        auto* poll = new QTimer(form.get());
        m_polls.push_back(poll);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [poll, action = std::move(action)]
                         {
                             auto* window =
                                 qobject_cast<TWindow*>(QApplication::activeModalWidget());
                             // The window must also be active, so keys sent by the action reach it
                             // and not a window still opening.
                             if (window == nullptr || !window->isActiveWindow())
                                 return;
                             // Stopping first means the action runs at most once, even when it
                             // opens a further modal window and its event loop keeps this timer's
                             // thread busy.
                             poll->stop();
                             action(*window);
                         });
        poll->start();
        // Each call schedules its own eight-second close of whatever modal window is active at
        // that moment.
        QTimer::singleShot(8000, form.get(),
                           []
                           {
                               if (QWidget* open = QApplication::activeModalWidget())
                                   open->close();
                           });
    }

    // Types the word into the dialog's name field and ends it with the given key: Return submits,
    // and the Escape row tests cancelling.
    void AnswerPassword(const QString& word, Qt::Key ending = Qt::Key_Return)
    {
        WhenOpen<TEingabeForm>(
            [word, ending](TEingabeForm& dialog)
            {
                QTest::keyClicks(dialog.edt_name, word);
                QTest::keyClick(dialog.edt_name, ending);
            });
    }

    // The designer's template file, with a text that is no template, dated in the past.
    QString WriteTemplateFile()
    {
        // The file is reopened because setFileTime needs an open file. The fixed past time lets
        // later tests see whether the designer wrote to it.
        const QString path = TGameReport::TemplateFilePath();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({ "page": {} })");
        file.close();
        EXPECT_TRUE(file.open(QIODevice::Append));
        file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)),
                         QFileDevice::FileModificationTime);
        file.close();
        m_templateFile = path;
        return path;
    }

    void TearDownTemplate() { QFile::remove(m_templateFile); }

    std::vector<QTimer*> m_polls;
    QString m_templateFile;
};

// Ctrl+P with no moves shows the notice. A hint set while the notice is open must not raise a
// balloon, and one set afterwards must.
TEST_F(GameReport, AnEmptyGameGivesTheNoticeAndTheBalloonsComeBack)
{
    bool balloonDuringNotice = true;
    AnswerNextMessage(
        [&](TForm_Message& window)
        {
            SetApplicationHint(QStringLiteral("Ein Hinweis während der Meldung"));
            balloonDuringNotice = BalloonOpen();
            window.btn_ok->click();
        });
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(messageText,
              QStringLiteral("Es gibt keinen Spielverlauf der gedruckt werden könnte."));
    EXPECT_FALSE(balloonDuringNotice);
    SetApplicationHint(QStringLiteral("Ein Hinweis danach"));
    EXPECT_TRUE(BalloonOpen());
}

// Inside the preview, the tooltips of the icon actions and the export entries are collected.
// Another move is then played while the preview is open. The list grows to three, but the report's
// page still shows only the two moves it was printed with.
TEST_F(GameReport, ThePreviewKeepsTheGameAsItWasWhenPrinted)
{
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5"});
    const QStringList before = TemporaryBoardPictures();
    QStringList tips;
    QStringList exports;
    QStringList linesAfterAMove;
    int listAfterAMove = 0;
    WhenOpen<TReportPreview>(
        [&](TReportPreview& preview)
        {
            for (QAction* action : preview.ToolBar->actions())
            {
                if (!action->icon().isNull())
                    tips << action->toolTip();
            }
            for (QAction* action : preview.ExportMenu->actions())
                exports << action->text();
            Play({"g1f3"});
            listAfterAMove = form->lstMove->count();
            linesAfterAMove = preview.Report().PageTexts(0);
            preview.close();
        });
    form->btnDruck->click();
    EXPECT_EQ(tips, QStringList({"Drucken", "Exportieren", "Vergrößern", "Verkleinern",
                                 "Ganze Seite", "Erste Seite", "Vorige Seite", "Nächste Seite",
                                 "Letzte Seite", "Suchen"}));
    EXPECT_EQ(exports, QStringList({"PDF-Datei …", "HTML-Datei …", "RTF-Datei …", "BMP-Bilder …",
                                    "JPEG-Bilder …"}));
    EXPECT_EQ(listAfterAMove, 3);
    // Page 0 holds four texts: the title, one line for each of the two moves, and the page number.
    ASSERT_EQ(linesAfterAMove.size(), 4) << "title, two lines and the page number";
    EXPECT_TRUE(
        linesAfterAMove[0].startsWith(form->HeaderText + QStringLiteral("\r\nSpielverlauf vom ")));
    EXPECT_EQ(linesAfterAMove.mid(1, 2),
              QStringList({form->lstMove->item(0)->text(), form->lstMove->item(1)->text()}));
    EXPECT_EQ(linesAfterAMove[3], QStringLiteral("Seite: 1"));
    // The report must leave no board pictures in the temp folder.
    EXPECT_EQ(TemporaryBoardPictures(), before);
}

// A user-dirs.dirs written to the config location points the desktop's documents folder at
// temp/Dokumente, so the export dialog's proposed path can be predicted. A plain file named
// kein-ordner makes blocked/bericht.pdf impossible to create, because its parent is not a folder.
TEST_F(GameReport, AnExportProposesItsNameAndAFailedOneLeavesNoFile)
{
    StartTwoPlayerGame();
    Play({"d2d4"});
    // The user's documents folder, as the desktop names it.
    const QDir documents(QDir::temp().filePath(QStringLiteral("Dokumente")));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    ASSERT_TRUE(QDir().mkpath(config));
    QFile userDirs(config + QStringLiteral("/user-dirs.dirs"));
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_DOCUMENTS_DIR=\"" + documents.path().toUtf8() + "\"\n");
    userDirs.close();
    QString proposed;
    const QString blocked = QDir::temp().filePath(QStringLiteral("kein-ordner"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WhenOpen<TReportPreview>(
        [&](TReportPreview& preview)
        {
            WhenOpen<QFileDialog>(
                [&](QFileDialog& dialog)
                {
                    proposed = dialog.selectedFiles().value(0);
                    dialog.reject();
                });
            // The first export entry is PDF. Its file dialog is answered by the nested WhenOpen,
            // which records the proposed file and rejects the dialog.
            preview.ExportMenu->actions().constFirst()->trigger();
            // The failure message is shown modally by ExportTo, so its answer has to be registered
            // before the call.
            AnswerNextMessage([](TForm_Message& window) { window.btn_ok->click(); });
            preview.ExportTo(TExportFormat::Pdf, blocked + QStringLiteral("/bericht.pdf"));
            preview.close();
        });
    form->btnDruck->click();
    EXPECT_EQ(proposed, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(QStringLiteral("ZorvChess_Spielverlauf.pdf")));
    EXPECT_TRUE(messageText.startsWith(
        QStringLiteral("Spielverlauf kann nicht exportiert werden.\nFehler: ")))
        << messageText.toStdString();
    // The blocker is still a plain file, so the failed export created neither a folder nor a file
    // in its place.
    EXPECT_TRUE(QFileInfo(blocked).isFile());
    QFile::remove(blocked);
}

// The template file holds JSON that is no template, so the editor shows a reason instead of a
// sample page. The edited text must end up in the file when the editor is closed.
TEST_F(GameReport, TheRightPasswordOpensTheDesignerAndAnEditIsSaved)
{
    const QString path = WriteTemplateFile();
    AnswerPassword(QStringLiteral("schachzug"));
    QString shownSample;
    WhenOpen<TReportTemplateEditor>(
        [&](TReportTemplateEditor& editor)
        {
            // Not yet a template: the reason shows instead of the page.
            shownSample = editor.SamplePage->text();
            editor.Editor->setPlainText(QStringLiteral("{ \"geändert\": true }"));
            editor.close();
        });
    // Ctrl+Alt+R asks for the password first. The designer opens only after the dialog is
    // answered.
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(shownSample.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("{ \"geändert\": true }"));
    TearDownTemplate();
}

// The upper-case word opens the designer too. Closing without an edit must keep the past
// modification time.
TEST_F(GameReport, TheDesignerWithoutAChangeWritesNothing)
{
    const QString path = WriteTemplateFile();
    AnswerPassword(QStringLiteral("SCHACHZUG"));
    bool opened = false;
    WhenOpen<TReportTemplateEditor>(
        [&](TReportTemplateEditor& editor)
        {
            opened = true;
            editor.close();
        });
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(opened);
    EXPECT_EQ(QFileInfo(path).lastModified(), QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    TearDownTemplate();
}

// One way the designer stays shut: the word typed, the key that ends it, and whether the template
// file exists.
struct TNoDesignerRow
{
    const char* Name;
    const char* Word;
    Qt::Key Ending;
    bool TemplateFileThere;
};

class NoDesigner : public GameReport, public testing::WithParamInterface<TNoDesignerRow>
{
};

// In every row, no modal window is left after the dialog. Where a template file exists, it keeps
// its past modification time.
TEST_P(NoDesigner, OpensWithoutAWordOrAFile)
{
    if (GetParam().TemplateFileThere)
        WriteTemplateFile();
    AnswerPassword(QString::fromUtf8(GetParam().Word), GetParam().Ending);
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    // Nothing more opened after the password dialog.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (GetParam().TemplateFileThere)
    {
        EXPECT_EQ(QFileInfo(TGameReport::TemplateFilePath()).lastModified(),
                  QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    }
    TearDownTemplate();
}

const TNoDesignerRow NoDesignerRows[] = {
    {"wrong_word", "SCHACHMATT", Qt::Key_Return, true},
    {"escape", "SCHACHZUG", Qt::Key_Escape, true},
    {"no_template_file", "SCHACHZUG", Qt::Key_Return, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, NoDesigner, testing::ValuesIn(NoDesignerRows),
                         [](const auto& row) { return std::string(row.param.Name); });
} // namespace
