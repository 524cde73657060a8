#pragma once
// The password of the report designer. The settings value Report/DesignPasswordDigest holds a
// salted PBKDF2-SHA256 digest of the word, "pbkdf2-sha256$100000$<salt>$<digest>" in Base64,
// never the word itself; without the value the program's own default word applies. The program
// only reads the value: an administrator writes it with "zorv-report password-digest".
#include <QString>

// The settings value for the word, with a fresh random salt.
QString DesignPasswordDigest(const QString& word);

// Whether the stored value is the digest of the entry; a value of another form matches nothing.
bool DigestMatches(const QString& storedDigest, const QString& entry);

// Whether the entry is the design password; an empty entry never is.
bool IsDesignPassword(const QString& entry);
