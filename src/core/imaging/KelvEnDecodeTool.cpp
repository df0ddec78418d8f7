/*
 * Wraps KelvDesCipher for callers that hold Qt strings and byte arrays, and reads the key text
 * from a resource. Results become text as Latin-1, one character per byte, so a byte survives as
 * the character of the same number, 0xE9 as U+00E9.
 */
#include "KelvEnDecodeTool.h"

#include "KelvDesCipher.h"

#include <QFile>

namespace {

std::string bytes(const QByteArray &array)
{
    return std::string(array.constData(), size_t(array.size()));
}

QString latin1Text(const std::string &text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

KelvEnDecodeTool::KelvEnDecodeTool(QObject *parent)
    : QObject(parent)
{
}

int KelvEnDecodeTool::DES_Decrypt(QByteArray cipher, QString key, QString &plain)
{
    std::string result;
    // A cipher text of 12 bytes, say, is not whole 8-byte blocks; decryption then fails, and plain
    // is emptied rather than left with its old text.
    if (!KelvDesCipher::decrypt(bytes(cipher), bytes(key.toLatin1()), result)) {
        plain.clear();
        return 0;
    }
    plain = latin1Text(result);
    return 1;
}

int KelvEnDecodeTool::DES_Encrypt(QByteArray plain, QString key, QString &cipher)
{
    cipher = latin1Text(KelvDesCipher::encrypt(bytes(plain), bytes(key.toLatin1())));
    return 1;
}

bool KelvEnDecodeTool::KelvGetKV(QString &key)
{
    QFile file(QStringLiteral(":/Resources/kv.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    key = QString::fromLatin1(file.readAll());
    return true;
}
