/*
 * Keeps secrets in a map in memory, and fails every call while `available` is false, as a store
 * that cannot be reached would.
 */
#include "KelvSNSMemoryCredentialStore.h"

bool KelvSNSMemoryCredentialStore::writeSecret(const QString &key, const QByteArray &secret)
{
    if (!available)
        return false;
    secrets.insert(key, secret);
    return true;
}

bool KelvSNSMemoryCredentialStore::readSecret(const QString &key, QByteArray *secret)
{
    if (!available || !secrets.contains(key))
        return false;
    *secret = secrets.value(key);
    return true;
}

// Succeeds for an unknown key too.
bool KelvSNSMemoryCredentialStore::removeSecret(const QString &key)
{
    if (!available)
        return false;
    secrets.remove(key);
    return true;
}
