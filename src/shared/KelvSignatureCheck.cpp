/*
 * Checks detached Ed25519 signatures with OpenSSL, over bytes in memory or a whole file. Each
 * check ends in the three-argument verify(), by default with the built-in key. A file that cannot
 * be opened, a wrong size or a failed OpenSSL call gives false, just like a mismatch.
 */
#include "KelvSignatureCheck.h"

#include "KelvUpdateKey.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int kEd25519KeyBytes = 32;
constexpr int kEd25519SignatureBytes = 64;

struct KelvPkeyFree {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct KelvMdContextFree {
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

} // namespace

QByteArray KelvSignatureCheck::publicKey()
{
    // Hex that does not decode to 32 bytes makes verify() refuse every signature.
    return QByteArray::fromHex(QByteArrayLiteral(KELV_UPDATE_PUBLIC_KEY));
}

bool KelvSignatureCheck::verify(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    if (publicKey.size() != kEd25519KeyBytes || signature.size() != kEd25519SignatureBytes)
        return false;
    const std::unique_ptr<EVP_PKEY, KelvPkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(publicKey.constData()),
        size_t(publicKey.size())));
    const std::unique_ptr<EVP_MD_CTX, KelvMdContextFree> context(EVP_MD_CTX_new());
    // No digest is named, as Ed25519 does its own hashing. Errors can be negative, so only 1
    // counts as success.
    if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 signs the message whole: it cannot be fed in pieces.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size()))
           == 1;
}

bool KelvSignatureCheck::verify(const QByteArray &data, const QByteArray &signature)
{
    return verify(data, signature, publicKey());
}

bool KelvSignatureCheck::verifyFile(const QString &path, const QByteArray &signature)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty file cannot be mapped, yet its signature over zero bytes can still be valid.
    if (file.size() == 0)
        return verify(QByteArray(), signature);
    // A mapped file is read by the check without a copy of an installer's size in memory.
    uchar *bytes = file.map(0, file.size());
    // Where mapping fails, the file is read into memory instead.
    if (!bytes)
        return verify(file.readAll(), signature);
    // fromRawData() copies nothing, so the array must be gone before unmap().
    const bool valid = verify(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), file.size()),
                              signature);
    file.unmap(bytes);
    return valid;
}
