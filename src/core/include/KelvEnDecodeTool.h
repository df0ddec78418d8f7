#ifndef KELVENDECODETOOL_H
#define KELVENDECODETOOL_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The block cipher of the enciphered resources (the ".glsl_" shader programs and the
// kernels of other libraries) and the getter of the key they are made with. The key
// is a build setting compiled in as the resource ":/Resources/kv.txt"; it hides the
// sources from casual reading and is no secret.
class KELVCORE_EXPORT KelvEnDecodeTool : public QObject
{
    Q_OBJECT

public:
    explicit KelvEnDecodeTool(QObject *parent = nullptr);

    // Deciphers `cipher` into `plain` (bytes taken as Latin-1 text). Returns 1, or 0
    // with an empty `plain` when the cipher text is not a whole number of 8-byte blocks.
    static int DES_Decrypt(QByteArray cipher, QString key, QString &plain);
    // Enciphers `plain`; the cipher bytes are handed back as Latin-1 text. Returns 1.
    static int DES_Encrypt(QByteArray plain, QString key, QString &cipher);
    // The whole key resource as text; false, leaving `key` untouched, without it.
    static bool KelvGetKV(QString &key);
};

#endif // KELVENDECODETOOL_H
