#pragma once
// The version file of the internet update: an INI text whose section [ZORV] names the newest
// version and the package's digest. Section and names match in any letter case, the first
// occurrence of a name wins, lines end with LF or CR LF, and a leading byte-order mark is
// skipped.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct TUpdateVersionFile
{
    // "Version": the newest version's digits without the dots ("2.4.8.1" is 2481); -1 when
    // missing or not a whole decimal number of 64 bits.
    qint64 Version = -1;
    // "NewVersion": the newest version as shown to the user, printable characters only,
    // trimmed, at most NewVersionLength characters; empty when missing.
    QString NewVersion;
    // "SHA256": the package's SHA-256 digest, 32 bytes; empty when missing or not 64 hex digits.
    QByteArray Sha256;

    static constexpr qsizetype NewVersionLength = 40;
};

TUpdateVersionFile ReadUpdateVersionFile(const QByteArray& content);
