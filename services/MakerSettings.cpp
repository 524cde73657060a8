/*
 * Reads the maker's site, mail address and update key from the program's settings through
 * MakerValue. Each value is checked against the form it must have, and a built-in value is
 * returned when the check fails.
 */
#include "services/MakerSettings.h"

#include "services/ProgramSettings.h"

#include <QRegularExpression>
#include <QUrl>

namespace
{
QString MakerValue(const QString& name)
{
    // Each call opens the settings file anew. Trimming makes a value of only blanks count as
    // empty, so it fails its check.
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
    // A value such as "https:" has no host and gives the default, as does any scheme other than
    // http or https.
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

QByteArray MakerUpdateKey()
{
    constexpr qsizetype Ed25519KeySize = 32;
    const auto decoded =
        QByteArray::fromBase64Encoding(MakerValue(QStringLiteral("UpdateKey")).toLatin1(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    // A value that is not valid base64, or that decodes to any length but 32 bytes, gives the
    // release key compiled into the program.
    if (decoded && decoded.decoded.size() == Ed25519KeySize)
        return decoded.decoded;
    return QByteArray::fromBase64(QByteArrayLiteral(ZORV_RELEASE_UPDATE_KEY));
}
