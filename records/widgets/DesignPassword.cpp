/*
 * Makes and checks salted PBKDF2-SHA256 digests of the report designer's password, kept as four
 * '$'-joined parts: method, rounds, salt and digest, the last two in Base64. DesignPasswordDigest
 * builds that text with a fresh salt. DigestMatches splits it and recomputes the digest from the
 * stored salt, and IsDesignPassword chooses between the settings value and the built-in default.
 */
#include "records/widgets/DesignPassword.h"

#include "services/ProgramSettings.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace
{
const QString Method = QStringLiteral("pbkdf2-sha256");
constexpr int Rounds = 100000;
constexpr int SaltLength = 16;
constexpr int DigestLength = 32;
// The default word's digest; the word itself is not kept in the program.
const QString DefaultDigest = QStringLiteral(
    "pbkdf2-sha256$100000$bxwqm+BNd1OhjlwPktSzFg==$2EXyByRhYLdcwwe2IxuQKXyYP7Nm8F8KYMHWa2l84YE=");

QByteArray Digest(const QString& word, const QByteArray& salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, word.toUtf8(), salt,
                                              Rounds, DigestLength);
}

// Compares every byte whatever the earlier ones were, so the time taken tells nothing.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}
} // namespace

QString DesignPasswordDigest(const QString& word)
{
    QByteArray salt(SaltLength, '\0');
    // The sixteen salt bytes are filled as four 32-bit words from the system generator.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          SaltLength / sizeof(quint32));
    return QStringList({Method, QString::number(Rounds), QString::fromLatin1(salt.toBase64()),
                        QString::fromLatin1(Digest(word, salt).toBase64())})
        .join(QLatin1Char('$'));
}

bool DigestMatches(const QString& storedDigest, const QString& entry)
{
    const QStringList parts = storedDigest.trimmed().split(QLatin1Char('$'));
    // Only the exact method and round count are accepted, so a value written with other rounds
    // matches nothing rather than being checked with those rounds.
    if (parts.size() != 4 || parts[0] != Method || parts[1] != QString::number(Rounds))
        return false;
    // A Base64 error gives a failed result instead of a partly decoded value. An empty salt, or a
    // digest that is not 32 bytes long, is refused as well.
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto digest = QByteArray::fromBase64Encoding(parts[3].toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || salt.decoded.isEmpty() || !digest || digest.decoded.size() != DigestLength)
        return false;
    return SameBytes(Digest(entry, salt.decoded), digest.decoded);
}

bool IsDesignPassword(const QString& entry)
{
    // This is tested before the settings are read, so an empty entry never matches, not even a
    // digest of the empty word.
    if (entry.isEmpty())
        return false;
    const QVariant stored =
        OpenProgramSettings()->value(QStringLiteral("Report/DesignPasswordDigest"));
    // A missing value falls back to DefaultDigest, while a present value of the wrong form matches
    // no entry.
    return DigestMatches(stored.isValid() ? stored.toString() : DefaultDigest, entry);
}
