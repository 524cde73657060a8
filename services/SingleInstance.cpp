/*
 * Keeps one copy of the program per runtime folder: Claim takes a lock file there, and only a copy
 * that gets the lock opens a local server socket beside it. A later copy gets AnotherRuns and can
 * call AskRunningCopyToRaise, which sends one "raise" line, optionally followed by an activation
 * token, over that socket. The first copy reads that line in ReadRequest and emits RaiseRequested
 * with the token. The lock and server are held by the object's unique pointers for as long as it
 * lives.
 */
#include "services/SingleInstance.h"

#include <cstdio>

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace
{
constexpr int StepTimeout = 1000; // ms for each step of telling the running copy
// A request is one short line; anything longer is not from a copy of this program.
constexpr qint64 LongestRequest = 1024;

void Complain(const QString& text)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

// Tokens are opaque words; a blank or a line break would change the request.
QByteArray CleanToken(const QByteArray& token)
{
    QByteArray clean;
    for (const char c : token)
    {
        // Keeps bytes from '!' to '~' only; control bytes, the blank and bytes from 0x80 up are
        // all dropped, whether char is signed or not.
        if (c > ' ' && c <= '~')
            clean += c;
    }
    return clean;
}
} // namespace

// An empty runtimeFolder takes the standard runtime location; if that is empty too, Claim runs
// unguarded.
TSingleInstance::TSingleInstance(const QString& runtimeFolder, QObject* parent)
    : QObject(parent)
    , m_folder(runtimeFolder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                   : runtimeFolder)
{
}

TSingleInstance::~TSingleInstance() = default;

TSingleInstance::TClaim TSingleInstance::Claim()
{
    if (!m_folder.isEmpty())
    {
        m_lock = std::make_unique<QLockFile>(m_folder + u'/' + QLatin1String(LockName));
        // Stale only when the process that holds it is gone, however old the lock is.
        m_lock->setStaleLockTime(0);
        // tryLock(0) does not wait; any failure other than a lock held by another process, such as
        // an unwritable folder, falls through to Unguarded.
        if (m_lock->tryLock(0))
        {
            Listen();
            return TClaim::First;
        }
        if (m_lock->error() == QLockFile::LockFailedError)
        {
            m_lock.reset();
            return TClaim::AnotherRuns;
        }
        m_lock.reset();
    }
    Complain(QStringLiteral("ZorvChess: Der Laufzeitordner \"%1\" ist nicht nutzbar; das Programm "
                            "startet ohne Schutz vor einer zweiten Kopie.")
                 .arg(m_folder));
    return TClaim::Unguarded;
}

void TSingleInstance::Listen()
{
    const QString path = m_folder + u'/' + QLatin1String(SocketName);
    // Whatever is left there belongs to a copy that crashed: the lock is ours.
    QLocalServer::removeServer(path);
    m_server = std::make_unique<QLocalServer>();
    // Only the same user may connect to the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path))
    {
        Complain(QStringLiteral("ZorvChess: \"%1\" nimmt keine Verbindung an; ein zweiter Start "
                                "holt dieses Fenster nicht nach vorn.")
                     .arg(path));
        m_server.reset();
        return;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this,
            [this]
            {
                // Drains every pending connection; each socket deletes itself after disconnecting,
                // and ReadRequest finds its socket through sender().
                while (QLocalSocket* socket = m_server->nextPendingConnection())
                {
                    connect(socket, &QLocalSocket::readyRead, this, &TSingleInstance::ReadRequest);
                    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                }
            });
}

void TSingleInstance::ReadRequest()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    if (socket == nullptr)
        return;
    // A request may arrive in pieces, so a partial line stays buffered for the next readyRead,
    // unless more than LongestRequest bytes have piled up, which ends the connection.
    if (!socket->canReadLine())
    {
        if (socket->bytesAvailable() > LongestRequest)
            socket->abort();
        return;
    }
    // Only the first line counts; this side disconnects right after reading it.
    const QByteArray line = socket->readLine(LongestRequest).trimmed();
    socket->disconnectFromServer();
    // The command is the text up to the first blank and the rest is the token, cleaned again
    // because it came from outside: "raise abc" gives "abc", "raise" alone an empty token; other
    // commands are ignored.
    const qsizetype blank = line.indexOf(' ');
    const QByteArray command = blank < 0 ? line : line.left(blank);
    if (command == "raise")
        emit RaiseRequested(blank < 0 ? QByteArray() : CleanToken(line.mid(blank + 1)));
}

bool TSingleInstance::AskRunningCopyToRaise(const QByteArray& activationToken)
{
    QLocalSocket socket;
    // m_folder must be the folder the running copy listens in.
    socket.connectToServer(m_folder + u'/' + QLatin1String(SocketName));
    if (!socket.waitForConnected(StepTimeout))
        return false;
    QByteArray line = "raise";
    if (const QByteArray token = CleanToken(activationToken); !token.isEmpty())
        line += ' ' + token;
    socket.write(line + '\n');
    // True means only that the bytes were written; whether the running copy acted on them is not
    // known.
    const bool sent = socket.waitForBytesWritten(StepTimeout);
    socket.disconnectFromServer();
    // If disconnecting did not finish at once, this waits for it before the socket goes out of
    // scope.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(StepTimeout);
    return sent;
}

QByteArray TSingleInstance::ActivationToken()
{
    // The Wayland token wins when both are set.
    const QByteArray wayland = qgetenv("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qgetenv("DESKTOP_STARTUP_ID") : wayland;
}
