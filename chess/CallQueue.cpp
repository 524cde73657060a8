/*
 * Posts calls from any thread into a deque guarded by a mutex, and runs them one at a time on the
 * owner thread outside the lock, so a running call may post further calls.
 */
#include "chess/CallQueue.h"

void TCallQueue::Post(std::function<void()> call)
{
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    // The owner is notified after the lock is released, so it does not wake only to block on the
    // mutex.
    m_posted.notify_one();
}

bool TCallQueue::RunOne(std::chrono::milliseconds wait)
{
    std::function<void()> call;
    {
        std::unique_lock lock(m_mutex);
        if (!m_posted.wait_for(lock, wait, [this] { return !m_calls.empty(); }))
            return false;
        call = std::move(m_calls.front());
        m_calls.pop_front();
    }
    call();
    return true;
}

bool TCallQueue::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done())
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // Each wait lasts at most 50 ms, so done() is tested again at least that often even when
        // no call arrives.
        RunOne(std::min(left, std::chrono::milliseconds(50)));
    }
    return true;
}
