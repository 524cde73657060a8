/*
 * Connects to the sound server through a private main loop that turns only inside RunUntil, so
 * every wait ends at a deadline. Connect reuses a context that is ready or still connecting, drops
 * one that has ended or has been connecting longer than giveUp, and then pumps the loop until the
 * context is ready or has ended.
 */
#include "audio/PulseConnection.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

namespace
{
// Failed and terminated are final states: a context in either can never become ready, so Connect
// drops it.
bool HasEnded(pa_context* context)
{
    const pa_context_state_t state = pa_context_get_state(context);
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}
} // namespace

TPulseConnection::TPulseConnection()
    : m_loop(pa_mainloop_new())
{
}

TPulseConnection::~TPulseConnection()
{
    Disconnect();
    if (m_loop)
        pa_mainloop_free(m_loop);
}

bool TPulseConnection::Connect(std::chrono::milliseconds wait, std::chrono::milliseconds giveUp)
{
    if (!m_loop)
        return false;
    if (m_context && !IsReady() &&
        (HasEnded(m_context) || std::chrono::steady_clock::now() - m_connectStarted > giveUp))
        Disconnect();
    if (!m_context)
    {
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "ZorvChess");
        if (!m_context)
            return false;
        // Never start a server of our own: without one the program stays silent.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        {
            Disconnect();
            return false;
        }
        m_connectStarted = std::chrono::steady_clock::now();
    }
    // A context still connecting when `wait` runs out stays in place, and the next Connect goes on
    // waiting for it until giveUp has passed.
    return RunUntil([this] { return IsReady() || HasEnded(m_context); }, wait) && IsReady();
}

void TPulseConnection::Disconnect()
{
    if (!m_context)
        return;
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

bool TPulseConnection::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!done())
    {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
        // The prepare step takes its timeout in microseconds, e.g. 3 ms left becomes 3000. A loop
        // error or a passed deadline ends the wait with done()'s current answer.
        if (left.count() <= 0 || pa_mainloop_prepare(m_loop, static_cast<int>(left.count())) < 0 ||
            pa_mainloop_poll(m_loop) < 0 || pa_mainloop_dispatch(m_loop) < 0)
            return done();
    }
    return true;
}

bool TPulseConnection::IsReady() const
{
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}
