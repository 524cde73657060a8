// The window's settings between runs: what a started window takes from the settings file, where
// it opens, what it writes when it closes, and that no file, however damaged or unwritable, keeps
// it from starting or closing.
#include "window/SettingsStore.h"

#include "FormFixture.h"
#include "services/ProgramSettings.h"
#include "widgets/GlassButton.h"
#include "widgets/TrackBar.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <tuple>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest-spi.h>

namespace
{
// The path Qt's settings object for the program reports. Every helper below goes by it, so the
// tests and the window handle the same file.
QString SettingsFile()
{
    return OpenProgramSettings()->fileName();
}

// Leaves the settings file as a user or another program may have left it; no text, no file.
void LeaveSettingsFile(const std::optional<QByteArray>& text)
{
    // Removing first means no text leaves no file at all, and a given text never lands on top of
    // older content.
    QFile::remove(SettingsFile());
    if (!text)
        return;
    // Creates the settings folder, which may not exist yet before a first run; without it the open
    // below fails.
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*text);
    // Qt keeps parsed settings files per process and reads one again only when its size or time
    // has changed; file times tick more coarsely than these tests rewrite the file.
    static int writes = 0;
    // Each call dates the file a further second past now (first call +1 s, second +2 s, and so
    // on), so two writes within one second still differ in time and Qt parses the newer text.
    file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(++writes),
                     QFileDevice::FileModificationTime);
}

// An unfinished section header and random bytes: a file Qt reports as unreadable.
QByteArray RandomBytes()
{
    // The fixed seed gives the same 600 bytes in every run and every process, so a failure repeats
    // and the parent and the child write identical damage.
    QRandomGenerator generator(20);
    QByteArray bytes(600, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return "[Gene\n" + bytes;
}

// The nine stored values as the file holds them after a close.
using TStoredValues = std::map<std::string, std::string>;

// Only names the file contains get an entry, so comparing with a full nine-entry map also catches
// a value the close did not write.
TStoredValues StoredValues()
{
    const auto settings = OpenProgramSettings();
    TStoredValues values;
    for (const char* name : {"Left", "Top", "AnimationDelay", "SerchDepth", "ColorOnTop", "Plays",
                             "SpeakEngine", "Animation", "AutoUpdate"})
    {
        if (settings->contains(name))
            values[name] = settings->value(name).toString().toStdString();
    }
    return values;
}

// Writes the entries in the map's sorted order under the general section, the form the window
// reads back.
QByteArray SettingsText(const TStoredValues& values)
{
    QByteArray text = "[General]\n";
    for (const auto& [name, value] : values)
        text += QByteArray::fromStdString(name + "=" + value + "\n");
    return text;
}

// Closes the window as its user does and answers every notice it shows meanwhile.
QStringList CloseAnsweringNotices(TZorvChessForm& form)
{
    QStringList notices;
    // The timer keeps firing inside the event loop a modal notice runs during close(). Each
    // notice's text is recorded and the notice closed, so close() can return. The timer stops when
    // poll is destroyed on return.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout,
                     [&notices]
                     {
                         // Only message windows are answered; any other modal widget stays open.
                         if (auto* window =
                                 qobject_cast<TForm_Message*>(QApplication::activeModalWidget()))
                         {
                             notices.append(window->StaticText1->text().trimmed());
                             window->close();
                         }
                     });
    poll.start();
    form.close();
    return notices;
}

// Runs the checks in a child process whose screens are the given ones, since where the window
// opens depends on them; the checks' failures there fail the test here and are shown with it.
[[noreturn]] void RunChecksAndExit(void (*checks)())
{
    // The checks' failures, from any thread, go into this list instead of the child's own test
    // report, so they reach the parent only through stderr and the exit code.
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        checks();
    }
    for (int i = 0; i < failures.size(); ++i)
    {
        const testing::TestPartResult& failure = failures.GetTestPartResult(i);
        std::fprintf(stderr, "%s:%d: %s\n", failure.file_name(), failure.line_number(),
                     failure.message());
    }
    std::fflush(stderr);
    // _Exit ends the child at once without exit handlers or the rest of its test program; code 0
    // only when no check failed.
    std::_Exit(failures.size() == 0 ? 0 : 1);
}

void ExpectOnScreens(const char* screensJson, void (*checks)())
{
    // With the threadsafe style the child is a fresh run of the test program, so it sees the
    // platform variable set below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString config = QDir::temp().filePath(QStringLiteral("screens.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(screensJson);
    file.close();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Qt's offscreen platform takes its screens from the named JSON file.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    // The empty pattern accepts any stderr. The failures the child printed appear in the report
    // when its exit code is not 0.
    EXPECT_EXIT(RunChecksAndExit(checks), testing::ExitedWithCode(0), "");
    // Restores the variable for the tests that follow in this process.
    qputenv("QT_QPA_PLATFORM", platform);
}

const char* const WideScreen =
    R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080}]})";
const char* const TwoScreens =
    R"({"screens": [{"name": "primary", "x": 0, "y": 0, "width": 1920, "height": 1080},
                    {"name": "second", "x": 1920, "y": 0, "width": 1280, "height": 1024}]})";
// On the wide screen: the window's designed place, and the centre of the screen.
constexpr QPoint Designed(611, 275);
// For a window of 868 by 567, as in the position table below: (1920 − 868) / 2 = 526 and (1080 −
// 567) / 2 = 256.5, cut to 256.
constexpr QPoint Centred(526, 256);

// What a started window took from the settings, on its controls and in its switches.
struct TStartState
{
    QPoint Position;
    int AnimationDelay;
    int Level;
    int ColorOnTop;
    int Plays;
    bool Speech;
    bool Animation;
    bool AutoUpdate;
    // The defaulted comparison lets EXPECT_EQ compare whole states; operator<< below prints both
    // when they differ.
    bool operator==(const TStartState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TStartState& state)
{
    return out << "place (" << state.Position.x() << ", " << state.Position.y()
               << "), animation delay " << state.AnimationDelay << ", level " << state.Level
               << ", colour on top " << state.ColorOnTop << ", plays " << state.Plays << ", speech "
               << state.Speech << ", animation " << state.Animation << ", automatic update "
               << state.AutoUpdate;
}

// Starts a window on the file and reads its state; the board must have taken the same values.
TStartState StartStateWith(const std::optional<QByteArray>& text, const char* situation)
{
    // The file is left before the window is built, because the window reads its settings while it
    // is constructed.
    LeaveSettingsFile(text);
    TZorvChessForm form;
    TChessBrd& board = *form.Brett;
    // The board must agree with the controls: depth equal to the level, delay four times the bar
    // position, white on top for entry 1, the computer playing white for entry 0.
    EXPECT_EQ(board.SearchDepth(), form.tbDepth->value()) << situation;
    EXPECT_EQ(board.AnimationDelay(), 4 * form.tbAnimationDelay->value()) << situation;
    EXPECT_EQ(board.WhiteOnTop(), form.rgWhiteOnTop->ItemIndex() == 1) << situation;
    EXPECT_EQ(board.ComputerPlaysWhite(), form.rgComputer->ItemIndex() == 0) << situation;
    EXPECT_EQ(board.SpeekEngine(), form.SpeechOn) << situation;
    EXPECT_EQ(board.AnimateMoves(), form.AnimationOn) << situation;
    return {form.pos(),
            form.tbAnimationDelay->value(),
            form.tbDepth->value(),
            form.rgWhiteOnTop->ItemIndex(),
            form.rgComputer->ItemIndex(),
            form.SpeechOn,
            form.AnimationOn,
            form.AutoUpdateOn};
}

struct TReadRow
{
    const char* Situation;
    std::optional<QByteArray> Text;
    TStartState Expected;
};

void StartOnEveryFile()
{
    // A missing or unreadable file gives the designed place and plays entry 0. A readable file
    // without a usable Left and Top gives the centre and entry 1, and defaults for what it lacks.
    // Level 8 is taken and 9 is refused, a delay of 0 is refused, and a Left beyond int range is
    // refused.
    const TReadRow rows[] = {
        {"no file", std::nullopt, {Designed, 1, 3, 0, 0, false, true, false}},
        {"only Left: centred, the computer plays black",
         "[General]\nLeft=100\n",
         {Centred, 1, 3, 0, 1, false, true, false}},
        {"all nine away from their defaults",
         "[General]\nLeft=100\nTop=50\nAnimationDelay=5\nSerchDepth=7\nColorOnTop=1\nPlays=2\n"
         "SpeakEngine=1\nAnimation=0\nAutoUpdate=1\n",
         {QPoint(100, 50), 5, 7, 1, 2, true, false, true}},
        {"the highest level",
         "[General]\nSerchDepth=8\n",
         {Centred, 1, 8, 0, 1, false, true, false}},
        {"no whole numbers in plain text",
         "[General]\nLeft=abc\nTop=\nAnimationDelay=2.5\nSerchDepth=@Variant(\\0\\0\\0\\x2\\0\\0\\0"
         "\\x5)\nColorOnTop=0x1\nPlays=1, 2\nSpeakEngine=yes\nAnimation=@ByteArray(0)\n",
         {Centred, 1, 3, 0, 1, false, true, false}},
        {"out of range",
         "[General]\nLeft=4294967396\nTop=50\nAnimationDelay=0\nSerchDepth=9\nColorOnTop=-1\n"
         "Plays=7\n",
         {Centred, 1, 3, 0, 1, false, true, false}},
        {"switches as any whole number or word",
         "[General]\nLeft=100\nTop=50\nSpeakEngine=7\nAnimation=0\nAutoUpdate=true\n",
         {QPoint(100, 50), 1, 3, 0, 1, true, false, true}},
        {"random bytes", RandomBytes(), {Designed, 1, 3, 0, 0, false, true, false}},
    };
    for (const TReadRow& row : rows)
        EXPECT_EQ(StartStateWith(row.Text, row.Situation), row.Expected) << row.Situation;
}

TEST(SettingsStore, StartsWithWhatTheFileHoldsAndTheDefaultsForWhatItCannotGive)
{
    ExpectOnScreens(WideScreen, StartOnEveryFile);
}

void StartOnTwoScreens()
{
    // The place lies inside the primary screen, yet with two screens the window still opens
    // centred, while the level is taken.
    const QByteArray storedInside = "[General]\nLeft=100\nTop=50\nSerchDepth=5\n";
    const TStartState state = StartStateWith(storedInside, "two screens");
    EXPECT_EQ(state.Position, Centred);
    EXPECT_EQ(state.Level, 5);
}

TEST(SettingsStore, WithTwoScreensOpensCentredOnThePrimaryOne)
{
    ExpectOnScreens(TwoScreens, StartOnTwoScreens);
}

struct TPositionRow
{
    const char* Situation;
    std::optional<int> Left;
    std::optional<int> Top;
    QList<QRect> Screens;
    QSize Window;
    QPoint Expected;
};

TEST(StoredStartPosition, IsTheStoredPlaceOnlyWhereTheWholeWindowFitsOnTheOneScreen)
{
    // Worked numbers: the centre is 0 + (1366 − 868) / 2 = 249 and 24 + (744 − 567) / 2 = 112. The
    // corner row fits exactly, since 498 + 868 = 1366 and 201 + 567 = 768 = 24 + 744. A window too
    // large is centred even off screen: (1366 − 1400) / 2 = −17 and 24 + (744 − 800) / 2 = −4.
    const QRect screen(0, 24, 1366, 744);
    const QSize window(868, 567);
    const QPoint centred(249, 112);
    const TPositionRow rows[] = {
        {"inside", 100, 50, {screen}, window, QPoint(100, 50)},
        {"touching the bottom right corner", 498, 201, {screen}, window, QPoint(498, 201)},
        {"one pixel past the right edge", 499, 50, {screen}, window, centred},
        {"under the top panel", 100, 23, {screen}, window, centred},
        {"off the screen", -900, 50, {screen}, window, centred},
        {"Top missing", 100, std::nullopt, {screen}, window, centred},
        {"Left missing", std::nullopt, 50, {screen}, window, centred},
        {"window larger than the screen", 0, 24, {screen}, QSize(1400, 800), QPoint(-17, -4)},
        {"two screens, place on the primary",
         100,
         50,
         {screen, QRect(1366, 0, 1920, 1080)},
         window,
         centred},
        {"two screens, place on the second",
         1500,
         100,
         {screen, QRect(1366, 0, 1920, 1080)},
         window,
         centred},
    };
    for (const TPositionRow& row : rows)
        EXPECT_EQ(TSettingsStore::StoredStartPosition(row.Left, row.Top, row.Screens, row.Window),
                  row.Expected)
            << row.Situation;
}

void CloseAndOpenAgain()
{
    // All nine away from their defaults, so a close that wrote defaults instead of what it read
    // would show.
    const TStoredValues changed{{"Left", "100"},      {"Top", "50"},       {"AnimationDelay", "5"},
                                {"SerchDepth", "7"},  {"ColorOnTop", "1"}, {"Plays", "2"},
                                {"SpeakEngine", "1"}, {"Animation", "0"},  {"AutoUpdate", "1"}};
    // The extra section must survive the close untouched.
    LeaveSettingsFile(SettingsText(changed) +
                      "[Maker]\nSite=https://schach.example.org\nMail=info@schach.example.org\n");
    {
        TZorvChessForm form;
        // The inner scope destroys the window before the file is read back.
        EXPECT_TRUE(CloseAnsweringNotices(form).isEmpty());
    }
    EXPECT_EQ(StoredValues(), changed);
    const auto settings = OpenProgramSettings();
    EXPECT_EQ(settings->value("Maker/Site").toString(),
              QStringLiteral("https://schach.example.org"));
    EXPECT_EQ(settings->value("Maker/Mail").toString(), QStringLiteral("info@schach.example.org"));
}

TEST(SettingsStore, WritesBackWhatItReadAndKeepsTheFilesOtherEntries)
{
    ExpectOnScreens(WideScreen, CloseAndOpenAgain);
}

TEST(SettingsStore, CloseWritesAllNineValuesOnAFirstRunAndOverAFileDamagedMeanwhile)
{
    // The same seeded bytes the start test uses. The check below confirms Qt sees them as a format
    // error.
    const QByteArray damaged = RandomBytes();
    const QString sample = QDir::temp().filePath(QStringLiteral("damaged.conf"));
    QFile sampleFile(sample);
    ASSERT_TRUE(sampleFile.open(QIODevice::WriteOnly));
    sampleFile.write(damaged);
    sampleFile.close();
    // The save meets a file Qt reports as unreadable, yet writes it.
    ASSERT_EQ(QSettings(sample, QSettings::IniFormat).status(), QSettings::FormatError);

    const std::tuple<const char*, std::optional<QByteArray>, bool> rows[] = {
        {"first run", std::nullopt, false},
        {"damaged while the window is open", damaged, false},
        // Setting up a problem leaves the computer playing neither side.
        {"after a problem was set up", std::nullopt, true},
    };
    for (const auto& [situation, text, problem] : rows)
    {
        // The window starts without a file, so it takes first-run values.
        LeaveSettingsFile(std::nullopt);
        TZorvChessForm form;
        // The file is changed after the window has read it, so the close meets no file or a
        // damaged one.
        LeaveSettingsFile(text);
        if (problem)
        {
            // Starting and finishing a problem changes the plays entry, which the row expects as
            // 2.
            form.bt_Schachaufgabe->click();
            form.btn_SAFertig->click();
        }
        // The expected place comes from the screen the window actually lies on, so the check holds
        // for any screen size.
        const QPoint designed =
            TZorvChessForm::FirstStartPosition(form.screen()->availableGeometry());
        EXPECT_TRUE(CloseAnsweringNotices(form).isEmpty()) << situation;
        const TStoredValues firstRun{{"Left", std::to_string(designed.x())},
                                     {"Top", std::to_string(designed.y())},
                                     {"AnimationDelay", "1"},
                                     {"SerchDepth", "3"},
                                     {"ColorOnTop", "0"},
                                     {"Plays", problem ? "2" : "0"},
                                     {"SpeakEngine", "0"},
                                     {"Animation", "1"},
                                     {"AutoUpdate", "0"}};
        EXPECT_EQ(StoredValues(), firstRun) << situation;
    }
}

using SettingsStoreWindow = FormFixture;

TEST_F(SettingsStoreWindow, CannotSaveShowsTheNoticeAndClosesAnyway)
{
    // With the settings folder blocked by the fixture's helper, the save on close fails.
    BlockSettingsFolder();
    QSignalSpy closed(form.get(), &TZorvChessForm::Closed);
    // The notice is closed rather than answered, which must still let the window close.
    AnswerNextMessage([](TForm_Message& window) { window.close(); });

    form->close();

    EXPECT_EQ(messageText, QStringLiteral("Sie verfügen nicht über ausreichende Berechtigungen um "
                                          "Benutzerdaten zu speichern.\nVerständigen Sie den "
                                          "Systemadministrator!"));
    EXPECT_FALSE(form->isVisible());
    // Closed is emitted exactly once, even though saving failed.
    EXPECT_EQ(closed.count(), 1);
}
} // namespace
