#pragma once

#include "audio/PulseConnection.h"
#include "audio/SoundClip.h"

#include <chrono>

#include <QTimer>

struct pa_simple;

// Plays clips through the desktop's sound server, each to its end before Play returns. The
// stream stays open for the clips that follow soon after, so a spoken sentence does not pay for
// opening it per word. A server that cannot be reached within a moment counts as absent for a
// few seconds: every clip asked for meanwhile is skipped at once. GUI thread only.
class TPulseOutput
{
public:
    TPulseOutput();
    ~TPulseOutput();
    TPulseOutput(const TPulseOutput&) = delete;
    TPulseOutput& operator=(const TPulseOutput&) = delete;

    // False when nothing could be played.
    bool Play(const TSoundClip& clip);

private:
    bool Open(const TSoundClip& clip);
    void Close();
    void GiveUpForNow();

    pa_simple* m_stream = nullptr;
    TSoundClip m_format; // format of the open stream; its samples stay empty
    TPulseConnection m_probe;
    std::chrono::steady_clock::time_point m_retryAfter;
    QTimer m_closeTimer;
};
