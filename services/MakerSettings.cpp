#include "services/MakerSettings.h"

#include "services/ProgramSettings.h"

#include <QRegularExpression>
#include <QUrl>

namespace
{
QString MakerValue(const QString& name)
{
    return OpenProgramSettings()->value(QStringLiteral("Maker/") + name).toString().trimmed();
}
} // namespace

QString MakerSite()
{
    QString site = MakerValue(QStringLiteral("Site"));
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    const QUrl url(site, QUrl::StrictMode);
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (url.isValid() && web && !url.host().isEmpty())
        return site;
    return QStringLiteral("https://www.zorv-software.example");
}

QString MakerMail()
{
    static const QRegularExpression plainAddress(
        QStringLiteral(R"(^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$)"));
    const QString mail = MakerValue(QStringLiteral("Mail"));
    return plainAddress.match(mail).hasMatch() ? mail
                                               : QStringLiteral("autor@zorv-software.example");
}
