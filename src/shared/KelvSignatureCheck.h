#ifndef KELVSIGNATURECHECK_H
#define KELVSIGNATURECHECK_H

#include <QByteArray>
#include <QString>

// Tells whether downloaded bytes come from the publisher: a detached Ed25519 signature
// (the 64 raw bytes served at the file's address followed by ".sig") checked against the
// publisher's public key, which is fixed when the program is built. Nothing downloaded
// is kept or run unless this says yes.
class KelvSignatureCheck
{
public:
    // The suffix of a signature's address after its file's address.
    static QString signatureSuffix() { return QStringLiteral(".sig"); }

    // Whether signature signs data under the built-in key.
    static bool verify(const QByteArray &data, const QByteArray &signature);
    // The same for a whole file; false when it cannot be read.
    static bool verifyFile(const QString &path, const QByteArray &signature);
    // Whether signature signs data under the given 32-byte public key.
    static bool verify(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

    // The built-in public key, 32 raw bytes.
    static QByteArray publicKey();
};

#endif // KELVSIGNATURECHECK_H
