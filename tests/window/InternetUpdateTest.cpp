// The internet update from the game window: the manual update from the click to the desktop's
// installer or to a refusal, the automatic check after the start, the switch, and one check at a
// time. A server on 127.0.0.1 plays the maker's site; the release key is made here.
#include "window/InternetUpdate.h"

#include "FormFixture.h"
#include "UpdateServer.h"
#include "services/ProgramSettings.h"
#include "services/Services.h"
#include "widgets/LevelProgressBar.h"
#include "window/ClickImage.h"

#include <openssl/evp.h>
#include <optional>
#include <vector>

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace
{
// An Ed25519 key pair made for the test run.
class TSigningKey
{
public:
    TSigningKey()
    {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_keygen(context, &m_key);
        EVP_PKEY_CTX_free(context);
    }
    ~TSigningKey() { EVP_PKEY_free(m_key); }
    TSigningKey(const TSigningKey&) = delete;
    TSigningKey& operator=(const TSigningKey&) = delete;

    QByteArray PublicKeyBase64() const
    {
        QByteArray raw(32, '\0');
        size_t size = raw.size();
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char*>(raw.data()), &size);
        return raw.toBase64();
    }

    // The signature file's text for the message.
    QByteArray Signature(const QByteArray& message) const
    {
        QByteArray signature(64, '\0');
        size_t size = signature.size();
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.constData()), message.size());
        EVP_MD_CTX_free(context);
        return signature.toBase64() + "\n";
    }

private:
    EVP_PKEY* m_key = nullptr;
};

const TSigningKey& ReleaseKey()
{
    static const TSigningKey key;
    return key;
}

// Records the files the desktop is asked to open, in place of its installer.
class TInstallerStandIn : public QObject
{
    Q_OBJECT

public:
    TInstallerStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~TInstallerStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    TInstallerStandIn(const TInstallerStandIn&) = delete;
    TInstallerStandIn& operator=(const TInstallerStandIn&) = delete;

    QStringList Opened;

public slots:
    void Open(const QUrl& url) { Opened << url.toLocalFile(); }
};

QString QuickCheckPath()
{
    return QStringLiteral("/downloads/") + ProgramBaseName().toLower() + QStringLiteral(".ini");
}

QString VersionPath()
{
    return QStringLiteral("/downloads/Spiele/") + ProgramBaseName().toLower() +
           QStringLiteral(".ini");
}

QString SignaturePath()
{
    return VersionPath() + QStringLiteral(".sig");
}

QString PackagePath()
{
    return QStringLiteral("/downloads/Spiele/") + ProgramBaseName() + QStringLiteral(".deb");
}

qint64 RunningVersion()
{
    return ProgramVersion().remove(QLatin1Char('.')).toLongLong();
}

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

const QString NoConnection = Text("Es kann zur Zeit keine Verbindung\nzum Internet hergestellt "
                                  "werden.\nPrüfen sie die Ursachen\nund versuchen Sie es erneut!");
const QString NotSigned = Text("Die heruntergeladene Version ist nicht gültig signiert.\nSie "
                               "wurde verworfen, es wurde nichts installiert.");
const QString Failed =
    Text("Der Download ist fehlgeschlagen.\nBitte versuchen Sie es später erneut.");
const QString StartInstallation = Text("Download erfolgreich ausgeführt.\nInstallation starten?");

QString NoInformation()
{
    return Text("Es steht keine Information über eine aktuellere\nVersion als diese (%1) zur "
                "Verfügung.")
        .arg(ProgramVersion());
}

QString NoNewerVersion()
{
    return Text("Es steht keine aktuellere Version als diese (%1) zur Verfügung.")
        .arg(ProgramVersion());
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

enum class TReply : std::uint8_t
{
    Yes,
    No,
    Close,
};
} // namespace

// A game window whose maker's site is a local server that trusts the test's release key, with a
// download folder of its own and short transfer timeouts.
class UpdateFixture : public FormFixture
{
public:
    void SetUp() override
    {
        for (const char* proxy : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(proxy);
        ASSERT_TRUE(downloadHome.isValid());
        // The folder is only named here; rows that need it create it, and the download folder row
        // puts a file at this path instead.
        downloads = downloadHome.filePath(QStringLiteral("Downloads"));
        // The desktop's download folder, as xdg-user-dirs records it; created when needed.
        const QString configFolder = qEnvironmentVariable("XDG_CONFIG_HOME");
        ASSERT_TRUE(QDir().mkpath(configFolder));
        userDirs.setFileName(configFolder + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
        userDirs.write("XDG_DOWNLOAD_DIR=\"" + downloads.toUtf8() + "\"\n");
        userDirs.close();
        // Taken before the window exists, so the comparison at the end of each test catches any
        // file the update leaves in the temporary folder, including hidden ones.
        tempFilesBefore = FilesIn(TempFolder());
        FormFixture::SetUp();
        // Short enough that a stalled or dripping transfer ends within the test; the window
        // created by FormFixture::SetUp exists from here on.
        form->InternetUpdate().TransferTimeout = 400ms;
        // After the window's start, which begins without a settings file.
        const auto settings = OpenProgramSettings();
        // Every path helper above is requested from this root, so the window only ever talks to
        // the local server.
        settings->setValue(QStringLiteral("Maker/Site"), server.Root());
        settings->setValue(QStringLiteral("Maker/UpdateKey"), ReleaseKey().PublicKeyBase64());
    }

    void TearDown() override
    {
        // The window is closed first so that the switches it stores on closing are among what
        // clear() then removes.
        FormFixture::TearDown();
        // A closed window stores its switches; nothing of this test reaches the next one.
        OpenProgramSettings()->clear();
        // Removing the file keeps later tests from seeing this run's download folder.
        userDirs.remove();
    }

    // Publishes a release `ahead` versions after the running one on the site: its package, and
    // its version file with the package's digest, signed with the key, also as the quick check.
    void Publish(qint64 ahead, const TSigningKey& key = ReleaseKey(),
                 const QString& shownVersion = QString())
    {
        // Appends the same content on every run, about 25 KB of numbers, so the digest and the
        // kept file can be checked byte for byte; each test publishes once.
        for (int i = 0; i < 3000; ++i)
            package += QByteArray::number(i * 7919) + ' ';
        // With no shown name the release reads "Version N", N being the running number plus
        // `ahead`; the automatic rows therefore expect the text "Version Version N".
        newVersion = shownVersion.isEmpty()
                         ? QStringLiteral("Version %1").arg(RunningVersion() + ahead)
                         : shownVersion;
        // CRLF lines with the number to compare, the shown name and the hex SHA-256 of the
        // package; the signature covers exactly these bytes, so any later edit of the file must
        // fail verification.
        versionFile = "[ZORV]\r\nVersion=" + QByteArray::number(RunningVersion() + ahead) +
                      "\r\nNewVersion=" + newVersion.toUtf8() + "\r\nSHA256=" +
                      QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() +
                      "\r\n";
        // The quick check path serves the same file, so the automatic check and the manual update
        // see one release.
        server.Answer(QuickCheckPath(), TAnswer::File(versionFile));
        server.Answer(VersionPath(), TAnswer::File(versionFile));
        // Signed with the given key, so a stranger's key yields a valid signature that the window
        // must still reject.
        server.Answer(SignaturePath(), TAnswer::File(key.Signature(versionFile)));
        server.Answer(PackagePath(), TAnswer::File(package));
    }

    // Runs the action and answers the message windows it opens in turn; answers their texts.
    // A window beyond the replies is closed.
    QStringList RunAnswering(const std::function<void()>& action, std::vector<TReply> replies)
    {
        // Message windows run their own event loops, so the 10 ms timer still fires while one is
        // open and answers whichever modal window is active.
        QStringList texts;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll,
                         [&]
                         {
                             auto* window =
                                 qobject_cast<TForm_Message*>(QApplication::activeModalWidget());
                             // The flag stops a window that is still closing from being answered
                             // and counted a second time.
                             if (window == nullptr || window->property("answered").toBool())
                                 return;
                             window->setProperty("answered", true);
                             texts << window->StaticText1->text().trimmed();
                             // After the append, texts.size() is the 1-based number of this
                             // window; with one reply, the second window gives 2 > 1 and is
                             // closed.
                             const TReply reply = texts.size() <= qsizetype(replies.size())
                                                      ? replies[texts.size() - 1]
                                                      : TReply::Close;
                             if (reply == TReply::Close)
                                 window->close();
                             else
                                 (reply == TReply::Yes ? window->btn_yes : window->btn_no)->click();
                         });
        poll.start();
        // The timer lives only for this call; once the action returns, it stops with the scope and
        // no later window is answered.
        action();
        return texts;
    }

    // A new game window that starts with the switch on: it checks once it is on screen, from
    // the event it posts when shown.
    void StartWindowWithTheSwitchOn(bool speech)
    {
        // The fixture's window is destroyed first, so only the new window can react to the check.
        form.reset();
        form = std::make_unique<TZorvChessForm>();
        // SetUp shortened the timeout of the old window only; the new one needs it set again.
        form->InternetUpdate().TransferTimeout = 400ms;
        form->SetSpeech(speech);
        // The switch has to be on before show(), since the check starts from the event posted when
        // the window is shown.
        form->SetAutoUpdate(true);
        form->show();
        // Delivers that posted event now, so the check and its message windows happen inside the
        // action RunAnswering waits for.
        QCoreApplication::processEvents();
    }

    // Runs the action once the package is arriving, in the update window.
    void WhenDownloading(std::function<void(QWidget& updateWindow)> action)
    {
        // Parented to the window, so a timer that never found a download is deleted with the
        // window.
        auto* poll = new QTimer(form.get());
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [poll, action = std::move(action)]
                         {
                             for (QWidget* window : QApplication::topLevelWidgets())
                             {
                                 const auto* bar = window->findChild<TLevelProgressBar*>();
                                 // A bar above zero means bytes have arrived, so the action hits
                                 // the transfer in progress rather than the window before it
                                 // starts.
                                 if (qobject_cast<TForm_InternetUpdate*>(window) != nullptr &&
                                     window->isVisible() && bar != nullptr && bar->value() > 0)
                                 {
                                     // Stopped and scheduled for deletion before the action,
                                     // because the action may close the window or run nested loops
                                     // in which the timer would fire again.
                                     poll->stop();
                                     poll->deleteLater();
                                     action(*window);
                                     return;
                                 }
                             }
                         });
        poll->start();
    }

    // Answer sets the reply for a path; Requests and AllRequests count what the window asked for.
    TUpdateServer server;
    QTemporaryDir downloadHome;
    QString downloads;
    QFile userDirs;
    QStringList tempFilesBefore;
    QByteArray package;
    // Kept after Publish so rows can cut, alter or re-sign it.
    QByteArray versionFile;
    QString newVersion;
};

namespace
{
enum class TKept : std::uint8_t
{
    Nothing,
    Installed,  // in the download folder, opened, the game window closed
    ForTheUser, // in the download folder, no installer took it
};

// One scenario of the manual update: what the site offers, how each message is answered, and what
// must remain afterwards.
struct TManualRow
{
    const char* Name;
    // Runs before the click; it changes what the server answers or what lies in the download
    // folder.
    std::function<void(UpdateFixture&)> Arrange;
    std::vector<TReply> Replies;
    // The texts of the message windows, with \n for line breaks; "%path" stands for the
    // package's path.
    QStringList Messages;
    TKept Kept = TKept::Nothing;
    QString KeptName = ProgramBaseName() + QStringLiteral(".deb");
    bool InstallerPresent = true;
};

// Makes gtest print a failing row by its name instead of its bytes.
void PrintTo(const TManualRow& row, std::ostream* out)
{
    *out << row.Name;
}

std::vector<TManualRow> ManualRows()
{
    // The test replaces %path with the kept file's path built from the row's KeptName.
    const QString noInstaller = Text("Die Installation konnte nicht gestartet werden.\nDie Datei "
                                     "liegt in:\n%path");
    return {
        {"verified_yes_installs",
         [](UpdateFixture& t) { t.Publish(1); },
         {TReply::Yes},
         {StartInstallation},
         TKept::Installed},
        {"verified_name_taken_gets_a_number",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // An empty file already holds the package's name, so the download must take the
             // numbered name; it is not counted as added because the test lists the folder after
             // Arrange.
             QDir().mkpath(t.downloads);
             QFile taken(t.downloads + QLatin1Char('/') + ProgramBaseName() +
                         QStringLiteral(".deb"));
             ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
         },
         {TReply::Yes},
         {StartInstallation},
         TKept::Installed,
         ProgramBaseName() + QStringLiteral(" (2).deb")},
        {"verified_no_deletes",
         [](UpdateFixture& t) { t.Publish(998); },
         {TReply::No},
         {StartInstallation}},
        {"verified_without_installer_says_where_it_lies",
         [](UpdateFixture& t) { t.Publish(1); },
         {TReply::Yes},
         {StartInstallation, noInstaller},
         TKept::ForTheUser,
         ProgramBaseName() + QStringLiteral(".deb"),
         false},
        {"equal_version", [](UpdateFixture& t) { t.Publish(0); }, {}, {NoNewerVersion()}},
        {"version_file_missing", [](UpdateFixture&) {}, {}, {NoInformation()}},
        {"unsigned",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // The version file is signed but its signature is missing on the server.
             t.server.Answer(SignaturePath(), TAnswer::Error(404));
         },
         {},
         {NotSigned}},
        {"signed_with_another_key",
         [](UpdateFixture& t)
         {
             const TSigningKey stranger;
             t.Publish(1, stranger);
         },
         {},
         {NotSigned}},
        {"version_file_altered_after_signing",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // Changes the served version file after it was signed, while the old signature stays
             // in place.
             t.server.Answer(VersionPath(),
                             TAnswer::File(t.versionFile.replace("NewVersion=", "NewVersion=!")));
         },
         {},
         {NotSigned}},
        {"package_altered",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // One extra byte makes the package miss the digest in the correctly signed version
             // file.
             t.server.Answer(PackagePath(), TAnswer::File(t.package + "!"));
         },
         {},
         {NotSigned}},
        {"no_digest",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // The file is cut just before the digest line and signed again with the right key, so
             // the signature is valid and only the missing digest can cause the refusal.
             const QByteArray undigested = t.versionFile.left(t.versionFile.indexOf("SHA256="));
             t.server.Answer(VersionPath(), TAnswer::File(undigested));
             t.server.Answer(SignaturePath(), TAnswer::File(ReleaseKey().Signature(undigested)));
         },
         {},
         {NotSigned}},
        {"redirected_to_a_mirror",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             t.server.Answer(QStringLiteral("/mirror/new.deb"), TAnswer::File(t.package));
             // An absolute redirect for the package; following it must still give the verified
             // package.
             t.server.Answer(PackagePath(), TAnswer::Redirect(t.server.Root() + "/mirror/new.deb"));
         },
         {TReply::Yes},
         {StartInstallation},
         TKept::Installed},
        {"redirect_loop",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // Two redirects that point at each other; the row expects the no-information message,
             // not a hang.
             t.server.Answer(VersionPath(), TAnswer::Redirect(QStringLiteral("/loop")));
             t.server.Answer(QStringLiteral("/loop"), TAnswer::Redirect(VersionPath()));
         },
         {},
         {NoInformation()}},
        {"stalled_package",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // The package is served with TAnswer::Stall; the row expects the failure message and
             // no kept file.
             t.server.Answer(PackagePath(), TAnswer::Stall(t.package));
         },
         {},
         {Failed}},
        {"endless_version_file",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // The row expects the version file's answer to end as no information rather than as a
             // failure.
             t.server.Answer(VersionPath(), TAnswer::Endless(16 * 1024, 1ms));
         },
         {},
         {NoInformation()}},
        {"escape_during_a_slow_package",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // Served in 256-byte pieces, so the download is still running when Escape is pressed
             // in the update window.
             t.server.Answer(PackagePath(), TAnswer::Drip(t.package, 256));
             t.WhenDownloading([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
         },
         {},
         {Text("Abbruch durch Benutzer")}},
        {"download_folder_not_storable",
         [](UpdateFixture& t)
         {
             t.Publish(1);
             // A file takes the download folder's path, so the folder cannot be created and the
             // package cannot be stored.
             QFile inTheWay(t.downloads);
             ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
         },
         {},
         {Failed}},
    };
}

class ManualUpdate : public UpdateFixture, public testing::WithParamInterface<TManualRow>
{
};
} // namespace

TEST_P(ManualUpdate, InstallsOnlyWhatIsVerifiedAndLeavesNothingElse)
{
    const TManualRow& row = GetParam();
    row.Arrange(*this);
    // Listed after Arrange, so a file a row places in the folder is not counted as something the
    // update added.
    const QStringList downloadsBefore = FilesIn(downloads);
    std::optional<TInstallerStandIn> installer;
    if (row.InstallerPresent)
        installer.emplace();

    const QStringList messages =
        RunAnswering([this] { emit form->btnDownload->Click(); }, row.Replies);

    // Built even when nothing is kept, because %path in the expected messages needs it.
    const QString kept = QDir(downloads).filePath(row.KeptName);
    QStringList expected = row.Messages;
    expected.replaceInStrings(QStringLiteral("%path"), kept);
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(FilesIn(TempFolder()), tempFilesBefore);
    QStringList added = FilesIn(downloads);
    // removeOne per earlier name leaves exactly the files the update added, with duplicates
    // handled one by one.
    for (const QString& earlier : downloadsBefore)
        added.removeOne(earlier);
    EXPECT_EQ(added, row.Kept == TKept::Nothing ? QStringList() : QStringList{row.KeptName});
    if (row.Kept != TKept::Nothing)
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), package);
    }
    const bool installed = row.Kept == TKept::Installed;
    if (installer)
    {
        EXPECT_EQ(installer->Opened, installed ? QStringList{kept} : QStringList());
    }
    // Installing closes the game window; every other outcome leaves it on screen.
    EXPECT_EQ(form->isVisible(), !installed);
}

// The row's name becomes the test's name, so a failure names its scenario.
INSTANTIATE_TEST_SUITE_P(Rows, ManualUpdate, testing::ValuesIn(ManualRows()),
                         [](const auto& row) { return std::string(row.param.Name); });

namespace
{
struct TAutomaticRow
{
    const char* Name;
    std::function<void(UpdateFixture&)> Arrange;
    std::vector<TReply> Replies;
    QStringList Messages;
    // Requests for the category's version file: the download begun.
    int VersionFileRequests = 0;
    bool Installed = false;
};

void PrintTo(const TAutomaticRow& row, std::ostream* out)
{
    *out << row.Name;
}

std::vector<TAutomaticRow> AutomaticRows()
{
    return {
        {"newer_asks_and_no_downloads_nothing",
         [](UpdateFixture& t) { t.Publish(5); },
         {TReply::No},
         {Text("Es ist eine neue Version Version %1 verfügbar!\nWollen Sie diese jetzt "
               "installieren?")
              .arg(RunningVersion() + 5)}},
        {"newer_yes_installs_at_once",
         [](UpdateFixture& t) { t.Publish(5); },
         {TReply::Yes},
         {Text("Es ist eine neue Version Version %1 verfügbar!\nWollen Sie diese jetzt "
               "installieren?")
              .arg(RunningVersion() + 5)},
         1,
         true},
        {"equal_says_nothing", [](UpdateFixture& t) { t.Publish(0); }, {}, {}},
        {"unreachable_says_so_once", [](UpdateFixture&) {}, {}, {NoConnection}},
    };
}

class AutomaticCheck : public UpdateFixture, public testing::WithParamInterface<TAutomaticRow>
{
};
} // namespace

TEST_P(AutomaticCheck, AsksOnlyForANewerVersion)
{
    const TAutomaticRow& row = GetParam();
    row.Arrange(*this);
    TInstallerStandIn installer;
    const QStringList messages =
        RunAnswering([this] { StartWindowWithTheSwitchOn(false); }, row.Replies);

    EXPECT_EQ(messages, row.Messages);
    // Every row asks the quick check path exactly once, reachable or not.
    EXPECT_EQ(server.Requests(QuickCheckPath()), 1);
    EXPECT_EQ(server.Requests(VersionPath()), row.VersionFileRequests);
    EXPECT_EQ(installer.Opened.size(), row.Installed ? 1 : 0);
    // The window stays visible unless the package was installed.
    EXPECT_EQ(form->isVisible(), !row.Installed);
    EXPECT_EQ(FilesIn(TempFolder()), tempFilesBefore);
}

INSTANTIATE_TEST_SUITE_P(Rows, AutomaticCheck, testing::ValuesIn(AutomaticRows()),
                         [](const auto& row) { return std::string(row.param.Name); });

using InternetUpdate = UpdateFixture;

TEST_F(InternetUpdate, UpdateInstalledAfterTheStartEndsItWithoutTheGreeting)
{
    Publish(1);
    TInstallerStandIn installer;
    // Speech is on here, unlike in the automatic rows.
    RunAnswering([this] { StartWindowWithTheSwitchOn(true); }, {TReply::Yes});
    ASSERT_EQ(installer.Opened.size(), 1);
    EXPECT_FALSE(form->isVisible());
    // The hint is still the search text, so the greeting did not replace it after the installation
    // ended the window.
    EXPECT_EQ(ApplicationHint(), Text("Suche im Internet nach aktuellerer Version..."));
}

TEST_F(InternetUpdate, WindowStartedWithTheSwitchOffAsksNothing)
{
    Publish(1);
    // The fixture's window started with the switch off; delivering pending events must not lead to
    // any request.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.AllRequests(), 0);
}

TEST_F(InternetUpdate, RequestsWhileACheckRunsDoNothing)
{
    Publish(0);
    // The quick check arrives in 4-byte pieces, so the first check is still running when the other
    // triggers come 50 ms later.
    server.Answer(QuickCheckPath(), TAnswer::Drip(versionFile, 4));
    QTimer::singleShot(50, form.get(),
                       [this]
                       {
                           // The download button's signal, the menu entry and a second automatic
                           // check, all while the first check is unfinished; each must do nothing.
                           emit form->btnDownload->Click();
                           form->bt_download->click();
                           form->InternetUpdate().AutoUpdateCheck();
                       });
    const QStringList messages =
        RunAnswering([this] { form->InternetUpdate().AutoUpdateCheck(); }, {});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    // One request in all: only the first check reached the server, and it found no newer version,
    // so no message.
    EXPECT_EQ(server.AllRequests(), 1);
}

TEST_F(InternetUpdate, LongVersionNameKeepsToItsLineAboveTheProgressBar)
{
    // The key is passed explicitly only to reach the third parameter, a 40-character shown name.
    Publish(1, ReleaseKey(), QString(40, QLatin1Char('W')));
    server.Answer(PackagePath(), TAnswer::Drip(package, 256));
    QStringList shown;
    WhenDownloading(
        [&shown](QWidget& window)
        {
            const QLabel* label = static_cast<TForm_InternetUpdate&>(window).lb_update;
            shown = label->text().split(QLatin1Char('\n'));
            for (const QString& line : shown)
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(line), label->width())
                    << line.toStdString();
            // Escape ends the download once the text has been read, so RunAnswering returns.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
    RunAnswering([this] { emit form->btnDownload->Click(); }, {});
    ASSERT_EQ(shown.size(), 2);
    // The first line keeps the start of the name and is shortened with an ellipsis before its
    // ending.
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Neuere Version WWW")));
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("… gefunden."))) << shown[0].toStdString();
}

TEST_F(InternetUpdate, SwitchShowsItsStateInTheMenuEntry)
{
    // The switch starts off in the fixture's window; each click flips the state, the entry's text
    // and its hint together.
    EXPECT_FALSE(form->AutoUpdateOn);
    EXPECT_EQ(form->bt_AutoUpdate->text(), Text("Automatisches Update &ist aus"));
    EXPECT_EQ(Hint(form->bt_AutoUpdate), Text("Automatisches Update einschalten"));
    form->bt_AutoUpdate->click();
    EXPECT_TRUE(form->AutoUpdateOn);
    EXPECT_EQ(form->bt_AutoUpdate->text(), Text("Automatisches Update &ist an"));
    EXPECT_EQ(Hint(form->bt_AutoUpdate), Text("Automatisches Update ausschalten"));
    form->bt_AutoUpdate->click();
    EXPECT_FALSE(form->AutoUpdateOn);
}

TEST_F(InternetUpdate, MenuEntryStartsTheManualUpdate)
{
    // The menu entry leads to the same manual update as the download button: nothing is published,
    // so the version file is asked for once and the no-information message appears.
    const QStringList messages = RunAnswering([this] { form->bt_download->click(); }, {});
    EXPECT_EQ(messages, QStringList{NoInformation()});
    EXPECT_EQ(server.Requests(VersionPath()), 1);
}

#include "InternetUpdateTest.moc"
