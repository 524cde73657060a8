#pragma once
// The game window with the private sound server, for the tests that depend on whether the sound
// output is muted: skipped without a server, one such test at a time across all test processes
// (they mute the output others listen to), and the output unmuted before and after. The board
// speaks into a recorder instead of the loudspeaker.
#include "FormFixture.h"
#include "audio/ClipSpeaker.h"
#include "audio/Zorv_MMDevice.h"
#include "support/SoundServer.h"

#include <string>
#include <vector>

class TClipRecorder : public TClipSpeaker
{
public:
    void SpeakClip(const std::string& name) override { Clips.push_back(name); }
    std::vector<std::string> Clips;
};

class SoundFormFixture : public FormFixture
{
public:
    void SetUp() override
    {
        if (!SoundServerReachable())
            GTEST_SKIP() << NoSoundServer;
        ASSERT_TRUE(m_lock.Lock()) << m_lock.FileName().toStdString();
        ASSERT_TRUE(SetOutputMuted(false));
        FormFixture::SetUp();
        form->Brett->SetClipSpeaker(&clips);
        ASSERT_TRUE(MuteAndWait(false));
    }

    // Mutes or unmutes the output and waits until the window's volume device tells so.
    bool MuteAndWait(bool muted)
    {
        TZorv_MMDevice& device = *form->MMDevice;
        return SetOutputMuted(muted) && QTest::qWaitFor(
                                            [&]
                                            {
                                                device.UpdateMuteState();
                                                return device.Muted() == muted;
                                            },
                                            5000);
    }

    TClipRecorder clips;

private:
    TSoundServerLock m_lock;
    // Goes before the lock is released.
    TUnmuteAtEnd m_unmute;
};
