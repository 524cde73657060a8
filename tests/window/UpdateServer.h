#pragma once
// TUpdateServer: a small HTTP/1.1 server on 127.0.0.1 for the update's tests. It runs in a thread
// of its own, so a client that blocks the test's thread cannot hide behind it. Each path answers
// as it is told: a file, an error status, a redirect, a stall, a slow drip or an endless body;
// other paths answer 404. It counts the requests per path.
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>

#include <QByteArray>
#include <QString>

class QThread;

struct TAnswer
{
    enum class TKind : std::uint8_t
    {
        Whole,   // the body at once
        Stall,   // the headers and half the body, then nothing
        Drip,    // the body in small pieces with pauses between them
        Endless, // pieces without end and without a length
    };
    TKind Kind = TKind::Whole;
    int Status = 200;
    QByteArray Body;
    // The Location of a redirect.
    QByteArray Location;
    int DripBytes = 1024;
    std::chrono::milliseconds DripPause{20};

    static TAnswer File(const QByteArray& body);
    static TAnswer Error(int status);
    static TAnswer Redirect(const QString& to);
    static TAnswer Stall(const QByteArray& body);
    static TAnswer Drip(const QByteArray& body, int pieceBytes);
    static TAnswer Endless(int pieceBytes, std::chrono::milliseconds pause);
};

class TUpdateServer
{
public:
    TUpdateServer();
    ~TUpdateServer();
    TUpdateServer(const TUpdateServer&) = delete;
    TUpdateServer& operator=(const TUpdateServer&) = delete;

    // "http://127.0.0.1:<port>"
    QString Root() const;
    void Answer(const QString& path, const TAnswer& answer);
    int Requests(const QString& path) const;
    int AllRequests() const;

    // Used by the server's thread.
    TAnswer AnswerFor(const QString& path);

private:
    void Serve(std::promise<quint16>& port);

    std::unique_ptr<QThread> m_thread;
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    std::map<QString, TAnswer> m_answers;
    std::map<QString, int> m_requests;
};
