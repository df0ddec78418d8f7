#ifndef IKELVSNSCREDENTIALSTORE_H
#define IKELVSNSCREDENTIALSTORE_H

#include "KelvSNSGlobal.h"

#include <QByteArray>
#include <QString>

// Where the sharing tools keep their secrets (access tokens, open keys): a per-user
// credential store with one secret per key. Every operation answers at once and says
// whether it succeeded; a store that cannot be reached fails every operation, and then
// no login is kept.
class KELVSNS_EXPORT IKelvSNSCredentialStore
{
public:
    virtual ~IKelvSNSCredentialStore();

    // Replaces the secret under the key.
    virtual bool writeSecret(const QString &key, const QByteArray &secret) = 0;
    // False when there is no secret under the key or the store cannot be reached.
    virtual bool readSecret(const QString &key, QByteArray *secret) = 0;
    // True also when there was nothing to remove.
    virtual bool removeSecret(const QString &key) = 0;

    // The store in use: the desktop's credential store unless another was installed.
    static IKelvSNSCredentialStore *getInstance();
    // Installs a store the caller keeps alive (tests use an in-memory one); null
    // restores the desktop's store.
    static void setInstance(IKelvSNSCredentialStore *store);
};

#endif // IKELVSNSCREDENTIALSTORE_H
