// An error that escapes a handler of the running program is logged in the user's data folder,
// shown, and ends the program in order with status 1; the toolkit's list-index error is ignored.
// The trapped runs are the program's own window loop in a child process, each with a data folder
// of its own, and report what they saw in a file there.
#include "window/ErrorTrap.h"

#include "FormFixture.h"
#include "services/ErrorLog.h"
#include "services/Services.h"
#include "widgets/TrackBar.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include <QStandardPaths>

namespace
{
const char* const TestError = "Testfehler \"A\"\nZeile 2";

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data folder's place, without making it.
QString DataFolderPlace()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

enum class TDataFolder
{
    Present,
    // Removed after the window has started.
    Missing,
    // A regular file stands where it belongs.
    Unwritable
};

struct TTrapRow
{
    const char* Name;
    TDataFolder Folder = TDataFolder::Present;
    // The error comes while a notice of the program is open.
    bool WhileNoticeOpen = false;
    // Answering the trap's notice fails once more.
    bool ErrorInItsNotice = false;
};

void PrintTo(const TTrapRow& row, std::ostream* out)
{
    *out << row.Name;
}

// Gives every run a data folder of its own; the child of a death test keeps the one its parent
// chose, and the settings folder of the test program.
class TrapRun : public testing::Test
{
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        QString name =
            QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
        m_home = QDir::temp().filePath(QStringLiteral("trap-") + name.replace('/', '-'));
        qputenv("ZORV_TEST_KEEP_HOME", "1");
        qputenv("XDG_DATA_HOME", m_home.toUtf8());
        QFile::remove(OpenProgramSettings()->fileName());
    }

    void TearDown() override { qputenv("XDG_DATA_HOME", m_savedDataHome); }

    QString SeenPath() const { return m_home + QStringLiteral("/seen.txt"); }

    // Runs the program's window loop; once the window is shown it changes a setting, prepares
    // the data folder, and throws the error from a timer. The header timer's state and the
    // trap's notice, while it shows, go to the seen file, and the notice is closed. A loop still
    // running after ten seconds ends the child with 3.
    [[noreturn]] void RunAndThrow(const TTrapRow& row, const QString& error) const
    {
        QTimer::singleShot(300,
                           [row, error, seen = SeenPath()]
                           {
                               TZorvChessForm* form = ShownGameWindow();
                               if (form == nullptr)
                                   std::_Exit(4);
                               form->tbDepth->setValue(6);
                               if (row.Folder == TDataFolder::Missing)
                                   QDir(DataFolderPlace()).removeRecursively();
                               AnswerTrapNotice(row, seen);
                               const auto thrower = [error]
                               { throw std::runtime_error(error.toStdString()); };
                               if (!row.WhileNoticeOpen)
                                   thrower();
                               QTimer::singleShot(100, thrower);
                               ShowNotice(QStringLiteral("Ein Hinweis des Programms"));
                           });
        QTimer::singleShot(10000, [] { std::_Exit(3); });
        std::_Exit(RunNewGameWindow());
    }

    static void AnswerTrapNotice(const TTrapRow& row, const QString& seen)
    {
        auto* poll = new QTimer(qApp);
        QObject::connect(
            poll, &QTimer::timeout, poll,
            [poll, row, seen]
            {
                auto* window = qobject_cast<TForm_Message*>(QApplication::activeModalWidget());
                if (window == nullptr || !window->isActiveWindow() ||
                    !window->StaticText1->text().contains(QStringLiteral("unerwarteter")))
                    return;
                poll->stop();
                QFile file(seen);
                if (file.open(QIODevice::WriteOnly))
                {
                    TZorvChessForm* form = ShownGameWindow();
                    file.write(form != nullptr && form->Kopf_Timer().isActive()
                                   ? "Kopf_Timer running\n"
                                   : "Kopf_Timer stopped\n");
                    file.write(window->StaticText1->text().trimmed().toUtf8());
                }
                file.close();
                if (row.ErrorInItsNotice)
                    throw std::runtime_error("Fehler in der Meldung");
                window->close();
            });
        poll->start(10);
    }

    QString m_home;
    QByteArray m_savedDataHome;
};

class TrappedError : public TrapRun, public testing::WithParamInterface<TTrapRow>
{
};

TEST_P(TrappedError, IsLoggedShownAndEndsTheProgramInOrder)
{
    const TTrapRow& row = GetParam();
    if (row.Folder == TDataFolder::Unwritable)
    {
        QDir().mkpath(QFileInfo(DataFolderPlace()).path());
        QFile blocker(DataFolderPlace());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_EXIT(RunAndThrow(row, QString::fromUtf8(TestError)), testing::ExitedWithCode(1), "");

    const QString log = ErrorLogPath();
    if (row.Folder == TDataFolder::Unwritable)
        EXPECT_FALSE(QFileInfo::exists(log));
    else
        EXPECT_EQ(FileBytes(log).toStdString(), "Es ist ein unerwarteter Fehler aufgetreten.\r\n"
                                                "Fehlermeldung: \"Testfehler \"A\"\r\nZeile 2\"\r\n"
                                                "Bitte informieren Sie den Autor!\r\n"
                                                "Das Programm wird beendet.\r\n");
    // Stopped while the notice shows, so its chores cannot raise the error again meanwhile.
    EXPECT_EQ(FileBytes(SeenPath()).toStdString(), "Kopf_Timer stopped\n"
                                                   "Es ist ein unerwarteter Fehler aufgetreten.\n"
                                                   "Fehlermeldung: \"Testfehler \"A\"\nZeile 2\"\n"
                                                   "Bitte informieren Sie den Autor!\n"
                                                   "Das Programm wird beendet.");
    // The window closed with its normal steps: they store the settings.
    EXPECT_EQ(OpenProgramSettings()->value(QStringLiteral("SerchDepth")).toString(), "6");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TrappedError,
    testing::Values(TTrapRow{"plain"},
                    TTrapRow{"while_a_notice_is_open", TDataFolder::Present, true},
                    TTrapRow{"data_folder_missing", TDataFolder::Missing},
                    TTrapRow{"data_folder_unwritable", TDataFolder::Unwritable},
                    TTrapRow{"error_in_its_notice", TDataFolder::Present, false, true}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TrapRun, TheLogHoldsOnlyTheLastError)
{
    EXPECT_EXIT(RunAndThrow({"first"}, QStringLiteral("Erster Fehler, länger als der zweite")),
                testing::ExitedWithCode(1), "");
    EXPECT_EXIT(RunAndThrow({"second"}, QStringLiteral("Zweiter Fehler")),
                testing::ExitedWithCode(1), "");
    EXPECT_EQ(QString::fromUtf8(FileBytes(ErrorLogPath())).toStdString(),
              (ErrorLogText(QStringLiteral("Zweiter Fehler")) + "\r\n").toStdString());
}

class IgnoredError : public FormFixture, public testing::WithParamInterface<const char*>
{
};

TEST_P(IgnoredError, ChangesNothing)
{
    QFile::remove(ErrorLogPath());
    ASSERT_TRUE(form->Kopf_Timer().isActive());
    AnswerNextMessage([](TForm_Message& window) { window.close(); });
    QTimer::singleShot(0, form.get(), [] { throw std::runtime_error(IgnoredError::GetParam()); });
    QTest::qWait(100);
    EXPECT_TRUE(messageText.isEmpty()) << messageText.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ErrorLogPath()));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->Kopf_Timer().isActive());
}

INSTANTIATE_TEST_SUITE_P(Messages, IgnoredError,
                         testing::Values("Listenindex überschreitet das Maximum (3)", "LISTENINDEX",
                                         "xlistenindexy"));
} // namespace
