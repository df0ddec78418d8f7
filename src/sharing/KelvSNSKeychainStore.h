#ifndef KELVSNSKEYCHAINSTORE_H
#define KELVSNSKEYCHAINSTORE_H

#include "IKelvSNSCredentialStore.h"

namespace QKeychain {
class Job;
}

// The desktop's credential store (the secret service on a Linux desktop) through
// QtKeychain, under the service name "Kelvari". Never falls back to a plain-text file.
class KelvSNSKeychainStore : public IKelvSNSCredentialStore
{
public:
    bool writeSecret(const QString &key, const QByteArray &secret) override;
    bool readSecret(const QString &key, QByteArray *secret) override;
    bool removeSecret(const QString &key) override;

private:
    // Runs the job to its end; user input waits meanwhile.
    static bool runJob(QKeychain::Job &job, const QString &key);
};

#endif // KELVSNSKEYCHAINSTORE_H
