// The speech and animation switches: captions and hints by state, the refusal while the sound
// output is muted, the confirming clip, the glide's speed and the Alt keys of the captions.
#include "window/SpeechAndAnimation.h"

#include "SoundFormFixture.h"
#include "widgets/TrackBar.h"

#include <utility>

using SpeechAndAnimation = FormFixture;
using SpeechSwitch = SoundFormFixture;

TEST_F(SpeechAndAnimation, CaptionsAndHintsTellWhatAClickDoes)
{
    struct TRow
    {
        bool On;
        const char* SpeechCaption;
        const char* SpeechHint;
        const char* AnimationCaption;
        const char* AnimationHint;
    };
    // Each caption tells what a click does: "aus" while the switch is on, "ein" while it is off.
    // The board's state follows the switch.
    for (const TRow& row : {TRow{true, "Sprach&ausgabe aus", "Sprachausgabe ausschalten",
                                 "Ani&mation aus", "Bewegungsanimation ausschalten"},
                            TRow{false, "Sprach&ausgabe ein", "Sprachausgabe einschalten",
                                 "Ani&mation ein", "Bewegungsanimation einschalten"}})
    {
        form->SetSpeech(row.On);
        form->SetAnimation(row.On);
        EXPECT_EQ(form->btnAnsage->text(), QString::fromUtf8(row.SpeechCaption));
        EXPECT_EQ(Hint(form->btnAnsage), QString::fromUtf8(row.SpeechHint));
        // The stored normal hint must equal the hint the button shows in both states.
        EXPECT_EQ(form->SpeechAndAnimation().NormalSpeechHint(), QString::fromUtf8(row.SpeechHint));
        EXPECT_EQ(form->Brett->SpeekEngine(), row.On);
        EXPECT_EQ(form->btnAnimation->text(), QString::fromUtf8(row.AnimationCaption));
        EXPECT_EQ(Hint(form->btnAnimation), QString::fromUtf8(row.AnimationHint));
        EXPECT_EQ(form->Brett->AnimateMoves(), row.On);
        // The delay bar shows only while animation is on. isVisibleTo judges the bar against the
        // form, whether or not the form itself is on screen.
        EXPECT_EQ(form->tbAnimationDelay->isVisibleTo(form.get()), row.On);
    }
}

TEST_F(SpeechAndAnimation, AnimationButtonAndAltMSwitchTheGlide)
{
    form->SetAnimation(true);
    form->btnAnimation->click();
    EXPECT_FALSE(form->AnimationOn);
    EXPECT_FALSE(form->Brett->AnimateMoves());
    EXPECT_FALSE(form->tbAnimationDelay->isVisibleTo(form.get()));
    // Alt and a caption's marked letter reach the window that is active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Alt+M triggers the button whose caption marks m ("Ani&mation").
    QTest::keyClick(form.get(), Qt::Key_M, Qt::AltModifier);
    // A button clicked from the keyboard shows itself pressed for a moment first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->AnimationOn; }, 5000));
    EXPECT_EQ(form->btnAnimation->text(), QStringLiteral("Ani&mation aus"));
    EXPECT_TRUE(form->tbAnimationDelay->isVisibleTo(form.get()));
}

TEST_F(SpeechAndAnimation, TrackBarSetsFourMillisecondsAPosition)
{
    // Four milliseconds per position: 8 gives 32, 1 gives 4, 5 gives 20.
    for (const auto& [position, delay] : {std::pair{8, 32}, {1, 4}, {5, 20}})
    {
        form->tbAnimationDelay->setValue(position);
        EXPECT_EQ(form->Brett->AnimationDelay(), delay) << position;
    }
}

TEST_F(SpeechSwitch, ClickSwitchesAndGreetsOnlyWhenSwitchedOn)
{
    form->SetSpeech(false);
    form->btnAnsage->click();
    EXPECT_TRUE(form->SpeechOn);
    EXPECT_TRUE(form->Brett->SpeekEngine());
    EXPECT_EQ(form->btnAnsage->text(), QStringLiteral("Sprach&ausgabe aus"));
    EXPECT_EQ(Hint(form->btnAnsage), QStringLiteral("Sprachausgabe ausschalten"));
    // Switching on plays the greeting clip once. The recorder set up by the fixture receives it in
    // place of the loudspeaker.
    EXPECT_EQ(clips.Clips, std::vector<std::string>{"willkommen"});

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Alt+A triggers the speech button through the marked letter of "Sprach&ausgabe".
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->SpeechOn; }, 5000));
    EXPECT_FALSE(form->Brett->SpeekEngine());
    // Switching off adds no clip.
    EXPECT_EQ(clips.Clips.size(), 1U);
}

TEST_F(SpeechSwitch, MutedOutputRefusesTheClickInBothStates)
{
    // Both rounds run with the output muted, waiting until the window's volume device reports it.
    ASSERT_TRUE(MuteAndWait(true));
    for (const bool on : {false, true})
    {
        form->SetSpeech(on);
        AnswerNextMessage([](TForm_Message& window) { window.close(); });
        form->btnAnsage->click();
        EXPECT_EQ(messageText, TSpeechAndAnimation::MutedOutputText());
        EXPECT_EQ(form->SpeechOn, on);
        EXPECT_EQ(form->btnAnsage->text(),
                  on ? QStringLiteral("Sprach&ausgabe aus") : QStringLiteral("Sprach&ausgabe ein"));
        // Cleared so that, if no notice appears in the second round, the first round's text cannot
        // make the check pass.
        messageText.clear();
    }
    // A refused click never plays the greeting.
    EXPECT_TRUE(clips.Clips.empty());
}
