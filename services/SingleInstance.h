#pragma once
// TSingleInstance: makes sure only one copy of the program runs for a user. The first copy holds
// a lock file in the user's runtime folder and listens on a local socket beside it; a later
// copy finds the lock held and asks the first one, through the socket, to come forward. The
// lock counts as stale only once its process is gone, so a crashed copy never blocks a start.
// Lock and socket are released when the object goes. GUI thread only.
#include <memory>

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

class TSingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class TClaim
    {
        First,       // this copy holds the lock and listens
        AnotherRuns, // another copy holds the lock
        Unguarded    // the runtime folder cannot be used: this copy runs without the lock
    };

    // The lock's and the socket's name inside the runtime folder.
    static constexpr const char* LockName = "TZorvChessForm.lock";
    static constexpr const char* SocketName = "TZorvChessForm";

    // runtimeFolder: where lock and socket live; empty for the user's runtime folder
    // ($XDG_RUNTIME_DIR).
    explicit TSingleInstance(const QString& runtimeFolder = QString(), QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Takes the lock if nobody holds it; the first copy removes what a crashed copy left of its
    // socket and listens. Unguarded is also told on stderr.
    TClaim Claim();

    // Sends the running copy the line "raise", followed after a blank by this start's activation
    // token when there is one; each step waits at most a second. True when the line was sent.
    bool AskRunningCopyToRaise(const QByteArray& activationToken);

    // This start's activation token from the desktop, if any: XDG_ACTIVATION_TOKEN (Wayland),
    // else DESKTOP_STARTUP_ID (X11). Read it before the application object exists: Qt's
    // window-system plugins remove it from the environment.
    static QByteArray ActivationToken();

signals:
    // A later copy asked this one to come forward, with its activation token (maybe empty).
    void RaiseRequested(const QByteArray& activationToken);

private:
    void Listen();
    void ReadRequest();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
