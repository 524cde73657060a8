// The header timer's chores, each tick called directly: the scrolling title, the take-back
// image, speech under a muted output, the clock labels and keeping the window on its screen;
// and how long a tick takes.
#include "window/HeaderTimer.h"

#include "SoundFormFixture.h"
#include "window/ClickImage.h"
#include "window/SpeechAndAnimation.h"

#include <chrono>
#include <cstdio>

using namespace std::chrono_literals;

using HeaderTimer = FormFixture;
using HeaderTimerSpeech = SoundFormFixture;

// The fixture shows the form, and that is enough for the 250 ms timer to run.
TEST_F(HeaderTimer, RunsOnceTheWindowIsOnScreen)
{
    EXPECT_TRUE(form->Kopf_Timer().isActive());
    EXPECT_EQ(form->Kopf_Timer().interval(), 250);
}

// Each tick shows the marquee text rotated left by one more character, counting the surrogate pair
// and the letter with its combining accent as one character each. So tick 0 shows the text
// unchanged, the seven ticks give seven different titles, and each title is valid UTF-16. The
// marquee field itself and the header label stay as they were.
TEST_F(HeaderTimer, TitleScrollsByCharactersAndIsBackAfterAsManyTicks)
{
    // Seven characters: an umlaut, a letter outside the basic plane and an accent added to a
    // letter among them.
    const QString title = QStringLiteral("Zü𝄞e\u0301 x ");
    form->TitleMarquee = title;
    const QString header = form->lb_kopf->text();
    QStringList titles;
    for (int tick = 0; tick < 7; ++tick)
    {
        form->HeaderTimer().Kopf_TimerTimer();
        titles << form->windowTitle();
        EXPECT_TRUE(form->windowTitle().isValidUtf16()) << tick;
    }
    EXPECT_EQ(form->TitleMarquee, title);
    EXPECT_EQ(titles.at(0), title);
    EXPECT_EQ(titles.at(1), QStringLiteral("ü𝄞e\u0301 x Z"));
    EXPECT_EQ(titles.at(3), QStringLiteral("e\u0301 x Zü𝄞"));
    EXPECT_EQ(titles.removeDuplicates(), 0);
    EXPECT_EQ(form->lb_kopf->text(), header);
}

// The take-back button is first set to the opposite of what is expected, so one tick has to change
// it. Each row starts a fresh two-player game.
TEST_F(HeaderTimer, TakeBackImageOnlyInARegularRunningGameWithAMoveToTakeBack)
{
    struct TRow
    {
        const char* Situation;
        std::vector<std::string> Moves;
        bool Regular;
        bool Stopped;
        bool Shown;
    };
    for (const TRow& row : {TRow{"two moves", {"e2e4", "e7e5"}, true, false, true},
                            TRow{"one half-move", {"e2e4"}, true, false, false},
                            TRow{"after a problem", {"e2e4", "e7e5"}, false, false, false},
                            TRow{"game stopped", {"e2e4", "e7e5"}, true, true, false}})
    {
        StartTwoPlayerGame();
        Play(row.Moves);
        form->RegularGame = row.Regular;
        if (row.Stopped)
            Game().StopGame();
        form->btnUndo->setVisible(!row.Shown);
        form->HeaderTimer().Kopf_TimerTimer();
        EXPECT_EQ(form->btnUndo->isVisibleTo(form.get()), row.Shown) << row.Situation;
    }
}

// Hours are not wrapped at a day: 25 h 3 s shows as 25:00:03. ResetClockLabels puts both labels
// back to zero and x 155, even after one has been moved.
TEST_F(HeaderTimer, ClockLabelsShowTheBoardsTimesPastADay)
{
    Game().WhiteTime = 90s;
    Game().BlackTime = 25h + 3s;
    form->HeaderTimer().Kopf_TimerTimer();
    EXPECT_EQ(form->lbTimeWeiss->text(), QStringLiteral("00:01:30"));
    EXPECT_EQ(form->lbTimeSchwarz->text(), QStringLiteral("25:00:03"));
    form->lbTimeWeiss->move(10, form->lbTimeWeiss->y());
    form->ResetClockLabels();
    for (QLabel* clock : {form->lbTimeWeiss, form->lbTimeSchwarz})
    {
        EXPECT_EQ(clock->text(), QStringLiteral("00:00:00"));
        EXPECT_EQ(clock->x(), 155);
    }
}

// Muting the output turns the board's speech off and changes the button's hint, while SpeechOn
// stays set. Unmuting restores both on the next tick.
TEST_F(HeaderTimerSpeech, SpeechAndTheSpeechHintFollowTheMute)
{
    form->SetSpeech(true);
    ASSERT_TRUE(MuteAndWait(true));
    form->HeaderTimer().Kopf_TimerTimer();
    EXPECT_FALSE(form->Brett->SpeekEngine());
    EXPECT_TRUE(form->SpeechOn);
    EXPECT_EQ(Hint(form->btnAnsage), TSpeechAndAnimation::MutedOutputText());

    ASSERT_TRUE(MuteAndWait(false));
    form->HeaderTimer().Kopf_TimerTimer();
    EXPECT_TRUE(form->Brett->SpeekEngine());
    EXPECT_EQ(Hint(form->btnAnsage), QStringLiteral("Sprachausgabe ausschalten"));

    // Speech switched off stays off, muted or not.
    form->SetSpeech(false);
    form->HeaderTimer().Kopf_TimerTimer();
    EXPECT_FALSE(form->Brett->SpeekEngine());
    EXPECT_EQ(Hint(form->btnAnsage), QStringLiteral("Sprachausgabe einschalten"));
}

struct TKeepRow
{
    const char* Name;
    QRect Window;
    QRect Area;
    QPoint Kept;
};

class KeptOnScreen : public testing::TestWithParam<TKeepRow>
{
};

// Gets the top-left point that keeps the window in the area.
TEST_P(KeptOnScreen, MovesTheWindowBackOnceAndForAll)
{
    const TKeepRow& row = GetParam();
    const QPoint kept = THeaderTimer::KeptOnScreen(row.Window, row.Area);
    EXPECT_EQ(kept, row.Kept);
    // The next tick leaves it there.
    EXPECT_EQ(THeaderTimer::KeptOnScreen(QRect(kept, row.Window.size()), row.Area), kept);
}

namespace
{
constexpr QRect Screen(0, 0, 1280, 1024);
// A screen with a panel along its top and one along its left side.
constexpr QRect Panels(48, 30, 1232, 994);
constexpr QSize Window(868, 567);
} // namespace

// The window is 868 by 567, so on 1280 by 1024 the furthest position is (412, 457), and it is
// kept. A window past the right or left edge ends one pixel inside: 1280 − 868 − 1 = 411 and 0 + 1
// = 1. Past the bottom it ends at 457. The panels' area starts at (48, 30), so it gives (49, 31).
// A window wider than the area gets x 49 and keeps its y.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeptOnScreen,
    testing::Values(
        TKeepRow{"inside", QRect(QPoint(100, 200), Window), Screen, {100, 200}},
        TKeepRow{"touching_every_edge_it_may", QRect(QPoint(412, 457), Window), Screen, {412, 457}},
        TKeepRow{"above", QRect(QPoint(100, -40), Window), Screen, {100, 1}},
        TKeepRow{"below", QRect(QPoint(100, 700), Window), Screen, {100, 457}},
        TKeepRow{"left", QRect(QPoint(-300, 200), Window), Screen, {1, 200}},
        TKeepRow{"right", QRect(QPoint(600, 200), Window), Screen, {411, 200}},
        TKeepRow{"above_left_of_the_panels", QRect(QPoint(20, 10), Window), Panels, {49, 31}},
        TKeepRow{"below_right_of_the_panels", QRect(QPoint(900, 900), Window), Panels, {411, 457}},
        TKeepRow{"exactly_as_high_as_the_area", QRect(0, -5, 868, 1024), Screen, {0, 0}},
        TKeepRow{"higher_and_wider_than_the_area", QRect(-10, 50, 1400, 1100), Screen, {1, 1}},
        TKeepRow{"wider_than_the_panels_area", QRect(500, 100, 1240, 500), Panels, {49, 100}}),
    [](const auto& row) { return std::string(row.param.Name); });

// Figures, not checks.
TEST_F(HeaderTimer, BenchmarkOneTick)
{
    StartTwoPlayerGame();
    Play({"e2e4", "e7e5"});
    constexpr int Ticks = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < Ticks; ++tick)
        form->HeaderTimer().Kopf_TimerTimer();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    // The total time is divided by the tick count, giving the mean in microseconds. It is printed,
    // not checked.
    std::printf("header timer: %.1f us per tick (mean of %d)\n", spent.count() / Ticks, Ticks);
}
