/*
 * Reads a descriptor on a thread of its own and cuts the bytes into lines, dropping any trailing
 * carriage return. It hands each line to onLine, then calls onEnd once when input ends or fails.
 * The destructor writes one byte into the wake pipe, so the poll in Run returns and Run leaves
 * without calling onEnd or handing over the unfinished line; only then is the thread joined. Both
 * callbacks run on the reader thread, not the owner's.
 */
#include "tools/zorv-engine/LineReader.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

TLineReader::TLineReader(int fd, TOnLine onLine, TOnEnd onEnd)
    : m_fd(fd)
    , m_onLine(std::move(onLine))
    , m_onEnd(std::move(onEnd))
{
    // Without the pipe the wait below still sees the input; poll passes over a negative fd.
    if (pipe(m_wake) != 0)
        m_wake[0] = m_wake[1] = -1;
    m_thread = std::thread(&TLineReader::Run, this);
}

TLineReader::~TLineReader()
{
    if (m_wake[1] >= 0)
    {
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = write(m_wake[1], &stop, 1);
    }
    m_thread.join();
    for (const int end : m_wake)
    {
        if (end >= 0)
            close(end);
    }
}

void TLineReader::Run()
{
    std::string pending;
    for (;;)
    {
        pollfd waits[2] = {{m_fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(waits, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        // A wake wins even when input is also ready.
        if (waits[1].revents != 0)
            return;
        char chunk[4096];
        const ssize_t count = read(m_fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        pending.append(chunk, static_cast<std::size_t>(count));
        // From "ab\r\ncd" the line "ab" goes out and "cd" waits for more bytes.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;)
        {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            m_onLine(std::move(line));
        }
    }
    // A last line without its line break still counts.
    if (!pending.empty())
        m_onLine(std::move(pending));
    m_onEnd();
}
