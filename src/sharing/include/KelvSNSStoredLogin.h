#ifndef KELVSNSSTOREDLOGIN_H
#define KELVSNSSTOREDLOGIN_H

#include "KelvSNSGlobal.h"
#include "KelvSNSLogin.h"

#include <QString>

// The login of one service kept between runs: the user id as the value of `key` in
// the native per-user settings of "Norvast"/"Kelvari", the secrets (access token, and
// for QQ the open key) in the credential store under the same key.
//
// Older versions kept everything in the settings value, joined by "||" with the
// secrets letter-substituted; such an entry is still read once and moved to the
// credential store, and is never written again. One that cannot be read is removed.
class KELVSNS_EXPORT KelvSNSStoredLogin
{
public:
    // `withOpenKey`: the service's login has an open key (QQ).
    KelvSNSStoredLogin(const QString &key, bool withOpenKey);

    // Keeps the login; false when the credential store did not take the secrets, and
    // then no login is kept at all.
    bool save(const KelvSNSLogin &login) const;
    // Reads the kept login; true when the user id and every secret are non-empty.
    bool load(KelvSNSLogin *login) const;
    // Empties the settings value (the key stays) and removes the secrets.
    void forget() const;

    // The older plain form: user id, "||", [substituted open key, "||",] substituted token.
    QString encodeUserInfo(const KelvSNSLogin &login) const;
    // True when the value holds every field of the service non-empty; extra parts are ignored.
    bool decodeUserInfo(const QString &value, KelvSNSLogin *login) const;
    // The letter substitution of the plain form and its inverse; other characters
    // (digits, punctuation) pass unchanged and letters keep their case.
    static QString encodeStr(const QString &text);
    static QString decodeStr(const QString &text);

private:
    void writeValue(const QString &value) const;
    QByteArray secretsOf(const KelvSNSLogin &login) const;
    bool readSecrets(const QByteArray &secrets, KelvSNSLogin *login) const;
    bool isComplete(const KelvSNSLogin &login) const;

    QString m_key;
    bool m_withOpenKey;
};

#endif // KELVSNSSTOREDLOGIN_H
