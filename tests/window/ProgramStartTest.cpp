// The program's start: the screen check in device pixels and its refusal, and the real program
// run offscreen: answers without a display, refused arguments, one copy only, crashes that block
// nothing.
#include "window/ProgramStart.h"

#include "services/SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
struct TScreenCase
{
    // Size in logical pixels and the device pixel ratio; Refused says whether a problem text is
    // expected.
    const char* Name;
    QSize Size;
    qreal Ratio;
    bool Refused;
};

// Runs the screen check once for each TScreenCase row.
class ScreenCheck : public testing::TestWithParam<TScreenCase>
{
};

TEST_P(ScreenCheck, CountsDevicePixels)
{
    const TScreenCase& row = GetParam();
    // A non-empty problem text means refusal; the size is taken in device pixels, so 1280 × 720 at
    // ratio 1.5 is 1920 × 1080 and passes, while at ratio 1.0 its 720 rows are short of 768.
    EXPECT_EQ(!StartupProblemText(row.Size, row.Ratio).isEmpty(), row.Refused);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenCheck,
    testing::Values(TScreenCase{"exactly_1024x768", {1024, 768}, 1.0, false},
                    TScreenCase{"one_column_short", {1023, 768}, 1.0, true},
                    TScreenCase{"one_row_short", {1024, 767}, 1.0, true},
                    TScreenCase{"1280x720_at_ratio_2", {1280, 720}, 2.0, false},
                    TScreenCase{"1920x1080_scaled_to_150_percent", {1280, 720}, 1.5, false},
                    TScreenCase{"1280x720_unscaled", {1280, 720}, 1.0, true}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(ScreenCheck, RefusalNamesTheProblemBelowTheHeading)
{
    // The refusal puts a fixed heading, then an empty line, then the problem text.
    EXPECT_EQ(StartupRefusal(StartupProblemText({800, 600}, 1.0)),
              QStringLiteral("Programm wird nicht ausgeführt.\n\nSie benötigen eine "
                             "Bildschirmauflösung \nvon mindestens 1024 x 768 Bildpunkten!\nBitte "
                             "ändern Sie diese in den Einstellungen der Systemsteuerung!"));
}

// The real program with a runtime folder of its own and no display at all: the platform comes
// from its arguments or is chosen by a test.
class RealProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The runtime folder gets owner-only rights, as the runtime folder standard expects, so
        // the program accepts it as its XDG runtime folder.
        ASSERT_TRUE(QDir().mkdir(Runtime()));
        QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A screen large enough for the program; Qt's offscreen screen is 800 × 600.
        QFile screens(m_folder.filePath(QStringLiteral("screens.json")));
        ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
        // A 1280 × 1024 screen at ratio 1 meets the 1024 × 768 minimum, so a start on it is not
        // refused.
        screens.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1280,
                          "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        // Selects the offscreen platform with this screen file, for use as a QT_QPA_PLATFORM
        // value.
        m_largeScreen = "offscreen:configfile=" + screens.fileName();
    }

    QString Runtime() const { return m_folder.filePath(QStringLiteral("runtime")); }
    QString LargeScreen() const { return m_largeScreen; }

    // The program, started with the arguments on the platform (none: no display).
    std::unique_ptr<QProcess> Start(const QStringList& arguments, const QString& platform = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removes every variable through which the program could reach a real display or inherit a
        // platform, so only the argument chooses one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // Points the program's runtime folder at the test's own folder, so its lock and socket
        // cannot meet those of another running copy.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        // The program's path comes from the ZORV_PROGRAM macro set at build time.
        program->start(QStringLiteral(ZORV_PROGRAM), arguments);
        return program;
    }

    // Waits until the running program has taken the lock and listens.
    bool Listening() const
    {
        return QTest::qWaitFor(
            [this] {
                // Polls every so often, for at most 20 s, for the socket file in the runtime
                // folder; its presence marks a copy that holds the lock and listens.
                return QFile::exists(Runtime() + u'/' + QLatin1String(TSingleInstance::SocketName));
            },
            20000);
    }

private:
    QTemporaryDir m_folder;
    QString m_largeScreen;
};

struct TCommandLineCase
{
    // Output is a prefix that standard output must start with; Error is text that standard error
    // must contain, and an empty Error matches anything.
    const char* Name;
    QStringList Arguments;
    int Status;
    QString Output;
    QString Error;
};

// Runs each command-line case against the real program, with no platform given in the environment.
class CommandLine : public RealProgram, public testing::WithParamInterface<TCommandLineCase>
{
};

TEST_P(CommandLine, AnswersOrRefusesWithoutAWindow)
{
    const TCommandLineCase& row = GetParam();
    const auto program = Start(row.Arguments);
    ASSERT_TRUE(program->waitForFinished(10000));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), row.Status);
    const QString output = QString::fromUtf8(program->readAllStandardOutput());
    const QString error = QString::fromUtf8(program->readAllStandardError());
    // Only the start of the output is compared, so the rest of the help text can change without
    // breaking the test.
    EXPECT_EQ(output.left(row.Output.size()), row.Output);
    EXPECT_TRUE(error.contains(row.Error)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(TCommandLineCase{"version", {"--version"}, 0, "ZorvChess 1.0.0.0\n", ""},
                    TCommandLineCase{"version_short", {"-v"}, 0, "ZorvChess 1.0.0.0\n", ""},
                    TCommandLineCase{"help", {"--help"}, 0, "Aufruf: ZorvChess [Option]\n", ""},
                    TCommandLineCase{"help_short", {"-h"}, 0, "Aufruf: ZorvChess [Option]\n", ""},
                    // "-reverse" is Qt's, and holds a "v" that must not be read as -v.
                    TCommandLineCase{"unknown_option_after_qt_options",
                                     {"-platform", "offscreen", "-reverse", "--farbe"},
                                     1,
                                     "",
                                     "Unbekannte Option \"--farbe\""},
                    TCommandLineCase{"stray_argument",
                                     {"-platform", "offscreen", "partie.hsc"},
                                     1,
                                     "",
                                     "Unerwartetes Argument \"partie.hsc\""}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(RealProgram, SecondStartLeavesAtOnceEvenWhereItWouldBeRefused)
{
    const auto first = Start({}, LargeScreen());
    ASSERT_TRUE(Listening());
    // Qt's own 800 × 600 screen: alone, this start would be refused.
    const auto second = Start({}, QStringLiteral("offscreen"));
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    // Killed and awaited so that no program outlives the test or its temporary folder.
    first->kill();
    first->waitForFinished();
}

TEST_F(RealProgram, AKilledCopyBlocksNoLaterStart)
{
    const auto first = Start({}, LargeScreen());
    ASSERT_TRUE(Listening());
    first->kill();
    ASSERT_TRUE(first->waitForFinished());
    // Killing leaves the lock file behind, as the assertion shows, yet a new claim must still come
    // out First.
    ASSERT_TRUE(QFile::exists(Runtime() + u'/' + QLatin1String(TSingleInstance::LockName)));

    TSingleInstance next(Runtime());
    EXPECT_EQ(next.Claim(), TSingleInstance::TClaim::First);
}
} // namespace
