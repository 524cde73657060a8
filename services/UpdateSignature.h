#pragma once
// The signature that vouches for an update's version file: base64 of an Ed25519 signature of
// the file's exact bytes, made with the release's private key (scripts/sign-update.sh).
#include <QByteArray>

// True when signatureText (blanks and line breaks around it allowed) is a valid signature of
// message under the 32-byte Ed25519 public key.
bool IsValidUpdateSignature(const QByteArray& message, const QByteArray& signatureText,
                            const QByteArray& publicKey);
