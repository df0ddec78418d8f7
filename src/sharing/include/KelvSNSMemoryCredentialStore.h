#ifndef KELVSNSMEMORYCREDENTIALSTORE_H
#define KELVSNSMEMORYCREDENTIALSTORE_H

#include "IKelvSNSCredentialStore.h"

#include <QMap>

// A credential store that lives in memory only, for tests; `available` false makes it
// behave like a store that cannot be reached.
class KELVSNS_EXPORT KelvSNSMemoryCredentialStore : public IKelvSNSCredentialStore
{
public:
    bool writeSecret(const QString &key, const QByteArray &secret) override;
    bool readSecret(const QString &key, QByteArray *secret) override;
    bool removeSecret(const QString &key) override;

    QMap<QString, QByteArray> secrets;
    bool available = true;
};

#endif // KELVSNSMEMORYCREDENTIALSTORE_H
