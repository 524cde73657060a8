/*
 * Serves scripted HTTP answers to tests from a QTcpServer that lives in a thread of its own. The
 * constructor starts that thread, which runs Serve and hands the listening port back through a
 * promise; the destructor ends the thread's event loop. Each accepted socket goes to Attend, which
 * buffers the request until the blank line after its headers, asks AnswerFor for that path's
 * answer and lets Respond write it. The answers and the request counts sit in maps shared by the
 * test's thread and the server's thread, so every access to them takes the mutex.
 */
#include "UpdateServer.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace
{
QByteArray Headers(const TAnswer& answer)
{
    // The reason phrase is always "Answer", whatever the status: Error(404) gives "HTTP/1.1 404
    // Answer".
    QByteArray headers = "HTTP/1.1 " + QByteArray::number(answer.Status) + " Answer\r\n";
    if (!answer.Location.isEmpty())
        headers += "Location: " + answer.Location + "\r\n";
    // An endless body has no length, so the client can only read until the connection closes.
    if (answer.Kind != TAnswer::TKind::Endless)
    {
        // For Error(404) the body "not here" gives Content-Length: 8, and a redirect, whose body
        // is empty, gives 0.
        headers += "Content-Length: " + QByteArray::number(answer.Body.size()) + "\r\n";
    }
    return headers + "Connection: close\r\n\r\n";
}

// Sends the answer on the socket; the socket goes when the client leaves.
void Respond(QTcpSocket* socket, const TAnswer& answer)
{
    socket->write(Headers(answer));
    switch (answer.Kind)
    {
    case TAnswer::TKind::Whole:
        socket->write(answer.Body);
        socket->disconnectFromHost();
        break;
    case TAnswer::TKind::Stall:
        // Content-Length promises the whole body, but only half of it is sent and the socket stays
        // open, so a 10-byte body sends 5 bytes and the client keeps waiting for the rest.
        socket->write(answer.Body.left(answer.Body.size() / 2));
        break;
    case TAnswer::TKind::Drip:
    case TAnswer::TKind::Endless:
    {
        // The timer is a child of the socket, so it is deleted together with the socket after the
        // disconnect.
        auto* drip = new QTimer(socket);
        drip->setInterval(answer.DripPause);
        // Counts the bytes sent so far for this one connection, shared by every call of the
        // lambda.
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(drip, &QTimer::timeout, socket,
                         [socket, drip, answer, sent]
                         {
                             if (answer.Kind == TAnswer::TKind::Endless)
                             {
                                 socket->write(QByteArray(answer.DripBytes, 'x'));
                                 return;
                             }
                             socket->write(answer.Body.mid(*sent, answer.DripBytes));
                             *sent += answer.DripBytes;
                             // A 2500-byte body in pieces of 1024 goes out as 1024, 1024 and 452
                             // bytes; sent is then 3072, so the drip stops and the socket closes.
                             if (*sent >= answer.Body.size())
                             {
                                 drip->stop();
                                 socket->disconnectFromHost();
                             }
                         });
        drip->start();
        break;
    }
    }
}

// Reads the request line of a client's request and answers it once its headers are in.
void Attend(QTcpSocket* socket, TUpdateServer& owner)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket,
                     [socket, request, &owner]
                     {
                         // Once the headers are complete the answer has already been given, so
                         // later bytes are dropped and a path is answered and counted only once
                         // per connection.
                         if (request->contains("\r\n\r\n"))
                         {
                             socket->readAll();
                             return;
                         }
                         *request += socket->readAll();
                         if (!request->contains("\r\n\r\n"))
                             return;
                         // The path is the second word of the request line: "GET /a HTTP/1.1"
                         // gives "/a", and a line without a second word gives an empty path.
                         const QList<QByteArray> requestLine =
                             request->left(request->indexOf("\r\n")).split(' ');
                         const QString path = requestLine.size() > 1
                                                  ? QString::fromUtf8(requestLine.at(1))
                                                  : QString();
                         Respond(socket, owner.AnswerFor(path));
                     });
}
} // namespace

TAnswer TAnswer::File(const QByteArray& body)
{
    TAnswer answer;
    answer.Body = body;
    return answer;
}

TAnswer TAnswer::Error(int status)
{
    TAnswer answer;
    answer.Status = status;
    answer.Body = "not here";
    return answer;
}

TAnswer TAnswer::Redirect(const QString& to)
{
    TAnswer answer;
    answer.Status = 302;
    answer.Location = to.toUtf8();
    return answer;
}

TAnswer TAnswer::Stall(const QByteArray& body)
{
    TAnswer answer = File(body);
    answer.Kind = TKind::Stall;
    return answer;
}

TAnswer TAnswer::Drip(const QByteArray& body, int pieceBytes)
{
    TAnswer answer = File(body);
    answer.Kind = TKind::Drip;
    answer.DripBytes = pieceBytes;
    return answer;
}

TAnswer TAnswer::Endless(int pieceBytes, std::chrono::milliseconds pause)
{
    TAnswer answer;
    answer.Kind = TKind::Endless;
    answer.DripBytes = pieceBytes;
    answer.DripPause = pause;
    return answer;
}

TUpdateServer::TUpdateServer()
{
    std::promise<quint16> port;
    // The lambda holds port by reference, which holds up because the constructor waits for its
    // value below before port goes out of scope.
    m_thread.reset(QThread::create([this, &port] { Serve(port); }));
    m_thread->start();
    m_port = port.get_future().get();
}

TUpdateServer::~TUpdateServer()
{
    // Ends the event loop that Serve runs; Serve then returns and the server on its stack is
    // destroyed.
    m_thread->quit();
    m_thread->wait();
}

void TUpdateServer::Serve(std::promise<quint16>& port)
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, which is read back below.
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, &server,
                     [this, &server]
                     {
                         // Takes every pending connection, since one signal can stand for several
                         // of them.
                         while (QTcpSocket* socket = server.nextPendingConnection())
                             Attend(socket, *this);
                     });
    // Unblocks the constructor; the loop below then serves until the destructor quits the thread.
    port.set_value(server.serverPort());
    QEventLoop loop;
    loop.exec();
}

QString TUpdateServer::Root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void TUpdateServer::Answer(const QString& path, const TAnswer& answer)
{
    const std::lock_guard lock(m_mutex);
    m_answers[path] = answer;
}

TAnswer TUpdateServer::AnswerFor(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    // The request is counted even when the path has no answer and gets 404.
    ++m_requests[path];
    const auto found = m_answers.find(path);
    return found != m_answers.end() ? found->second : TAnswer::Error(404);
}

int TUpdateServer::Requests(const QString& path) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_requests.find(path);
    return found != m_requests.end() ? found->second : 0;
}

int TUpdateServer::AllRequests() const
{
    const std::lock_guard lock(m_mutex);
    int all = 0;
    for (const auto& [path, count] : m_requests)
        all += count;
    return all;
}
