#ifndef KELVSNSSETTINGS_H
#define KELVSNSSETTINGS_H

#include "KelvSNSGlobal.h"

#include <QString>

// The sharing library's addresses and keys: group [Sharing] of ./settings/config.ini
// (relative to the current folder), every key prefixed with the service's settings
// name ("Sina_Api_Base", "QQ_Redirect", ...). The address defaults name hosts that
// cannot exist, so nothing is sent anywhere until a service is configured; every
// request takes its scheme from the address it is built on.
class KELVSNS_EXPORT KelvSNSSettings
{
public:
    explicit KelvSNSSettings(const QString &service);

    // Scheme, host and port of the authorize, user-information, upload and follow requests.
    QString apiBase() const;
    // The page opened after a successful publish.
    QString webPage() const;
    // The OAuth redirect address of QQ (no trailing "/").
    QString redirect() const;
    // The OAuth client id.
    QString appKey() const;
    // The account the Sina tool offers to follow.
    QString followUid() const;
    QString followScreenName() const;

private:
    QString read(const char *key, const QString &fallback) const;

    QString m_service;
};

#endif // KELVSNSSETTINGS_H
