// The load panel: when it opens and where, what it selects, the keys and pointer moves that load
// from it or close it, the hint of its entries, and the window's state while and after it loads.
#include "window/LoadPanel.h"

#include "RecordFixture.h"
#include "widgets/Shader.h"
#include "widgets/WallPaper.h"
#include "window/ClickImage.h"

#include <vector>

#include <QLocale>

namespace
{
// Two move lines, one for each side, followed by two clock lines; a game loaded from this record
// leaves two lines in the move list.
const std::string TwoMovesPlain = "1. E2-E4 Bauer weiß   \r\n1. E7-E5 Bauer schwarz   \r\n"
                                  "00:00:03\r\n00:00:02";

// Sends a mouse move with no button held to the list's viewport, at the centre of the given row,
// so the list reacts as if the pointer had moved onto that entry.
void MoveOver(TFileListBox& list, int row)
{
    // visualItemRect gives viewport coordinates, which is why the event goes to the viewport and
    // its global position is mapped from there.
    const QPointF at = QRectF(list.visualItemRect(list.item(row))).center();
    QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the checks right after the call already see the hover's
    // effect.
    QApplication::sendEvent(list.viewport(), &move);
}
} // namespace

using LoadPanel = RecordFixture;

TEST_F(LoadPanel, WithoutRecordsTheLoadButtonIsOffAndNothingOpensThePanel)
{
    EXPECT_FALSE(form->btnLoad->isEnabled());
    // Calling the handler directly goes round the disabled button, so this checks that the handler
    // itself refuses when there are no records.
    form->LoadPanel().btnLoadClick();
    EXPECT_FALSE(form->panLoad->isVisible());
    Hover(form->btnLoad);
    EXPECT_FALSE(form->panLoad->isVisible());
}

TEST_F(LoadPanel, OpensBelowTheLoadButtonWithTheFirstFileSelectedAndFocused)
{
    // The names are written in reverse order and with both cases of the extension; row 0 being
    // a_game.hsc shows that the list sorts by name and takes either case.
    for (const char* name : {"b_game.HSC", "a_game.hsc"})
        WriteFile(PathOf(QString::fromUtf8(name)), RecordBytes(TwoMovesPlain));
    // The button's state follows the list read here, so the files must exist before this call.
    form->LoadPanel().ReadFileList();
    ASSERT_TRUE(form->btnLoad->isEnabled());

    Hover(form->btnLoad);
    ASSERT_TRUE(form->panLoad->isVisible());
    // The button's rectangle is mapped into PanHaupt's coordinates because the panel is PanHaupt's
    // child, so both y values below are measured from the same origin.
    const QRect button(form->btnLoad->mapTo(form->PanHaupt, QPoint(0, 0)), form->btnLoad->size());
    EXPECT_EQ(form->panLoad->parentWidget(), form->PanHaupt);
    // QRect::bottom() is top + height - 1, so a button at y 10 and 20 high ends at 29 and the
    // panel starts at 30.
    EXPECT_EQ(form->panLoad->y(), button.bottom() + 1);
    // Over the display column, its left edge just on the board panel's border.
    EXPECT_EQ(form->panLoad->x(), form->PanBrett->geometry().right() - 1);
    EXPECT_EQ(form->FileListBox->currentRow(), 0);
    EXPECT_EQ(form->FileListBox->FileName(), PathOf(QStringLiteral("a_game.hsc")));
    EXPECT_EQ(form->focusWidget(), form->FileListBox);

    // The pointer may rest on the button or move into the panel; elsewhere it closes the panel.
    for (QWidget* inside :
         std::vector<QWidget*>{form->btnLoad, form->panLoad, form->btnLoadOk, form->btnLoadCancel})
        Hover(inside);
    // Row 1 lies inside the panel, so resting on it must keep the panel open.
    MoveOver(*form->FileListBox, 1);
    EXPECT_TRUE(form->panLoad->isVisible());
    Hover(form->btnSave);
    EXPECT_FALSE(form->panLoad->isVisible());

    // Opening the panel again resets the selection to the first row, whatever was selected before.
    form->FileListBox->setCurrentRow(1);
    form->btnLoad->click();
    EXPECT_TRUE(form->panLoad->isVisible());
    EXPECT_EQ(form->FileListBox->currentRow(), 0);
}

TEST_F(LoadPanel, EscAndAbbruchCloseItWithoutLoading)
{
    WriteFile(PathOf(QStringLiteral("game.HSC")), RecordBytes(TwoMovesPlain));
    form->LoadPanel().ReadFileList();
    // Noted before any key is sent, so the check at the end shows that cancelling left the board's
    // hint as it was.
    const QString boardHint = Hint(form->Brett);
    // With the panel closed, L and Esc do nothing.
    QTest::keyClick(form.get(), Qt::Key_L);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->panLoad->isVisible());
    EXPECT_EQ(form->lstMove->count(), 0);

    form->btnLoad->click();
    // Only a plain L loads; with Ctrl held the panel stays open and nothing loads.
    QTest::keyClick(form->FileListBox, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(form->panLoad->isVisible());
    QTest::keyClick(form->FileListBox, Qt::Key_Escape);
    EXPECT_FALSE(form->panLoad->isVisible());

    form->btnLoad->click();
    form->btnLoadCancel->click();
    EXPECT_FALSE(form->panLoad->isVisible());
    EXPECT_EQ(form->lstMove->count(), 0);
    EXPECT_EQ(Hint(form->Brett), boardHint);
}

TEST_F(LoadPanel, TheKeyLAndADoubleClickLoadTheSelectedGame)
{
    // a_other sorts first and holds only clock lines, so two move lines afterwards can only come
    // from b_game.
    WriteFile(PathOf(QStringLiteral("a_other.HSC")), RecordBytes("00:00:09\r\n00:00:00"));
    WriteFile(PathOf(QStringLiteral("b_game.HSC")), RecordBytes(TwoMovesPlain));
    OpenPanelAt(QStringLiteral("b_game.HSC"));
    QTest::keyClick(form->FileListBox, Qt::Key_L);
    EXPECT_FALSE(form->panLoad->isVisible());
    EXPECT_EQ(form->lstMove->count(), 2);

    // Starting a new game empties the move list, so the second load below starts from zero lines
    // as well.
    form->btnStart->click();
    ASSERT_EQ(form->lstMove->count(), 0);
    OpenPanelAt(QStringLiteral("b_game.HSC"));
    // A press and a release, then the second press that makes it a double click.
    QWidget* entries = form->FileListBox->viewport();
    // Row 1 is b_game, because a_other takes row 0.
    const QPoint entry = form->FileListBox->visualItemRect(form->FileListBox->item(1)).center();
    QTest::mouseClick(entries, Qt::LeftButton, {}, entry);
    QTest::mouseDClick(entries, Qt::LeftButton, {}, entry);
    QTest::mouseRelease(entries, Qt::LeftButton, {}, entry);
    EXPECT_FALSE(form->panLoad->isVisible());
    EXPECT_EQ(form->lstMove->count(), 2);
}

TEST_F(LoadPanel, AnEntrysHintShowsThatFilesOwnTime)
{
    WriteFile(PathOf(QStringLiteral("a_game.HSC")), RecordBytes(TwoMovesPlain));
    WriteFile(PathOf(QStringLiteral("b_game.HSC")), RecordBytes(TwoMovesPlain));
    // A fixed modification time makes the hint's text predictable; the hint shows it in the system
    // locale's short format.
    const QDateTime saved(QDate(2023, 11, 5), QTime(17, 4, 33));
    {
        QFile file(PathOf(QStringLiteral("b_game.HSC")));
        // setFileTime needs an open file; the block closes it again before the list is read.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(saved, QFileDevice::FileModificationTime));
    }
    form->LoadPanel().ReadFileList();
    form->btnLoad->click();
    // a_game keeps its own time, so a hint that matches the set time can only come from the
    // hovered entry.
    MoveOver(*form->FileListBox, 1);
    EXPECT_EQ(Hint(form->FileListBox),
              QStringLiteral("Spielverlauf b_game.HSC\r\nvom %1 laden")
                  .arg(QLocale::system().toString(saved, QLocale::ShortFormat)));
    // The list takes part in the window's hover effects.
    EXPECT_EQ(form->LastHoverControl, form->FileListBox);
}

TEST_F(LoadPanel, ReplaysWithoutSpeechAndGlideAndSwitchesThemBackOn)
{
    WriteFile(PathOf(QStringLiteral("game.HSC")), RecordBytes(TwoMovesPlain));
    form->SetSpeech(true);
    form->SetAnimation(true);
    std::vector<bool> speakingOrGliding;
    // The window's own handler is kept so the wrapper can forward each move to it, and the game
    // goes on as before.
    const auto boundHandler = form->Brett->OnLegalMove;
    form->Brett->OnLegalMove =
        [&](TChessBrd* sender, Square from, Square to, bool isGardez, bool isSchach, bool isMatt,
            bool isRemis, const std::string& next, const std::string& fromMove,
            const std::string& toMove, const std::string& gardezFrom, const std::string& schachFrom)
    {
        // One entry per move made during the replay: true if speech or the move animation was on
        // at that moment.
        speakingOrGliding.push_back(sender->SpeekEngine() || sender->AnimateMoves());
        boundHandler(sender, from, to, isGardez, isSchach, isMatt, isRemis, next, fromMove, toMove,
                     gardezFrom, schachFrom);
    };
    LoadThroughPanel(QStringLiteral("game.HSC"));
    // One false for each of the two half-moves in the record.
    EXPECT_EQ(speakingOrGliding, (std::vector<bool>{false, false}));
    EXPECT_TRUE(form->SpeechOn);
    EXPECT_TRUE(form->Brett->SpeekEngine());
    EXPECT_TRUE(form->Brett->AnimateMoves());
    EXPECT_TRUE(form->Display->isEnabled());
}

TEST_F(LoadPanel, NeitherLoadsAgainNorClosesWhileAGameLoads)
{
    // The content is no record, so the load fails and a message window opens while the load is
    // still under way.
    WriteFile(PathOf(QStringLiteral("damaged.HSC")), QByteArrayLiteral("kein Spielverlauf\r\n"));
    OpenPanelAt(QStringLiteral("damaged.HSC"));
    bool waiting = false;
    // The answer runs while the message window is open, that is, in the middle of the load.
    AnswerNextMessage(
        [&](TForm_Message& window)
        {
            // "Bitte warten..." shows in place of the panel's controls.
            waiting = form->panLoad->isVisible() && form->FileListBox->isHidden() &&
                      form->btnLoadOk->isHidden() && form->btnLoadCancel->isHidden();
            // L, Esc and moving the pointer away must neither start a second load nor close the
            // panel while it waits.
            QTest::keyClick(form->panLoad, Qt::Key_L);
            QTest::keyClick(form->panLoad, Qt::Key_Escape);
            Hover(form->btnStart);
            // waiting stays true only if the panel survived all three.
            waiting = waiting && form->panLoad->isVisible();
            // Closing the message lets the load finish, which then closes the panel.
            window.btn_ok->click();
        });
    form->btnLoadOk->click();
    EXPECT_EQ(messageText, QStringLiteral("Spielverlauf konnte nicht geladen werden."));
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(form->panLoad->isVisible());
    // isVisibleTo(panLoad) is true although the panel is hidden: the list is no longer hidden
    // inside it, so the next opening shows the controls again.
    EXPECT_TRUE(form->FileListBox->isVisibleTo(form->panLoad));
}
