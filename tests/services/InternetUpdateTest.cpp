// The update's version files, the release scripts that sign them, the version comparison and
// the connection state.
#include "services/Form_InternetUpdate.h"
#include "services/Services.h"
#include "services/UpdateSignature.h"
#include "services/UpdateVersionFile.h"
#include "widgets/Shader.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
QByteArray Current()
{
    return ProgramVersion().remove(QLatin1Char('.')).toLatin1();
}

// Answers the version the given number of steps away; a negative count gives a lower version.
QByteArray Ahead(qint64 steps)
{
    return QByteArray::number(Current().toLongLong() + steps);
}

struct TNewerRow
{
    const char* Situation;
    QByteArray File;
    bool Newer;
    QString Shown;
};

// Only a version above the running one and at most 998 ahead counts as newer. NewVersionText takes
// the file's NewVersion when one is given, even when the version is not newer; otherwise it falls
// back to the running version. Because the same window is reused, rows after "one ahead" prove
// that the text is reset on each call.
TEST(IsNewerVersion, OffersOnlyVersionsUpTo998Ahead)
{
    const QString running = QString::fromLatin1(Current());
    const TNewerRow rows[] = {
        {"equal", "[ZORV]\nVersion=" + Current() + "\nNewVersion=gleich", false, "gleich"},
        {"one ahead", "[ZORV]\nVersion=" + Ahead(1) + "\nNewVersion=1.0.0.1", true, "1.0.0.1"},
        {"998 ahead", "[ZORV]\nVersion=" + Ahead(998), true, running},
        {"999 ahead", "[ZORV]\nVersion=" + Ahead(999), false, running},
        {"below", "[ZORV]\nVersion=" + Ahead(-1), false, running},
        {"no version", "[ZORV]\nNewVersion=2.0", false, "2.0"},
        {"no section", "Version=" + Ahead(1), false, running},
        {"garbage", "\x01\xff\xfe garbage", false, running},
        {"digits with letters", "[ZORV]\nVersion=12abc", false, running},
        {"beyond 64 bits", "[ZORV]\nVersion=99999999999999999999", false, running},
    };
    TForm_InternetUpdate window;
    for (const TNewerRow& row : rows)
    {
        EXPECT_EQ(window.IsNewerVersion(row.File), row.Newer) << row.Situation;
        EXPECT_EQ(window.NewVersionText, row.Shown) << row.Situation;
    }
}

struct TFileRow
{
    const char* Situation;
    QByteArray File;
    qint64 Version;
    QString NewVersion;
    bool HasDigest;
};

TEST(UpdateVersionFile, ReadsTheFirstOfEachNameInTheSectionInAnyCase)
{
    // The digest is 64 hex digits, which decode to 32 bytes.
    const QByteArray digest(64, 'a');
    // The section name and keys match in any case, and a byte-order mark and CR LF are accepted.
    // Blanks around '=' and the value are trimmed. Only the first occurrence of a key counts, even
    // across a repeated section, while other sections and ';' lines are ignored. A missing Version
    // reads as -1.
    const TFileRow rows[] = {
        {"byte-order mark, CR LF, other case",
         "\xEF\xBB\xBF[zorv]\r\nVERSION = 1001\r\nnewversion= 1.0.0.1 \r\nSha256=" + digest +
             "\r\n",
         1001, "1.0.0.1", true},
        {"first occurrence wins, also in a second section",
         "[ZORV]\nVersion=1001\nVersion=5\n[ZORV]\nVersion=7\nNewVersion=a", 1001, "a", false},
        {"other sections and comments do not count",
         "[Other]\nVersion=7\n[ZORV]\n;Version=9\nNewVersion=x", -1, "x", false},
        {"shown version: printable, trimmed, 40 characters",
         "[ZORV]\nNewVersion=  \x07" + QByteArray(50, 'v') + "\n", -1, QString(40, 'v'), false},
        {"digest of 63 digits", "[ZORV]\nSHA256=" + digest.left(63), -1, QString(), false},
        {"digest not hex", "[ZORV]\nSHA256=" + QByteArray(64, 'g'), -1, QString(), false},
    };
    for (const TFileRow& row : rows)
    {
        const TUpdateVersionFile file = ReadUpdateVersionFile(row.File);
        EXPECT_EQ(file.Version, row.Version) << row.Situation;
        EXPECT_EQ(file.NewVersion, row.NewVersion) << row.Situation;
        EXPECT_EQ(file.Sha256 == QByteArray::fromHex(digest), row.HasDigest) << row.Situation;
    }
}

// Runs a release script; answers its exit code.
int RunScript(const QString& name, const QStringList& arguments)
{
    QProcess script;
    // Scripts are taken from the source tree named by ZORV_SOURCE_DIR and run with bash; a script
    // that crashes answers -1.
    script.start(QStringLiteral("bash"),
                 QStringList{QStringLiteral(ZORV_SOURCE_DIR "/scripts/") + name} + arguments);
    script.waitForFinished(30000);
    return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ASSERT in a void helper only returns from the helper, and the calling test carries on.
void Write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(ReleaseScripts, SignAVersionFileThatOnlyTheReleaseKeyVouchesFor)
{
    QTemporaryDir folder;
    const QString key = folder.filePath(QStringLiteral("release.pem"));
    const QString publicKey = folder.filePath(QStringLiteral("release.pub"));
    ASSERT_EQ(RunScript(QStringLiteral("make-release-key.sh"), {key, publicKey}), 0);
    // A release key is never replaced by accident.
    const QByteArray madeKey = Contents(key);
    EXPECT_NE(RunScript(QStringLiteral("make-release-key.sh"), {key, publicKey}), 0);
    EXPECT_EQ(Contents(key), madeKey);

    const QString versionFile = folder.filePath(QStringLiteral("zorvchess.ini"));
    const QString package = folder.filePath(QStringLiteral("ZorvChess.deb"));
    // The version file starts with a byte-order mark, names its section in lower case, carries a
    // stale sha256 entry, and ends with another section. Signing must replace the digest with the
    // package's SHA-256, keep the other section, and write the signature to a .sig file beside it.
    Write(versionFile, "\xEF\xBB\xBF[zorv]\r\nVersion=1001\r\nsha256 = alt\r\n[Other]\r\nX=1\r\n");
    Write(package, QByteArray(5000, 'p'));
    ASSERT_EQ(RunScript(QStringLiteral("sign-update.sh"), {versionFile, package, key}), 0);

    const QByteArray signedFile = Contents(versionFile);
    const QByteArray signature = Contents(versionFile + QStringLiteral(".sig"));
    // The public key file holds Base64 text, which is decoded before it is used as the trusted
    // key.
    const QByteArray trusted = QByteArray::fromBase64(Contents(publicKey));
    EXPECT_TRUE(IsValidUpdateSignature(signedFile, signature, trusted));
    const TUpdateVersionFile read = ReadUpdateVersionFile(signedFile);
    EXPECT_EQ(read.Version, 1001);
    EXPECT_EQ(read.Sha256, QCryptographicHash::hash(Contents(package), QCryptographicHash::Sha256));
    // Equal counts mean every LF follows a CR, so signing leaves no bare line breaks.
    EXPECT_EQ(signedFile.count("\n"), signedFile.count("\r\n")) << signedFile.toStdString();
    EXPECT_TRUE(signedFile.endsWith("[Other]\r\nX=1\r\n")) << signedFile.toStdString();

    QByteArray altered = signedFile;
    // indexOf finds "1001" and the offset 3 changes its last digit, giving 1002; one changed byte
    // must break the signature.
    altered[altered.indexOf("1001") + 3] = '2';
    EXPECT_FALSE(IsValidUpdateSignature(altered, signature, trusted));
    // A signature that is not Base64, a signature cut to 40 bytes, and a key pair made separately
    // must all be rejected.
    EXPECT_FALSE(IsValidUpdateSignature(signedFile, "kein Base64!", trusted));
    EXPECT_FALSE(IsValidUpdateSignature(signedFile, signature.left(40), trusted));
    const QString otherKey = folder.filePath(QStringLiteral("other.pem"));
    const QString otherPublic = folder.filePath(QStringLiteral("other.pub"));
    ASSERT_EQ(RunScript(QStringLiteral("make-release-key.sh"), {otherKey, otherPublic}), 0);
    EXPECT_FALSE(IsValidUpdateSignature(signedFile, signature,
                                        QByteArray::fromBase64(Contents(otherPublic))));
}

// Both buttons move the panel's window by (40, 20), but only the left button sets the SizeAll
// cursor while held. A new window is made for each button, so each starts from its own position.
TEST(UpdateWindow, EitherButtonOnThePanelMovesItOnlyTheLeftWithTheSizeAllCursor)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
    {
        TForm_InternetUpdate window;
        window.show();
        const QPoint start = window.pos();
        TShader* panel = window.PanUpdate;
        const auto send = [panel, button](QEvent::Type type, QPoint at, Qt::MouseButtons held)
        {
            QMouseEvent event(type, QPointF(at), panel->mapToGlobal(QPointF(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : button, held,
                              Qt::NoModifier);
            QApplication::sendEvent(panel, &event);
        };
        send(QEvent::MouseButtonPress, QPoint(5, 5), button);
        const QCursor* cursor = QApplication::overrideCursor();
        EXPECT_EQ(cursor != nullptr && cursor->shape() == Qt::SizeAllCursor,
                  button == Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(45, 25), button);
        send(QEvent::MouseButtonRelease, QPoint(45, 25), Qt::NoButton);
        EXPECT_EQ(window.pos(), start + QPoint(40, 20)) << button;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The proxy variables are cleared first, so a connected system reports "LAN" or "Modem" and an
// offline one skips the test. Setting http_proxy must then report "Proxy".
TEST(InternetConnectionState, NamesAProxyThatRequestsGoThrough)
{
    qunsetenv("http_proxy");
    qunsetenv("https_proxy");
    qunsetenv("all_proxy");
    QString kind;
    if (!InternetConnectionState(kind))
        GTEST_SKIP() << "this system reports no connection to the internet";
    EXPECT_TRUE(kind == QStringLiteral("LAN") || kind == QStringLiteral("Modem"))
        << kind.toStdString();
    qputenv("http_proxy", "http://proxy.zorv-software.example:3128");
    EXPECT_TRUE(InternetConnectionState(kind));
    EXPECT_EQ(kind, QStringLiteral("Proxy"));
    // The variable is unset at the end, so later tests do not run through the proxy.
    qunsetenv("http_proxy");
}
} // namespace
