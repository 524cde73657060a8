/*
 * Checks that TZorv_MMDevice's Muted flag follows the default output sink of the sound server set
 * up by the TSoundServerTest fixture. A new device reports muted until its first query lands, and
 * after that, changes made with SetOutputMuted must show within a time limit. A device set
 * inactive keeps its last value. With PULSE_SERVER pointed at unusable addresses, UpdateMuteState
 * must return quickly and leave Muted true. While waiting, the tests keep serving Qt events so
 * that work the device delivers through the event loop gets to run.
 */
#include "audio/Zorv_MMDevice.h"

#include "support/SoundServer.h"

#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace
{
// Serves the event loop until `done` holds or `wait` has passed; answers `done()`.
bool ServeEventsUntil(const std::function<bool()>& done, Clock::duration wait)
{
    // The deadline is fixed once, so the loop stops at whichever comes first: done() turning true
    // or the wait running out.
    const auto deadline = Clock::now() + wait;
    while (!done() && Clock::now() < deadline)
    {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    // done() is asked once more after the loop, so a change that landed during the last 10 ms nap
    // still counts; a 2500 ms wait gives roughly 250 rounds at most.
    return done();
}

class TZorv_MMDeviceTest : public TSoundServerTest
{
};

TEST_F(TZorv_MMDeviceTest, MutedFollowsTheDefaultSink)
{
    TUnmuteAtEnd unmute;
    TZorv_MMDevice device;
    EXPECT_TRUE(device.Muted()) << "unknown before the first query";
    EXPECT_TRUE(device.Active());
    // The poll answers within a second; the slack is for a busy machine.
    constexpr auto Noticed = 2500ms;
    // The sink starts unmuted here, so the first query is what turns the initial true into false.
    ASSERT_TRUE(ServeEventsUntil([&] { return !device.Muted(); }, Noticed)) << "first query";

    ASSERT_TRUE(SetOutputMuted(true));
    EXPECT_TRUE(ServeEventsUntil([&] { return device.Muted(); }, Noticed)) << "muted";
    ASSERT_TRUE(SetOutputMuted(false));
    EXPECT_TRUE(ServeEventsUntil([&] { return !device.Muted(); }, Noticed)) << "unmuted";
}

TEST_F(TZorv_MMDeviceTest, InactiveDeviceKeepsItsLastState)
{
    TUnmuteAtEnd unmute;
    TZorv_MMDevice device;
    ASSERT_TRUE(ServeEventsUntil([&] { return !device.Muted(); }, 2500ms));

    // Once inactive, the device must ignore the sink: after muting it and serving a full 1500 ms
    // of events, Muted still shows the last value it read.
    device.SetActive(false);
    EXPECT_FALSE(device.Active());
    ASSERT_TRUE(SetOutputMuted(true));
    // The condition is never true, so this always serves events for the whole 1500 ms.
    ServeEventsUntil([] { return false; }, 1500ms);
    EXPECT_FALSE(device.Muted());
}

// Without a usable server Muted stays true and no query holds up the caller.
TEST(TZorv_MMDeviceWithoutServer, StaysMutedWithoutWaiting)
{
    const TUnusableServers unusable;
    // Asserted first, so the loop below cannot pass simply because it ran zero times.
    ASSERT_TRUE(unusable.IsValid());
    for (const QByteArray& address : unusable.Addresses())
    {
        TScopedEnvironment server("PULSE_SERVER", address);
        TZorv_MMDevice device;
        for (int tick = 0; tick < 5; ++tick)
        {
            const auto start = Clock::now();
            // Each of the five calls is timed on its own, so a call that blocks on an unreachable
            // server fails the 500 ms bound.
            device.UpdateMuteState();
            EXPECT_LT(Clock::now() - start, 500ms) << address.toStdString();
            EXPECT_TRUE(device.Muted()) << address.toStdString();
        }
    }
}
} // namespace
