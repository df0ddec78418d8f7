/*
 * Turns QtKeychain's asynchronous jobs into calls that return a result. Each method makes its job
 * on the stack and gives it to runJob(), which waits in a local event loop until the job has
 * finished.
 */
#include "KelvSNSKeychainStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

const QString kKeychainService = QStringLiteral("Kelvari");

} // namespace

bool KelvSNSKeychainStore::runJob(QKeychain::Job &job, const QString &key)
{
    // The job lives on the caller's stack, so it must not delete itself; the caller also reads its
    // data and error afterwards.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    QEventLoop loop;
    // Needed because a quit() that comes before exec() is lost, and the loop would then wait
    // forever.
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&loop, &done] {
        done = true;
        loop.quit();
    });
    job.start();
    // A back end may finish inside start().
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

bool KelvSNSKeychainStore::writeSecret(const QString &key, const QByteArray &secret)
{
    QKeychain::WritePasswordJob job(kKeychainService);
    job.setBinaryData(secret);
    return runJob(job, key);
}

bool KelvSNSKeychainStore::readSecret(const QString &key, QByteArray *secret)
{
    QKeychain::ReadPasswordJob job(kKeychainService);
    if (!runJob(job, key))
        return false;
    *secret = job.binaryData();
    return true;
}

// An entry that was not there counts as removed.
bool KelvSNSKeychainStore::removeSecret(const QString &key)
{
    QKeychain::DeletePasswordJob job(kKeychainService);
    return runJob(job, key) || job.error() == QKeychain::EntryNotFound;
}
