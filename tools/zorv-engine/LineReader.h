#pragma once

#include <functional>
#include <string>
#include <thread>

// Reads lines from a file descriptor on a thread of its own and hands each one over, then says
// when the input has ended. Unlike a reader blocked in std::getline it can be told to stop, so
// its owner joins it before anything it calls is gone.
class TLineReader
{
public:
    using TOnLine = std::function<void(std::string line)>;
    using TOnEnd = std::function<void()>;

    TLineReader(int fd, TOnLine onLine, TOnEnd onEnd);
    // Stops reading (a line not yet handed over is dropped) and joins the thread.
    ~TLineReader();
    TLineReader(const TLineReader&) = delete;
    TLineReader& operator=(const TLineReader&) = delete;

private:
    void Run();

    int m_fd;
    TOnLine m_onLine;
    TOnEnd m_onEnd;
    int m_wake[2] = {-1, -1}; // written to by the destructor to end the wait for input
    std::thread m_thread;     // last: starts once everything above exists
};
