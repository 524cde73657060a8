// One copy per user: the second start asks the first to come forward, a lock however old holds
// while its process lives, leaving frees it, and an unusable runtime folder starts unguarded.
#include "services/SingleInstance.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
using TClaim = TSingleInstance::TClaim;

// A runtime folder of the test's own, also as XDG_RUNTIME_DIR, where the program looks.
class SingleInstance : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }
    void TearDown() override
    {
        if (m_oldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    }

    QString InRuntime(const char* name) const { return m_runtime.filePath(QLatin1String(name)); }

    QTemporaryDir m_runtime;
    const QByteArray m_oldRuntime =
        qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") ? qgetenv("XDG_RUNTIME_DIR") : QByteArray();
};

TEST_F(SingleInstance, SecondStartAsksTheFirstToRaiseWithItsToken)
{
    TSingleInstance first;
    ASSERT_EQ(first.Claim(), TClaim::First);
    EXPECT_TRUE(QFile::exists(InRuntime(TSingleInstance::LockName)));
    QSignalSpy raised(&first, &TSingleInstance::RaiseRequested);

    for (const QByteArray& token : {QByteArray("zorv-token_42"), QByteArray()})
    {
        SCOPED_TRACE(token.toStdString());
        TSingleInstance second;
        ASSERT_EQ(second.Claim(), TClaim::AnotherRuns);
        EXPECT_TRUE(second.AskRunningCopyToRaise(token));
        ASSERT_TRUE(raised.wait(2000));
        EXPECT_EQ(raised.takeFirst().at(0).toByteArray(), token);
    }
}

TEST_F(SingleInstance, ALockOfTenMinutesStillHoldsWhileItsProcessLives)
{
    TSingleInstance first;
    ASSERT_EQ(first.Claim(), TClaim::First);
    QFile lock(InRuntime(TSingleInstance::LockName));
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-600),
                                 QFileDevice::FileModificationTime));
    lock.close();

    TSingleInstance second;
    EXPECT_EQ(second.Claim(), TClaim::AnotherRuns);
}

TEST_F(SingleInstance, LeavingFreesLockAndSocket)
{
    {
        TSingleInstance first;
        ASSERT_EQ(first.Claim(), TClaim::First);
        EXPECT_TRUE(QFile::exists(InRuntime(TSingleInstance::SocketName)));
    }
    EXPECT_FALSE(QFile::exists(InRuntime(TSingleInstance::LockName)));
    EXPECT_FALSE(QFile::exists(InRuntime(TSingleInstance::SocketName)));
    TSingleInstance next;
    EXPECT_EQ(next.Claim(), TClaim::First);
}

TEST_F(SingleInstance, NobodyAnsweringEndsTheAskAtOnce)
{
    // A copy that holds the lock but does not listen (yet).
    QLockFile held(InRuntime(TSingleInstance::LockName));
    ASSERT_TRUE(held.tryLock(0));
    TSingleInstance second;
    ASSERT_EQ(second.Claim(), TClaim::AnotherRuns);
    EXPECT_FALSE(second.AskRunningCopyToRaise("token"));
}

TEST_F(SingleInstance, UnusableRuntimeFolderStartsUnguarded)
{
    // A file where the folder should be: nothing can be made inside it.
    QFile blocker(InRuntime("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TSingleInstance instance(blocker.fileName());
    EXPECT_EQ(instance.Claim(), TClaim::Unguarded);
}
} // namespace
