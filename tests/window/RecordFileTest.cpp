// Saving the game of the day and loading it back: the file and its notices, the question before
// a file of the same day is replaced, a write that fails, the game a load brings back, and
// records that must leave the game on the board exactly as it was.
#include "window/RecordFile.h"

#include "RecordFixture.h"
#include "records/codec/GameRecord.h"
#include "records/codec/uEncrypt.h"
#include "support/FileSizeLimit.h"

#include <functional>

#include <QLocale>

using namespace std::chrono_literals;

namespace
{
// The plain record: one line per listed move, then White's clock and Black's clock, separated by
// CRLF with no CRLF after the last line.
const std::string TwoMovesPlain = "1. E2-E4 Bauer weiß   \r\n1. E7-E5 Bauer schwarz   \r\n"
                                  "00:00:03\r\n00:00:02";

void SetFileTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // The time can be set only on an open file; a failed ASSERT here ends only this helper, not
    // the calling test.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}
} // namespace

using RecordFile = RecordFixture;

TEST_F(RecordFile, NothingIsSavedBeforeBothSidesHaveMoved)
{
    StartTwoPlayerGame();
    Play({"e2e4"});
    CloseNextMessage();
    form->btnSave->click();
    EXPECT_EQ(messageText,
              QStringLiteral("Es gibt keinen Spielverlauf der gesichert werden könnte."));
    EXPECT_FALSE(QFileInfo::exists(TodaysPath()));
    EXPECT_TRUE(form->btnSave->isEnabled());
}

TEST_F(RecordFile, SavesTheListingAndTheClocksInTodaysFileAndListsIt)
{
    ASSERT_FALSE(form->btnLoad->isEnabled());
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5"});
    // The clock labels are set directly, and the expected bytes hold exactly these times.
    form->lbTimeWeiss->setText(QStringLiteral("00:00:03"));
    form->lbTimeSchwarz->setText(QStringLiteral("00:00:02"));
    CloseNextMessage();
    form->btnSave->click();

    // Today's name is the program's base name, an underscore, the date as ddMMyyyy and ".HSC".
    const QString name = ProgramBaseName() + QLatin1Char('_') +
                         QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
                         QStringLiteral(".HSC");
    EXPECT_EQ(messageText,
              QStringLiteral("Spielverlauf wurde mit den Namen \"%1\" gesichert.").arg(name));
    EXPECT_EQ(TodaysPath(), PathOf(name));
    EXPECT_EQ(ReadFile(PathOf(name)), RecordBytes(TwoMovesPlain));
    // Once the save succeeds, the file list shows the new file and loading becomes possible.
    EXPECT_EQ(form->FileListBox->count(), 1);
    EXPECT_TRUE(form->btnLoad->isEnabled());
    EXPECT_TRUE(form->btnSave->isEnabled());
}

TEST_F(RecordFile, ASecondSaveOfTheDayAsksWithTheFilesTime)
{
    const QByteArray earlier = QByteArrayLiteral("earlier\r\n");
    WriteFile(TodaysPath(), earlier);
    // A fixed time on the old file lets the question be checked against its text, formatted as the
    // system locale's short date and time.
    const QDateTime saved(QDate(2024, 2, 1), QTime(9, 30, 15));
    SetFileTime(TodaysPath(), saved);
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5"});
    form->lbTimeWeiss->setText(QStringLiteral("00:00:03"));
    form->lbTimeSchwarz->setText(QStringLiteral("00:00:02"));

    AnswerNextQuestion(false);
    form->btnSave->click();
    EXPECT_EQ(messageText,
              QStringLiteral("Es ist bereits ein Spielstamd von %1 gespeichert.\nDiesen "
                             "überschreiben?")
                  .arg(QLocale::system().toString(saved, QLocale::ShortFormat)));
    // Answering no leaves the earlier file untouched.
    EXPECT_EQ(ReadFile(TodaysPath()), earlier);

    AnswerNextMessage(
        [this](TForm_Message& window)
        {
            // Registered before the yes, because the success notice follows the yes at once,
            // inside the same save.
            CloseNextMessage();
            window.btn_yes->click();
        });
    form->btnSave->click();
    EXPECT_TRUE(messageText.startsWith(QStringLiteral("Spielverlauf wurde mit den Namen")));
    EXPECT_EQ(ReadFile(TodaysPath()), RecordBytes(TwoMovesPlain));
}

TEST_F(RecordFile, AWriteThatFailsGivesTheNoticeAndKeepsTheOldFile)
{
    const QByteArray earlier = QByteArrayLiteral("earlier\r\n");
    WriteFile(TodaysPath(), earlier);
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5", "g1f3", "b8c6"});
    AnswerNextMessage(
        [this](TForm_Message& window)
        {
            CloseNextMessage();
            window.btn_yes->click();
        });
    {
        // The limit lives only for this click; with it in place the save of four moves fails, as
        // the notice shows.
        const TFileSizeLimit limit(16);
        form->btnSave->click();
    }
    EXPECT_EQ(messageText, QStringLiteral("Spielverlauf kann nicht gesichert werden."));
    EXPECT_EQ(ReadFile(TodaysPath()), earlier);
    // The folder still holds only today's file: the failed write leaves no other file behind.
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files),
              QStringList{QFileInfo(TodaysPath()).fileName()});
    EXPECT_TRUE(form->btnSave->isEnabled());
}

TEST_F(RecordFile, ALoadBringsBackMovesClocksCountersAndTheSideToMove)
{
    StartTwoPlayerGame();
    // Five moves, one pawn taken by each side, Black to move.
    Play({"e2e4", "d7d5", "e4d5", "d8d5", "b1c3"});
    form->lbTimeWeiss->setText(QStringLiteral("00:01:05"));
    form->lbTimeSchwarz->setText(QStringLiteral("00:00:42"));
    CloseNextMessage();
    form->btnSave->click();
    const QStringList lines = MoveListLines();
    const std::string position = Game().Position();
    const QString status = Status();

    // Another game in between, as a chess problem leaves it and before any "Neues Spiel".
    form->btnStart->click();
    // A different state in between, with no regular game and a custom engine; the load must reset
    // both.
    form->RegularGame = false;
    form->Brett->SetCustomEngine(true);
    LoadThroughPanel(QFileInfo(TodaysPath()).fileName());

    EXPECT_EQ(MoveListLines(), lines);
    EXPECT_EQ(Game().Position(), position);
    EXPECT_FALSE(Game().WhiteToMove());
    EXPECT_TRUE(Game().GameRunning);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(form->lbTimeWeiss->text(), QStringLiteral("00:01:05"));
    EXPECT_EQ(form->lbTimeSchwarz->text(), QStringLiteral("00:00:42"));
    // Clock labels are read back as seconds: 00:01:05 gives 65 s.
    EXPECT_EQ(Game().WhiteTime, 65s);
    EXPECT_EQ(Game().BlackTime, 42s);
    // One pawn of each colour was taken.
    EXPECT_EQ(form->CaptureLabels[0][0]->text(), QStringLiteral("1"));
    EXPECT_EQ(form->CaptureLabels[1][0]->text(), QStringLiteral("1"));
    EXPECT_EQ(form->CaptureLabels[1][4]->text(), QStringLiteral("0"));
    // The player goes on with Black, the computer takes White, with the built-in engine.
    EXPECT_EQ(form->rgComputer->ItemIndex(), 0);
    EXPECT_TRUE(form->Brett->ComputerPlaysWhite());
    EXPECT_FALSE(form->Brett->ComputerPlaysBlack());
    EXPECT_FALSE(form->Brett->CustomEngine());
    EXPECT_TRUE(form->RegularGame);
    EXPECT_FALSE(Game().ReplayMode);
    EXPECT_FALSE(form->panLoad->isVisible());
}

TEST_F(RecordFile, ALoadedMateEndsTheGameAgain)
{
    StartTwoPlayerGame();
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    CloseNextMessage();
    form->btnSave->click();
    form->btnStart->click();
    LoadThroughPanel(QFileInfo(TodaysPath()).fileName());
    EXPECT_TRUE(Game().IsMatt);
    EXPECT_FALSE(Game().GameRunning);
    EXPECT_EQ(form->lstMove->count(), 4);
    // White is to move and mated: the computer would take Black in a new game.
    EXPECT_EQ(form->rgComputer->ItemIndex(), 1);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Status: klick \"Neues Spiel\"")));
}

namespace
{
// A game played from a set-up chess problem: its listing starts where the problem did.
std::string SetUpGamePlain()
{
    TChessGame game;
    game.NewGame();
    // In set-up the d2 pawn is moved straight to d5, a move that no game from the start position
    // could contain.
    game.BeginSetup();
    game.PlayMove(Square::D2, Square::D5, false);
    game.FinishSetup(true);
    game.PlayMove(Square::D5, Square::D6, false);
    game.PlayMove(Square::E7, Square::E6, false);
    std::vector<std::string> listing;
    game.GameListing(listing);
    // The two clock times end the record, after the listing lines.
    return PlainRecordText(listing, "00:00:04", "00:00:03");
}

struct TDamagedRow
{
    const char* Name;
    std::function<QByteArray()> Bytes;
    // Empty: the load says nothing.
    const char* Notice;
    bool RemovedBeforeLoading = false;
};

// Names the row in a failure's message.
void PrintTo(const TDamagedRow& row, std::ostream* out)
{
    *out << row.Name;
}

// The notice shared by every record that is read but refused.
const char* const CannotLoad = "Spielverlauf konnte nicht geladen werden.";

const TDamagedRow DamagedRows[] = {
    {"file_gone", [] { return RecordFixture::RecordBytes(TwoMovesPlain); },
     "Es gibt keinen gespeicherten Spielverlauf.", true},
    {"empty", [] { return QByteArray(); }, ""},
    {"unscrambles_to_nothing",
     []
     {
         // Whitespace encrypted with the program's own key, so the file decodes correctly but
         // holds no content.
         const int key = RecordKey(ProgramBaseName().toStdString());
         return QByteArray::fromStdString(EncryptText(" \r\n\t ", key) + "\r\n");
     },
     ""},
    {"too_large", [] { return QByteArray(MaxRecordFileBytes + 1, 'A'); }, CannotLoad},
    {"truncated", [] { return RecordFixture::RecordBytes(TwoMovesPlain).left(60); }, CannotLoad},
    {"edited",
     []
     {
         QByteArray bytes = RecordFixture::RecordBytes(TwoMovesPlain);
         // Switches byte 20 between 'Q' and 'R', so the byte always changes, whatever it held
         // before.
         bytes[20] = bytes[20] == 'Q' ? 'R' : 'Q';
         return bytes;
     },
     CannotLoad},
    {"another_programs_key",
     [] { return RecordFixture::RecordBytes(TwoMovesPlain, QStringLiteral("ZorvChess~")); },
     CannotLoad},
    {"not_a_record", [] { return QByteArrayLiteral("Das ist kein Spielverlauf.\r\n"); },
     CannotLoad},
    {"one_line", [] { return RecordFixture::RecordBytes("00:00:03"); }, CannotLoad},
    {"clock_no_time",
     []
     {
         // "bald" stands where White's clock time belongs, so the time cannot be read.
         return RecordFixture::RecordBytes("1. E2-E4 Bauer weiß   \r\n1. E7-E5 Bauer schwarz   "
                                           "\r\nbald\r\n00:00:02");
     },
     CannotLoad},
    {"set_up_game", [] { return RecordFixture::RecordBytes(SetUpGamePlain()); }, CannotLoad},
};
} // namespace

class DamagedRecord : public RecordFixture, public ::testing::WithParamInterface<TDamagedRow>
{
};

TEST_P(DamagedRecord, LeavesTheGameOnTheBoardAsItWas)
{
    const TDamagedRow& row = GetParam();
    StartTwoPlayerGame();
    Play({"e2e4", "d7d5", "e4d5"});
    // The computer plays White; Black, the player, is to move.
    form->rgComputer->SetItemIndex(0);
    // The clock timer is stopped so the times set below cannot change while the load is tried.
    Game().ClockTimer.Enabled = false;
    Game().WhiteTime = 7s;
    Game().BlackTime = 5s;
    form->lbTimeWeiss->setText(QStringLiteral("00:00:07"));
    form->lbTimeSchwarz->setText(QStringLiteral("00:00:05"));
    // RegularGame and speech are set to values a successful load would change, so unchanged values
    // show that nothing was applied.
    form->RegularGame = false;
    form->SetSpeech(true);
    const QStringList lines = MoveListLines();
    const std::string position = Game().Position();
    const QString status = Status();

    const QString name = QStringLiteral("damaged.HSC");
    WriteFile(PathOf(name), row.Bytes());
    OpenPanelAt(name);
    if (row.RemovedBeforeLoading)
    {
        // Deleted after the panel has listed it, so the load itself finds the file gone.
        ASSERT_TRUE(QFile::remove(PathOf(name)));
    }
    CloseNextMessage();
    form->btnLoadOk->click();

    // Rows with an empty Notice expect an empty messageText: no message at all.
    EXPECT_EQ(messageText, QString::fromUtf8(row.Notice));
    EXPECT_EQ(Game().Position(), position);
    EXPECT_EQ(MoveListLines(), lines);
    // Three moves were played, so the last move's index is 2.
    EXPECT_EQ(Game().LastMove(), 2);
    EXPECT_FALSE(Game().WhiteToMove());
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(Game().WhiteTime, 7s);
    EXPECT_EQ(Game().BlackTime, 5s);
    EXPECT_EQ(form->lbTimeWeiss->text(), QStringLiteral("00:00:07"));
    EXPECT_EQ(form->lbTimeSchwarz->text(), QStringLiteral("00:00:05"));
    EXPECT_EQ(form->CaptureLabels[1][0]->text(), QStringLiteral("1"));
    EXPECT_EQ(form->rgComputer->ItemIndex(), 0);
    EXPECT_TRUE(form->Brett->ComputerPlaysWhite());
    EXPECT_FALSE(form->Brett->ComputerPlaysBlack());
    EXPECT_FALSE(form->RegularGame);
    EXPECT_TRUE(form->SpeechOn);
    EXPECT_FALSE(form->panLoad->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedRecord, ::testing::ValuesIn(DamagedRows),
                         [](const auto& row) { return std::string(row.param.Name); });
