// The error log: its four lines in the user's data folder, and the log that crashes and
// terminations leave before the program ends as it would have without it.
#include "services/ErrorLog.h"

#include "services/FatalErrorLog.h"
#include "services/Services.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{
// Answers an empty array when the file cannot be opened, so a missing log compares as empty.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data folder is deleted first, so the first write must create it again. The second write
// replaces the longer first message. CR, LF and CR LF inside the message each become CR LF, and
// the quotes inside the message are kept inside the outer quotes.
TEST(ErrorLog, HoldsOnlyTheLastErrorWithCrLfLineBreaksInTheDataFolder)
{
    QDir(DataFolder()).removeRecursively();
    ASSERT_TRUE(WriteErrorLog(QStringLiteral("ein langer erster Fehler, der ersetzt wird")));
    ASSERT_TRUE(WriteErrorLog(QStringLiteral("Zug \"e2e4\" ungültig\nZeile 2\rZeile 3\r\nEnde")));
    const QString path = ErrorLogPath();
    EXPECT_EQ(QFileInfo(path).dir(), QDir(DataFolder()));
    EXPECT_EQ(QFileInfo(path).fileName(), ProgramBaseName() + QStringLiteral(".ERR"));
    EXPECT_EQ(FileBytes(path).toStdString(),
              "Es ist ein unerwarteter Fehler aufgetreten.\r\n"
              "Fehlermeldung: \"Zug \"e2e4\" ung\xc3\xbcltig\r\nZeile 2\r\nZeile 3\r\nEnde\"\r\n"
              "Bitte informieren Sie den Autor!\r\n"
              "Das Programm wird beendet.\r\n");
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Set when the build uses the address or thread sanitizer; the fatal-end tests are skipped then.
constexpr bool SanitizerBuild = true;
#else
constexpr bool SanitizerBuild = false;
#endif

// Never reached: keeps the compiler from seeing an endless recursion.
volatile int g_deepestCall = -1;

// Each call fills a 4096-byte frame and adds frame[0] after the recursive call returns, so no call
// can be turned into a loop. Depth counts up from 0 and never meets -1, so the stack runs out
// first.
int OverflowTheStack(int depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (depth == g_deepestCall)
        return frame[0];
    return OverflowTheStack(depth + 1) + frame[0];
}

struct TFatalRow
{
    const char* Name;
    std::function<void()> Crash;
    int Signal;
    const char* Logged;
};

// Google Test prints a parameter through PrintTo; the std::function member has no readable form,
// so only Name is printed.
void PrintTo(const TFatalRow& row, std::ostream* out)
{
    *out << row.Name;
}

class FatalEnd : public testing::TestWithParam<TFatalRow>
{
};

TEST_P(FatalEnd, LeavesTheLogAndEndsByTheSignal)
{
    if (SanitizerBuild)
        GTEST_SKIP() << "the sanitizer's runtime owns the fatal signals";
    // The threadsafe style runs the death test in a fresh run of the test program instead of a
    // plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child writes into this program's data folder, not into one of its own.
    qputenv("ZORV_TEST_KEEP_HOME", "1");
    QFile::remove(ErrorLogPath());
    // The child installs the log and then crashes. If the crash ever returned, _Exit(5) would end
    // the child with an exit code, which KilledBySignal rejects.
    const auto crash = [](const std::function<void()>& how)
    {
        InstallFatalErrorLog();
        how();
        std::_Exit(5);
    };
    // The log must not swallow the signal: after writing, the child must still die by the same
    // signal.
    EXPECT_EXIT(crash(GetParam().Crash), testing::KilledBySignal(GetParam().Signal), "");
    // The parent reads the log the child left behind and expects exactly ErrorLogText's lines plus
    // one final CR LF.
    EXPECT_EQ(QString::fromUtf8(FileBytes(ErrorLogPath())).toStdString(),
              (ErrorLogText(QString::fromUtf8(GetParam().Logged)) + "\r\n").toStdString());
}

// Stack exhaustion also ends by SIGSEGV. An exception leaving a thread ends by SIGABRT, and its
// log line carries the exception's message instead of a signal number.
INSTANTIATE_TEST_SUITE_P(
    Ends, FatalEnd,
    testing::Values(
        TFatalRow{"segmentation_fault", [] { std::raise(SIGSEGV); }, SIGSEGV,
                  "Schwerer Programmfehler (Signal 11)"},
        TFatalRow{"stack_overflow", [] { OverflowTheStack(0); }, SIGSEGV,
                  "Schwerer Programmfehler (Signal 11)"},
        TFatalRow{"abort", [] { std::abort(); }, SIGABRT, "Schwerer Programmfehler (Signal 6)"},
        TFatalRow{
            "error_leaving_a_thread",
            [] { std::thread([] { throw std::runtime_error("Fehler im Rechenthread"); }).join(); },
            SIGABRT, "Programmabbruch: Fehler im Rechenthread"}),
    [](const auto& row) { return std::string(row.param.Name); });
} // namespace
