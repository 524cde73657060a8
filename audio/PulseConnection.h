#pragma once

#include <chrono>
#include <functional>

struct pa_context;
struct pa_mainloop;

// A connection to the desktop's sound server whose every wait has a deadline, so a missing or
// hanging server never holds up the caller. Its loop runs only inside Connect and RunUntil, in
// the calling thread; use one object from one thread.
class TPulseConnection
{
public:
    TPulseConnection();
    ~TPulseConnection();
    TPulseConnection(const TPulseConnection&) = delete;
    TPulseConnection& operator=(const TPulseConnection&) = delete;

    // Starts connecting unless a connection is ready or under way, then waits at most `wait` for
    // it. A connection that failed, or has been under way for longer than `giveUp`, is dropped
    // and started afresh. Answers whether the connection is ready.
    bool Connect(std::chrono::milliseconds wait, std::chrono::milliseconds giveUp);
    void Disconnect();

    // Serves the server's answers until `done` says so or `wait` has passed; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds wait);

    bool IsReady() const;
    pa_context* Context() const { return m_context; }

private:
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::chrono::steady_clock::time_point m_connectStarted;
};
