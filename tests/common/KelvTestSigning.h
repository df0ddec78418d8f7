#ifndef KELVTESTSIGNING_H
#define KELVTESTSIGNING_H

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QString>

#include <openssl/evp.h>

#include <memory>

// The private half of the build's default update key: it signs the files the tests serve.
inline QByteArray kelvTestPrivateKey()
{
    return QByteArray::fromHex("2327bff2316a2756eee6ae56c58e5cce0539e47d03ca22ed4bd1e9faf23694d1");
}

// A detached Ed25519 signature of data under the given 32-byte private key (the test key
// by default); empty on failure.
inline QByteArray kelvTestSign(const QByteArray &data, const QByteArray &privateKey = kelvTestPrivateKey())
{
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                     reinterpret_cast<const unsigned char *>(privateKey.constData()),
                                     size_t(privateKey.size())),
        EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t length = size_t(signature.size());
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1
        || EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                          reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()))
               != 1)
        return QByteArray();
    return signature.left(int(length));
}

// One file of an update manifest: its name, version and bytes (the manifest gives their
// size and SHA-256), marked as the installer unless told otherwise.
struct KelvTestManifestFile {
    QString name;
    QString version;
    QByteArray bytes;
    bool installer = true;
};

// The manifest the update check's answer carries, naming each file.
inline QByteArray kelvTestManifest(const QList<KelvTestManifestFile> &files)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest>\n";
    for (const KelvTestManifestFile &file : files) {
        xml += "  <file name=\"" + file.name.toUtf8() + "\" version=\"" + file.version.toUtf8() + "\" size=\""
               + QByteArray::number(file.bytes.size()) + "\" sha256=\""
               + QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256).toHex() + "\""
               + (file.installer ? " kind=\"installer\"" : "") + "/>\n";
    }
    return xml + "</manifest>\n";
}

// The answer's <manifest> element: the manifest's bytes and a signature of them (the
// test key's by default), both base64.
inline QByteArray kelvTestManifestElement(const QByteArray &manifest, QByteArray signature = QByteArray())
{
    if (signature.isNull())
        signature = kelvTestSign(manifest);
    return "<manifest signature=\"" + signature.toBase64() + "\">\n" + manifest.toBase64() + "\n</manifest>";
}

#endif // KELVTESTSIGNING_H
