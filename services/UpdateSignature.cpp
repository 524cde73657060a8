/*
 * Checks an update's Ed25519 signature with OpenSSL: the base64 text is decoded strictly, the
 * sizes are checked, the raw 32-byte key is loaded and the message verified in one call. The two
 * deleters free the OpenSSL key and context on every return path.
 */
#include "services/UpdateSignature.h"

#include <memory>
#include <openssl/evp.h>

namespace
{
constexpr qsizetype PublicKeySize = 32;
constexpr qsizetype SignatureSize = 64;

struct TKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TContextFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
} // namespace

bool IsValidUpdateSignature(const QByteArray& message, const QByteArray& signatureText,
                            const QByteArray& publicKey)
{
    const auto signature = QByteArray::fromBase64Encoding(signatureText.trimmed(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    // A base64 error, a signature other than 64 bytes or a key other than 32 bytes gives false
    // before OpenSSL is called.
    if (!signature || signature.decoded.size() != SignatureSize ||
        publicKey.size() != PublicKeySize)
        return false;
    const std::unique_ptr<EVP_PKEY, TKeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
        PublicKeySize));
    const std::unique_ptr<EVP_MD_CTX, TContextFree> context(EVP_MD_CTX_new());
    // A failed allocation or initialisation also gives false.
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 signs the message itself in one pass.
    return EVP_DigestVerify(
               context.get(), reinterpret_cast<const unsigned char*>(signature.decoded.constData()),
               SignatureSize, reinterpret_cast<const unsigned char*>(message.constData()),
               static_cast<size_t>(message.size())) == 1;
}
