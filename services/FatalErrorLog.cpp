/*
 * Writes the error log when the program ends through std::terminate or a fatal signal.
 * InstallFatalErrorLog must run first: it fixes the path and one finished log text per signal as
 * bytes, so LogFatalSignal only needs open, write, close, sigaction and raise. LogTerminate builds
 * its text when it runs, from the current exception where there is one.
 */
#include "services/FatalErrorLog.h"

#include "services/ErrorLog.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <QFile>

namespace
{
// Index i here matches the text in g_signalLogs[i].
constexpr std::array<int, 5> FatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Made at installation: a signal handler may neither allocate nor take locks.
std::string g_logPath;
std::array<std::string, FatalSignals.size()> g_signalLogs;

void RestoreDefaultAction(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

// write may take only part of the bytes; the loop goes on from there and stops silently on an
// error or a zero result.
void WriteAll(int file, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
        if (step <= 0)
            return;
        written += static_cast<std::size_t>(step);
    }
}

void LogFatalSignal(int signalNumber)
{
    for (std::size_t i = 0; i < FatalSignals.size(); ++i)
    {
        if (FatalSignals[i] != signalNumber)
            continue;
        // When the file cannot be opened no log is written, but the signal still ends the program.
        const int file = open(g_logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file >= 0)
        {
            WriteAll(file, g_signalLogs[i]);
            close(file);
        }
    }
    // Delivered once the handler returns, with the default action.
    RestoreDefaultAction(signalNumber);
    raise(signalNumber);
}

[[noreturn]] void LogTerminate()
{
    QString message = QStringLiteral("Unbekannter Fehler");
    // Without an active exception, or for one not derived from std::exception, the message stays
    // "Unbekannter Fehler".
    if (const std::exception_ptr error = std::current_exception())
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& exception)
        {
            message = QString::fromUtf8(exception.what());
        }
        catch (...)
        {
        }
    }
    WriteErrorLog(QStringLiteral("Programmabbruch: ") + message);
    // The abort must not replace this log with the signal's.
    RestoreDefaultAction(SIGABRT);
    std::abort();
}
} // namespace

void InstallFatalErrorLog()
{
    std::set_terminate(LogTerminate);

    // Encoded to bytes here, since the handler can only hand open a byte path.
    g_logPath = QFile::encodeName(ErrorLogPath()).toStdString();
    for (std::size_t i = 0; i < FatalSignals.size(); ++i)
    {
        const QString message =
            QStringLiteral("Schwerer Programmfehler (Signal %1)").arg(FatalSignals[i]);
        // ErrorLogText ends without a line break, so one is added.
        g_signalLogs[i] = (ErrorLogText(message) + QStringLiteral("\r\n")).toUtf8().toStdString();
    }
    // A stack of its own, so that an overflow of the thread's stack can still be logged.
    static std::vector<char> alternateStack(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
    stack_t stack = {};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    // sigaltstack sets the stack of the calling thread only.
    sigaltstack(&stack, nullptr);
    struct sigaction action = {};
    action.sa_handler = LogFatalSignal;
    sigemptyset(&action.sa_mask);
    // Without SA_RESETHAND or SA_NODEFER the handler stays installed and its signal is blocked
    // while it runs.
    action.sa_flags = SA_ONSTACK;
    for (const int signalNumber : FatalSignals)
        sigaction(signalNumber, &action, nullptr);
}
