/*
 * Hands out the credential store in use: the one given to setInstance(), or else the desktop's
 * keychain store.
 */
#include "IKelvSNSCredentialStore.h"

#include "KelvSNSKeychainStore.h"

namespace {

IKelvSNSCredentialStore *installedCredentialStore = nullptr;

} // namespace

IKelvSNSCredentialStore::~IKelvSNSCredentialStore() = default;

IKelvSNSCredentialStore *IKelvSNSCredentialStore::getInstance()
{
    static KelvSNSKeychainStore desktopStore;
    return installedCredentialStore ? installedCredentialStore : &desktopStore;
}

// Null brings the desktop store back; nothing here deletes an installed one.
void IKelvSNSCredentialStore::setInstance(IKelvSNSCredentialStore *store)
{
    installedCredentialStore = store;
}
