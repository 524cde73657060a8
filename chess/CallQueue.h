#pragma once

#include "chess/OwnerThread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

// The owner thread of a program without an event loop (the command-line tool, core tests): calls
// posted from any thread wait in a queue until the owner runs them.
class TCallQueue : public TOwnerThread
{
public:
    void Post(std::function<void()> call) override;

    // Owner thread: runs the oldest call, waiting up to the given time for one to arrive.
    // Answers whether a call ran.
    bool RunOne(std::chrono::milliseconds wait);
    // Owner thread: runs calls until the condition holds or the time is up; answers the condition.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_calls;
};
