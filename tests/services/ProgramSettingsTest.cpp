// The settings file's one opener, the maker's addresses read from it, and the data folder.
#include "services/ProgramSettings.h"

#include "services/MakerSettings.h"
#include "services/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace
{
// Writes the maker's two values (an invalid QVariant removes one) and reads both back.
std::pair<QString, QString> MakerWith(const QVariant& site, const QVariant& mail)
{
    {
        const auto settings = OpenProgramSettings();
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
    MakerWith({}, {});
}

TEST(ProgramSettings, LiveInTheUsersConfigFolderNamedAfterTheProgram)
{
    const auto settings = OpenProgramSettings();
    EXPECT_EQ(QFileInfo(settings->fileName()).fileName(),
              ProgramBaseName().toUpper() + QStringLiteral(".conf"));
    EXPECT_EQ(QFileInfo(settings->fileName()).dir().dirName(), QStringLiteral("zorv"));
}

TEST(DataFolder, IsTheProgramsFolderBelowTheUsersDataFolderAndExists)
{
    const QString folder = DataFolder();
    EXPECT_EQ(folder,
              qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/zorv/") + ProgramBaseName());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}
} // namespace
