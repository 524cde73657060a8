#pragma once

// Helpers for the tests that play or query sound. They use whatever server PULSE_SERVER (or the
// runtime folder) names; test.sh starts a private one with only a null sink.
#include "audio/PulseConnection.h"

#include <chrono>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline bool SoundServerReachable()
{
    using namespace std::chrono_literals;
    TPulseConnection connection;
    return connection.Connect(1s, 1s);
}

// Runs pactl with these arguments against the same server; answers whether it succeeded.
inline bool RunPactl(const QStringList& arguments)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

// Mutes or unmutes the default sink of the same server; answers whether that succeeded.
inline bool SetOutputMuted(bool muted)
{
    return RunPactl({QStringLiteral("set-sink-mute"), QStringLiteral("@DEFAULT_SINK@"),
                     muted ? QStringLiteral("1") : QStringLiteral("0")});
}

// Takes the default sink out of mute again, whatever the test did.
struct TUnmuteAtEnd
{
    ~TUnmuteAtEnd() { SetOutputMuted(false); }
};

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class TScopedEnvironment
{
public:
    TScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~TScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Two addresses without a usable sound server: nothing listens at the first, and the second
// accepts a connection and never answers.
class TUnusableServers
{
public:
    TUnusableServers() { m_neverAnswers.listen(m_folder.filePath(QStringLiteral("silent"))); }

    bool IsValid() const { return m_folder.isValid() && m_neverAnswers.isListening(); }
    QList<QByteArray> Addresses() const
    {
        return {"unix:" + m_folder.filePath(QStringLiteral("missing")).toUtf8(),
                "unix:" + m_neverAnswers.fullServerName().toUtf8()};
    }

private:
    QTemporaryDir m_folder;
    QLocalServer m_neverAnswers;
};

// Lets one test at a time across all test processes use the sound server, since some of them
// mute the output that others listen to. Held until it goes.
class TSoundServerLock
{
public:
    bool Lock()
    {
        m_lock.setStaleLockTime(0);
        return m_lock.lock();
    }
    QString FileName() const { return m_lock.fileName(); }

private:
    // Not below the temporary folder: each test process gets one of its own.
    QLockFile m_lock{qEnvironmentVariable("XDG_RUNTIME_DIR", QStringLiteral("/tmp")) +
                     QStringLiteral("/zorv-sound-tests-%1.lock").arg(getuid())};
};

constexpr const char* NoSoundServer =
    "no sound server reachable (test.sh starts one: scripts/sound-server.sh)";

// Base of the tests that need the sound server: skipped without one, and one such test at a time.
class TSoundServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!SoundServerReachable())
            GTEST_SKIP() << NoSoundServer;
        ASSERT_TRUE(m_lock.Lock()) << m_lock.FileName().toStdString();
    }

private:
    TSoundServerLock m_lock;
};
