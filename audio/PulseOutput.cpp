/*
 * Plays clips through a blocking simple stream that stays open while clips follow closely and
 * closes one second after the last. Before opening, a short probe connection checks that the
 * server answers, because opening the stream has no time limit. Any failure closes the stream and
 * blocks new opens for five seconds, and Play fails at once during that time.
 */
#include "audio/PulseOutput.h"

#include <pulse/sample.h>
#include <pulse/simple.h>

using namespace std::chrono_literals;

namespace
{
// How long the server may take to accept a connection before it counts as unreachable.
constexpr auto ProbeWait = 200ms;
// After a failure, opening is not tried again until this much time has passed.
constexpr auto RetryPause = 5s;
// The stream is closed when no clip follows within this time.
constexpr auto KeepOpen = 1s;
// Small enough that a clip starts and ends promptly, large enough not to stutter.
constexpr auto BufferTime = 100ms;

pa_sample_spec SampleSpecOf(const TSoundClip& clip)
{
    pa_sample_spec sampleFormat{};
    // Any width other than 8 becomes signed 16-bit little-endian; ParseWave admits only 8 or 16.
    sampleFormat.format = clip.BitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    sampleFormat.rate = static_cast<std::uint32_t>(clip.SampleRate);
    sampleFormat.channels = static_cast<std::uint8_t>(clip.Channels);
    return sampleFormat;
}

bool SameFormat(const TSoundClip& a, const TSoundClip& b)
{
    return a.Channels == b.Channels && a.SampleRate == b.SampleRate &&
           a.BitsPerSample == b.BitsPerSample;
}
} // namespace

TPulseOutput::TPulseOutput()
{
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(KeepOpen);
    QObject::connect(&m_closeTimer, &QTimer::timeout, &m_closeTimer, [this] { Close(); });
}

TPulseOutput::~TPulseOutput()
{
    Close();
}

bool TPulseOutput::Play(const TSoundClip& clip)
{
    // The stream's format is fixed when it opens, so a clip with another rate, channel count or
    // width needs a new stream.
    if (m_stream && !SameFormat(clip, m_format))
        Close();
    if (!m_stream && !Open(clip))
        return false;
    int error = 0;
    if (pa_simple_write(m_stream, clip.Samples.constData(),
                        static_cast<std::size_t>(clip.Samples.size()), &error) < 0 ||
        pa_simple_drain(m_stream, &error) < 0)
    {
        GiveUpForNow();
        return false;
    }
    // Restarts the one-second countdown, so a clip that follows within it reuses the stream.
    m_closeTimer.start();
    return true;
}

bool TPulseOutput::Open(const TSoundClip& clip)
{
    if (std::chrono::steady_clock::now() < m_retryAfter)
        return false;
    // pa_simple waits for the server without a time limit, so make sure first that it answers.
    const bool reachable = m_probe.Connect(ProbeWait, ProbeWait);
    m_probe.Disconnect();
    if (!reachable)
    {
        GiveUpForNow();
        return false;
    }
    const pa_sample_spec sampleFormat = SampleSpecOf(clip);
    // An invalid spec, such as zero channels, fails without starting the retry pause.
    if (!pa_sample_spec_valid(&sampleFormat))
        return false;
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(
        pa_usec_to_bytes(std::chrono::microseconds(BufferTime).count(), &sampleFormat));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    m_stream = pa_simple_new(nullptr, "ZorvChess", PA_STREAM_PLAYBACK, nullptr, "Zugansage",
                             &sampleFormat, nullptr, &buffer, &error);
    if (!m_stream)
    {
        GiveUpForNow();
        return false;
    }
    m_format = clip;
    // Only the format fields are kept, for SameFormat.
    m_format.Samples.clear();
    return true;
}

void TPulseOutput::Close()
{
    m_closeTimer.stop();
    if (m_stream)
        pa_simple_free(m_stream);
    m_stream = nullptr;
}

void TPulseOutput::GiveUpForNow()
{
    Close();
    m_retryAfter = std::chrono::steady_clock::now() + RetryPause;
}
