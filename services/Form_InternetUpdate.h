#pragma once
// TForm_InternetUpdate: the small window of the internet update and the update's steps. It asks
// the maker's site whether a newer version exists, and downloads it only as far as the site's
// signed version file vouches for it: the package must match the digest in that file, or
// nothing is kept. A verified package ends up in the user's download folder. The window is
// created for one run and freed afterwards; while shown it is application-modal, and Esc cancels
// the transfer under way. GUI thread only.
#include "services/UpdateFetch.h"
#include "widgets/WindowDrag.h"

#include <chrono>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QWidget>

class QLabel;
class QUrl;
class TLevelProgressBar;
class TShader;

class TForm_InternetUpdate : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultTransferTimeout{20000};
    static constexpr qint64 VersionFileLimit = 64 * 1024;
    static constexpr qint64 SignatureLimit = 1024;
    static constexpr qint64 PackageLimit = 256 * 1024 * 1024;

    // Centred over the main window when it is on screen, else on the screen.
    explicit TForm_InternetUpdate(QWidget* mainWindow = nullptr);
    ~TForm_InternetUpdate() override;

    // DownloadedFile := DownloadNewVersion; DownloadOk tells whether that file exists.
    void RunUpdate();
    // Fetches and verifies the category's version file and, when it names a newer version, the
    // package; answers the package's path in the download folder, or empty with StatusMessage
    // saying why.
    QString DownloadNewVersion();
    // True when the version file names a version newer than the running one, but by less than
    // 999; sets NewVersionText.
    bool IsNewerVersion(const QByteArray& versionFile);
    // The quick check of the unsigned version file at the download root: it only decides whether
    // to ask the user. False with the connection message when it cannot be read.
    bool CheckForNewVersion();
    // Ends the transfer under way at once with "Abbruch durch Benutzer".
    void CancelTransfer();

    // The folder below the download root that holds this program's files.
    QString UpdateCategory;
    // What the caller shows the user after a step; empty when there is nothing to say.
    QString StatusMessage;
    QString DownloadedFile;
    bool DownloadOk = false;
    // "NewVersion" of the last version file read.
    QString NewVersionText;
    // How long a transfer may go without data before it counts as failed.
    std::chrono::milliseconds TransferTimeout = DefaultTransferTimeout;

    TShader* PanUpdate;
    QLabel* lb_update;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The downloaded version file's signature, then its version and digest; "" when verified.
    QString VerifyAndCompare(const QByteArray& versionFile, const QUrl& signatureUrl);
    QString DownloadPackage(const QUrl& url, const QByteArray& digest);
    // StatusMessage := message; answers no file.
    QString Refuse(const QString& message);
    void ShowProgress(qint64 received, qint64 total);
    void SetLabel(const QString& text);
    // The panel's pointer events: either button drags the window. True when used up.
    bool PanUpdateMouse(QEvent* event);

    TUpdateFetch m_fetch;
    TWindowDrag m_drag;
    // Shown while the package downloads.
    std::unique_ptr<TLevelProgressBar> m_progressBar;
};
