/*
 * Parses the update's version file: SectionValues gathers the name-value pairs of the [ZORV]
 * section, and ReadUpdateVersionFile turns three of them into a TUpdateVersionFile. Each field
 * keeps its default (-1, empty text, empty digest) when its entry is missing or malformed, so bad
 * input yields defaults rather than an error.
 */
#include "services/UpdateVersionFile.h"

#include <algorithm>
#include <cctype>

#include <QHash>
#include <QStringList>

namespace
{
// The values of the section [ZORV] by their names in lower case; the first of a name wins.
QHash<QString, QString> SectionValues(const QByteArray& content)
{
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QHash<QString, QString> values;
    bool inside = false;
    for (const QString& rawLine : text.split(QLatin1Char('\n')))
    {
        // Trimming also drops the CR that ends a CR LF line.
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
        {
            const QString section = line.mid(1, line.size() - 2).trimmed();
            inside = section.compare(QLatin1String("ZORV"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines outside the section, lines without a name before '=' and comment lines starting
        // with ';' are skipped; "=x" has equals 0 and is ignored.
        if (!inside || equals <= 0 || line.startsWith(QLatin1Char(';')))
            continue;
        const QString name = line.left(equals).trimmed().toLower();
        if (!values.contains(name))
            values.insert(name, line.mid(equals + 1).trimmed());
    }
    return values;
}

QString PrintableText(const QString& value, qsizetype maximum)
{
    QString text;
    for (const QChar character : value)
    {
        if (character.isPrint())
            text += character;
    }
    text = text.trimmed();
    // Truncation never splits a surrogate pair: when the last kept unit would be a high surrogate,
    // one unit fewer is kept.
    if (text.size() > maximum)
        text.truncate(text.at(maximum - 1).isHighSurrogate() ? maximum - 1 : maximum);
    return text;
}

QByteArray Digest(const QString& hex)
{
    constexpr qsizetype DigestDigits = 64;
    // Characters outside Latin-1 become '?', which is no hex digit.
    const QByteArray digits = hex.toLatin1();
    const bool allHex = std::all_of(digits.begin(), digits.end(),
                                    [](char digit) { return std::isxdigit(uchar(digit)) != 0; });
    // Exactly 64 hex digits give the 32-byte digest; any other length or character gives an empty
    // array.
    return digits.size() == DigestDigits && allHex ? QByteArray::fromHex(digits) : QByteArray();
}
} // namespace

TUpdateVersionFile ReadUpdateVersionFile(const QByteArray& content)
{
    const QHash<QString, QString> values = SectionValues(content);
    TUpdateVersionFile file;
    bool whole = false;
    const qint64 version = values.value(QStringLiteral("version")).toLongLong(&whole, 10);
    if (whole)
        file.Version = version;
    file.NewVersion = PrintableText(values.value(QStringLiteral("newversion")),
                                    TUpdateVersionFile::NewVersionLength);
    file.Sha256 = Digest(values.value(QStringLiteral("sha256")));
    return file;
}
