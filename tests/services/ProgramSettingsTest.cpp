// The settings file's one opener, the maker's addresses read from it, and the data folder.
#include "services/ProgramSettings.h"

#include "services/MakerSettings.h"
#include "services/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace
{
// Writes the maker's two values (an invalid QVariant removes one) and reads both back.
std::pair<QString, QString> MakerWith(const QVariant& site, const QVariant& mail)
{
    {
        // The settings object is destroyed at the end of this block, which writes its values back,
        // before MakerSite and MakerMail read them.
        const auto settings = OpenProgramSettings();
        // Removing the whole Maker group first makes every row start from nothing, so one row's
        // values cannot carry over into the next.
        settings->remove(QStringLiteral("Maker"));
        if (site.isValid())
            settings->setValue(QStringLiteral("Maker/Site"), site);
        if (mail.isValid())
            settings->setValue(QStringLiteral("Maker/Mail"), mail);
    }
    return {MakerSite(), MakerMail()};
}

struct TMakerRow
{
    const char* Situation;
    QVariant Site;
    QVariant Mail;
    QString ExpectedSite;
    QString ExpectedMail;
};

const QString DefaultSite = QStringLiteral("https://www.zorv-software.example");
const QString DefaultMail = QStringLiteral("autor@zorv-software.example");

TEST(MakerSettings, ReadsGoodValuesAndFallsBackOnAnythingElse)
{
    // Each row gives the values written and the values expected back, and an empty QVariant leaves
    // that key unset. The rows show that a site needs a web scheme and a host and loses a trailing
    // slash. A mail address with a blank, no domain or a display name falls back to the default.
    const TMakerRow rows[] = {
        {"missing", {}, {}, DefaultSite, DefaultMail},
        {"own values", "http://schach.example.org", "info@schach.example.org",
         "http://schach.example.org", "info@schach.example.org"},
        {"trailing slash dropped", "https://a.example/", {}, "https://a.example", DefaultMail},
        {"no web scheme", "ftp://a.example", "-x", DefaultSite, DefaultMail},
        {"no host", "https://", "name@", DefaultSite, DefaultMail},
        {"not an address", "www.example.org", "a b@c.de", DefaultSite, DefaultMail},
        {"mail with display name", {}, "Autor <a@b.de>", DefaultSite, DefaultMail},
    };
    for (const TMakerRow& row : rows)
    {
        const auto [site, mail] = MakerWith(row.Site, row.Mail);
        EXPECT_EQ(site, row.ExpectedSite) << row.Situation;
        EXPECT_EQ(mail, row.ExpectedMail) << row.Situation;
    }
    // Leaves the group removed so that later tests see the defaults.
    MakerWith({}, {});
}

TEST(MakerSettings, UpdateKeyIsA32ByteKeyOrElseTheReleaseKey)
{
    // With nothing stored, MakerUpdateKey returns the key published in the source tree, decoded
    // from base64.
    OpenProgramSettings()->remove(QStringLiteral("Maker"));
    const QByteArray releaseKey = MakerUpdateKey();
    QFile published(QStringLiteral(ZORV_SOURCE_DIR "/services/release-update-key.pub"));
    ASSERT_TRUE(published.open(QIODevice::ReadOnly));
    EXPECT_EQ(releaseKey, QByteArray::fromBase64(published.readAll().trimmed()));
    // The release key is 32 bytes long, the same length a stored key must have to be used.
    ASSERT_EQ(releaseKey.size(), 32);

    // A 32-byte key of one repeated byte is enough to tell a stored key from the release key.
    const QByteArray own(32, 'k');
    const struct
    {
        const char* Situation;
        QString Value;
        QByteArray Expected;
    } rows[] = {
        {"own key", QString::fromLatin1(own.toBase64()), own},
        {"own key between blanks", QStringLiteral(" %1\n").arg(own.toBase64()), own},
        {"not base64", QStringLiteral("kein Schlüssel"), releaseKey},
        {"31 bytes", QString::fromLatin1(QByteArray(31, 'k').toBase64()), releaseKey},
        {"33 bytes", QString::fromLatin1(QByteArray(33, 'k').toBase64()), releaseKey},
        {"empty", QString(), releaseKey},
    };
    // Blanks and a line break around the base64 text are ignored. Text that is not base64, keys of
    // 31 or 33 bytes and an empty value each fall back to the release key.
    for (const auto& row : rows)
    {
        OpenProgramSettings()->setValue(QStringLiteral("Maker/UpdateKey"), row.Value);
        EXPECT_EQ(MakerUpdateKey(), row.Expected) << row.Situation;
    }
    // Removes the group again so that no other test reads these keys.
    OpenProgramSettings()->remove(QStringLiteral("Maker"));
}

TEST(ProgramSettings, LiveInTheUsersConfigFolderNamedAfterTheProgram)
{
    const auto settings = OpenProgramSettings();
    // The file is named after the program in capitals with .conf, in a folder named after the
    // organisation that the test main sets to zorv.
    EXPECT_EQ(QFileInfo(settings->fileName()).fileName(),
              ProgramBaseName().toUpper() + QStringLiteral(".conf"));
    EXPECT_EQ(QFileInfo(settings->fileName()).dir().dirName(), QStringLiteral("zorv"));
}

TEST(DataFolder, IsTheProgramsFolderBelowTheUsersDataFolderAndExists)
{
    const QString folder = DataFolder();
    // XDG_DATA_HOME is normally pointed at a temporary folder by the test main, so the folder
    // built here is not the user's.
    EXPECT_EQ(folder,
              qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/zorv/") + ProgramBaseName());
    // DataFolder does not only name the folder; it also creates it.
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
} // namespace
