/*
 * Runs the internet update behind its window. DownloadNewVersion leads: it fetches the category's
 * version file, has VerifyAndCompare check signature, version and digest, then DownloadPackage
 * streams the package into a temporary file while hashing it, and only a matching digest lets
 * MoveToDownloadFolder keep it. Each refusal goes through Refuse, which puts the reason into
 * StatusMessage and answers an empty path. m_fetch carries every transfer, so CancelTransfer, from
 * Esc or closing the window, ends whichever one is under way.
 */
#include "services/Form_InternetUpdate.h"

#include "services/MakerSettings.h"
#include "services/Services.h"
#include "services/UpdateSignature.h"
#include "services/UpdateVersionFile.h"
#include "widgets/LevelProgressBar.h"
#include "widgets/Shader.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace
{
using TOutcome = TUpdateFetch::TOutcome;

const QColor WindowColor(51, 95, 168);
const QColor LightColor(209, 225, 250);
// A version this far ahead or more is no update of this program.
constexpr qint64 VersionSpan = 999;
// Taken names in the download folder get " (2)" up to this number.
constexpr int MaxNameNumber = 999;

const QString NoConnectionText =
    QStringLiteral("Es kann zur Zeit keine Verbindung\r\nzum Internet hergestellt werden.\r\n"
                   "Prüfen sie die Ursachen\r\nund versuchen Sie es erneut!");
const QString CancelledText = QStringLiteral("Abbruch durch Benutzer");
const QString NotSignedText =
    QStringLiteral("Die heruntergeladene Version ist nicht gültig signiert.\r\n"
                   "Sie wurde verworfen, es wurde nichts installiert.");
const QString FailedText =
    QStringLiteral("Der Download ist fehlgeschlagen.\r\nBitte versuchen Sie es später erneut.");

// Version files lie at this root for the quick check, and in the category's folder below it for
// the update.
QString DownloadRoot()
{
    return MakerSite() + QStringLiteral("/downloads/");
}

// Lower case, unlike the package name, which keeps ProgramBaseName as it is.
QString VersionFileName()
{
    return ProgramBaseName().toLower() + QStringLiteral(".ini");
}

// Moves the closed, verified package into the user's download folder under the first free name
// of "<program>.deb", "<program> (2).deb", …; never over another file. Answers the new path, or
// empty when it cannot be stored there.
QString MoveToDownloadFolder(QTemporaryFile& package)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // No known download folder, or one that cannot be made, stores nothing.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString base = ProgramBaseName();
    for (int number = 1; number <= MaxNameNumber; ++number)
    {
        const QString name = number == 1 ? base + QStringLiteral(".deb")
                                         : QStringLiteral("%1 (%2).deb").arg(base).arg(number);
        const QString path = QDir(folder).filePath(name);
        const auto taken = [&path]
        {
            const QFileInfo target(path);
            // A dangling symbolic link does not exist for QFileInfo::exists, yet its name is
            // taken.
            return target.exists() || target.isSymLink();
        };
        if (taken())
            continue;
        // Copies and removes the original when the folders lie on different file systems.
        if (QFile::rename(package.fileName(), path))
        {
            package.setAutoRemove(false);
            return path;
        }
        // A failed rename onto a name still free is a real failure; when the name was taken
        // meanwhile, the next number is tried.
        if (!taken())
            return {};
    }
    // All 999 names taken: the package stays in the temporary file and is removed with it.
    return {};
}

TLevelProgressBar* NewProgressBar(QWidget* parent)
{
    auto* bar = new TLevelProgressBar(parent);
    bar->setGeometry(5, 68, 280, 20);
    bar->SetLevelColor(0, QColor(50, 205, 50));
    bar->SetLevelColor(1, QColor(0, 230, 0));
    bar->SetLevelColor(2, QColor(0, 255, 0));
    // Range 0..100 matches the percent ShowProgress sets.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->show();
    return bar;
}
} // namespace

TForm_InternetUpdate::TForm_InternetUpdate(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , PanUpdate(new TShader(this))
    , lb_update(new QLabel(QStringLiteral("Internetupdate"), PanUpdate))
    , m_drag(*this)
{
    setObjectName(QStringLiteral("Form_InternetUpdate"));
    setWindowTitle(QStringLiteral("Internetupdate"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(295, 155);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColor);
    setPalette(colours);
    setAutoFillBackground(true);
    setWindowOpacity(240.0 / 255.0);

    PanUpdate->setGeometry(rect());
    PanUpdate->setFrameStyle(QFrame::Box | QFrame::Plain);
    PanUpdate->setLineWidth(1);
    PanUpdate->SetFromColor(LightColor);
    PanUpdate->SetToColor(WindowColor);
    PanUpdate->SetSteps(100);
    PanUpdate->SetDirection(true);
    // Mouse events on the panel reach PanUpdateMouse through eventFilter.
    PanUpdate->installEventFilter(this);

    lb_update->setGeometry(5, 35, 281, 57);
    lb_update->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lb_update->setWordWrap(true);
    lb_update->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    lb_update->setFont(font);
    QPalette text = lb_update->palette();
    text.setColor(QPalette::WindowText, WindowColor);
    lb_update->setPalette(text);
    CentreOver(this, mainWindow);
}

TForm_InternetUpdate::~TForm_InternetUpdate() = default;

void TForm_InternetUpdate::RunUpdate()
{
    DownloadedFile = DownloadNewVersion();
    // DownloadOk is set again from the file itself: a blank path or a file gone since counts as
    // failed.
    DownloadOk = !DownloadedFile.trimmed().isEmpty() && QFileInfo::exists(DownloadedFile);
}

QString TForm_InternetUpdate::DownloadNewVersion()
{
    // Reset first, so a message or success of an earlier run never survives into this one.
    StatusMessage.clear();
    DownloadOk = false;
    const QString category = UpdateCategory.trimmed();
    if (category.isEmpty())
        return Refuse(QStringLiteral("Ungültige Kategorie."));
    // For a category C the version file is "<site>/downloads/C/<base name in lower case>.ini".
    const QString folder = DownloadRoot() + category + QLatin1Char('/');
    const QUrl versionUrl(folder + VersionFileName());
    if (!IsInternetConnected())
        return Refuse(NoConnectionText);
    SetLabel(QStringLiteral("Bitte warten!\r\nPrüfe auf neue Version ..."));
    QByteArray versionFile;
    const TOutcome outcome =
        m_fetch.FetchBytes(versionUrl, VersionFileLimit, TransferTimeout, versionFile);
    // Missing and Failed both read as no information about a newer version; only Cancelled gets
    // its own text.
    if (outcome != TOutcome::Done)
        return Refuse(outcome == TOutcome::Cancelled
                          ? CancelledText
                          : QStringLiteral("Es steht keine Information über eine aktuellere\r\n"
                                           "Version als diese (%1) zur Verfügung.")
                                .arg(ProgramVersion()));
    // The signature lies beside the file, at its URL plus ".sig"; a non-empty answer is the
    // refusal itself.
    StatusMessage =
        VerifyAndCompare(versionFile, QUrl(versionUrl.toString() + QStringLiteral(".sig")));
    if (!StatusMessage.isEmpty())
        return {};
    // The site names the version; a long name is shortened to keep its line.
    const QString found = QStringLiteral("Neuere Version %1 gefunden.");
    const QFontMetrics metrics(lb_update->font());
    // room is the label width left after the sentence with an empty version: a label 281 wide and
    // a sentence of 200 pixels leave 81 pixels for the version before "…".
    const int room = lb_update->width() - metrics.horizontalAdvance(found.arg(QString()));
    SetLabel(found.arg(metrics.elidedText(NewVersionText, Qt::ElideRight, room)) +
             QStringLiteral("\r\nDownload wird gestartet..."));
    // The digest comes from the version file whose signature was just checked.
    return DownloadPackage(QUrl(folder + ProgramBaseName() + QStringLiteral(".deb")),
                           ReadUpdateVersionFile(versionFile).Sha256);
}

QString TForm_InternetUpdate::VerifyAndCompare(const QByteArray& versionFile,
                                               const QUrl& signatureUrl)
{
    QByteArray signature;
    // A missing signature is no transfer fault: the empty bytes go on to the signature check,
    // which decides.
    switch (m_fetch.FetchBytes(signatureUrl, SignatureLimit, TransferTimeout, signature))
    {
    case TOutcome::Done:
    case TOutcome::Missing:
        break;
    case TOutcome::Failed:
        return FailedText;
    case TOutcome::Cancelled:
        return CancelledText;
    }
    // Nothing the file says counts before its signature is checked.
    if (!IsValidUpdateSignature(versionFile, signature, MakerUpdateKey()))
        return NotSignedText;
    // IsNewerVersion also sets NewVersionText, which DownloadNewVersion shows in the label.
    if (!IsNewerVersion(versionFile))
        return QStringLiteral("Es steht keine aktuellere Version als diese (%1) zur Verfügung.")
            .arg(ProgramVersion());
    // Without a digest the package could not be checked, so the version is refused before any
    // download.
    if (ReadUpdateVersionFile(versionFile).Sha256.isEmpty())
        return NotSignedText;
    return {};
}

QString TForm_InternetUpdate::DownloadPackage(const QUrl& url, const QByteArray& digest)
{
    // QTemporaryFile replaces XXXXXX with a unique part and removes the file when package goes out
    // of scope unless autoRemove is turned off, so every refusal below leaves nothing behind.
    QTemporaryFile package(TempFolder() + ProgramBaseName() + QStringLiteral("-XXXXXX.deb"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    m_progressBar.reset(NewProgressBar(PanUpdate));
    // Hashes each piece as it arrives, so the digest covers exactly the bytes written; a short
    // write answers false.
    const auto store = [&](const QByteArray& piece)
    {
        hash.addData(piece);
        return package.write(piece) == piece.size();
    };
    const auto progress = [this](qint64 received, qint64 total) { ShowProgress(received, total); };
    // A temporary file that cannot be opened fails without any transfer.
    const TOutcome outcome =
        package.open() ? m_fetch.Fetch(url, PackageLimit, TransferTimeout, store, progress)
                       : TOutcome::Failed;
    // Removed on every path, before the outcome is judged.
    m_progressBar.reset();
    if (outcome == TOutcome::Cancelled)
        return Refuse(CancelledText);
    // flush makes a failed write of buffered data count as a failed download.
    if (outcome != TOutcome::Done || !package.flush())
        return Refuse(FailedText);
    // result() gives the 32 raw bytes of SHA-256, so it matches only when Sha256 holds raw bytes,
    // not hexadecimal text.
    if (hash.result() != digest)
        return Refuse(NotSignedText);
    package.close();
    const QString stored = MoveToDownloadFolder(package);
    if (stored.isEmpty())
        return Refuse(FailedText);
    DownloadOk = true;
    return stored;
}

bool TForm_InternetUpdate::IsNewerVersion(const QByteArray& versionFile)
{
    // Version "2.1.3" becomes 213; a file Version of 214 is newer, while 1212 (213 + 999) or more
    // is refused.
    const QString currentText = ProgramVersion().remove(QLatin1Char('.'));
    bool readable = false;
    qint64 current = currentText.toLongLong(&readable);
    // An unreadable running version counts as 0, so any version from 1 to 998 is newer.
    if (!readable)
        current = 0;
    const TUpdateVersionFile file = ReadUpdateVersionFile(versionFile);
    // Without a NewVersion the dotless current text, such as "213", is shown.
    NewVersionText = file.NewVersion.isEmpty() ? currentText : file.NewVersion;
    return current < file.Version && file.Version < current + VersionSpan;
}

bool TForm_InternetUpdate::CheckForNewVersion()
{
    StatusMessage.clear();
    QByteArray versionFile;
    // Reads the version file at the download root, not in a category; any failure, not only a
    // missing connection, gives NoConnectionText.
    if (IsInternetConnected() &&
        m_fetch.FetchBytes(QUrl(DownloadRoot() + VersionFileName()), VersionFileLimit,
                           TransferTimeout, versionFile) == TOutcome::Done)
        return IsNewerVersion(versionFile);
    StatusMessage = NoConnectionText;
    return false;
}

void TForm_InternetUpdate::CancelTransfer()
{
    m_fetch.CancelTransfer();
}

QString TForm_InternetUpdate::Refuse(const QString& message)
{
    StatusMessage = message;
    return {};
}

void TForm_InternetUpdate::ShowProgress(qint64 received, qint64 total)
{
    // Without a size the bar only shows that data arrives.
    if (total <= 0)
    {
        m_progressBar->setRange(0, 0);
        return;
    }
    m_progressBar->setRange(0, 100);
    // Rounded percent: 1 of 3 bytes gives (100 + 1) / 3 = 33, 2 of 3 gives 67; min keeps it at 100
    // when more than the total arrives.
    m_progressBar->setValue(
        static_cast<int>(std::min<qint64>(100, (received * 100 + total / 2) / total)));
}

void TForm_InternetUpdate::SetLabel(const QString& text)
{
    // Texts are written with CR LF; the label breaks lines at "\n" alone.
    lb_update->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TForm_InternetUpdate::keyPressEvent(QKeyEvent* event)
{
    // Esc only cancels the transfer; the window stays open.
    if (event->key() == Qt::Key_Escape)
        CancelTransfer();
    else
        QWidget::keyPressEvent(event);
}

void TForm_InternetUpdate::closeEvent(QCloseEvent* event)
{
    CancelTransfer();
    QWidget::closeEvent(event);
}

bool TForm_InternetUpdate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PanUpdate && PanUpdateMouse(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TForm_InternetUpdate::PanUpdateMouse(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return m_drag.PointerEvent(*event);
    const auto* press = static_cast<QMouseEvent*>(event);
    // A press of any other button is left to the panel.
    if (press->button() != Qt::LeftButton && press->button() != Qt::RightButton)
        return false;
    // Only the left button shows the size-all cursor while it moves the window.
    m_drag.Begin(press->button(), press->globalPosition().toPoint(),
                 press->button() == Qt::LeftButton);
    return true;
}
