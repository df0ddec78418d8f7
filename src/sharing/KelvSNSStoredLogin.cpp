/*
 * Keeps one login across runs, split in two: the user id goes to the native settings and the
 * tokens to the credential store, both under m_key. save() writes the secrets first, so that a
 * user id is recorded only once they are stored. load() joins the halves again, and also accepts
 * an older plain form that holds everything in the settings value, which it moves to the split
 * form. The open key takes part only when m_withOpenKey is set.
 */
#include "KelvSNSStoredLogin.h"

#include "IKelvSNSCredentialStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStringList>

namespace {

const QString kPlainSeparator = QStringLiteral("||");
// Where the lower-case letters a..z go in the plain form; a permutation of the alphabet.
const char kLetterSubstitution[] = "qwertyuiopasdfghjklzxcvbnm";
const QString kTokenMember = QStringLiteral("access_token");
const QString kOpenKeyMember = QStringLiteral("openkey");

QSettings nativeLoginSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norvast"),
                     QStringLiteral("Kelvari"));
}

// Maps letters through `table` (26 lower-case letters), keeping their case.
QString substituteLetters(const QString &text, const char *table)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(table[u - u'a']);
        else if (u >= u'A' && u <= u'Z')
            c = QChar(table[u - u'A']).toUpper();
    }
    return result;
}

// Built on the first call by turning the table round: 'a' goes to 'q', so the entry for 'q'
// becomes 'a'. The first entry serves as the mark that the table is filled; it ends up as 'k',
// never zero.
const char *inverseSubstitution()
{
    static char inverse[27] = {};
    if (!inverse[0]) {
        for (int i = 0; i < 26; ++i)
            inverse[kLetterSubstitution[i] - 'a'] = char('a' + i);
    }
    return inverse;
}

} // namespace

KelvSNSStoredLogin::KelvSNSStoredLogin(const QString &key, bool withOpenKey)
    : m_key(key)
    , m_withOpenKey(withOpenKey)
{
}

// False means that the login was not kept and that load() will find none.
bool KelvSNSStoredLogin::save(const KelvSNSLogin &login) const
{
    if (!IKelvSNSCredentialStore::getInstance()->writeSecret(m_key, secretsOf(login))) {
        // Without the credential store no login is kept, nor an older one's user id.
        writeValue(QString());
        return false;
    }
    writeValue(login.userId);
    return true;
}

// The separator tells the two forms apart: "42||bnm" is a plain login, "42" a user id whose
// secrets are in the credential store. On failure *login is left unchanged.
bool KelvSNSStoredLogin::load(KelvSNSLogin *login) const
{
    const QString value = nativeLoginSettings().value(m_key).toString();
    if (value.isEmpty())
        return false;
    if (value.contains(kPlainSeparator)) {
        if (!decodeUserInfo(value, login)) {
            // Of no use, yet it may hold a token in the clear: it goes.
            nativeLoginSettings().remove(m_key);
            return false;
        }
        // Move it: save() replaces the plain value by the user id, or by nothing when the
        // secrets cannot be kept safely; the login still serves this run.
        save(*login);
        return true;
    }
    KelvSNSLogin stored;
    stored.userId = value;
    QByteArray secrets;
    if (!IKelvSNSCredentialStore::getInstance()->readSecret(m_key, &secrets) || !readSecrets(secrets, &stored)
        || !isComplete(stored))
        return false;
    *login = stored;
    return true;
}

// The user id is cleared first: without it load() finds no login, even if removing the secret
// fails.
void KelvSNSStoredLogin::forget() const
{
    writeValue(QString());
    IKelvSNSCredentialStore::getInstance()->removeSecret(m_key);
}

// Joins the parts in the order that decodeUserInfo() expects: user id 42, open key "abc" and token
// "xyz" give "42||qwe||bnm", or "42||bnm" without the open key.
QString KelvSNSStoredLogin::encodeUserInfo(const KelvSNSLogin &login) const
{
    QStringList parts{login.userId};
    if (m_withOpenKey)
        parts << encodeStr(login.openKey);
    parts << encodeStr(login.accessToken);
    return parts.join(kPlainSeparator);
}

bool KelvSNSStoredLogin::decodeUserInfo(const QString &value, KelvSNSLogin *login) const
{
    // Empty parts are kept so that the others hold their positions; an empty one is then refused
    // by isComplete().
    const QStringList parts = value.split(kPlainSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    const int needed = m_withOpenKey ? 3 : 2;
    if (parts.size() < needed)
        return false;
    KelvSNSLogin decoded;
    decoded.userId = parts[0];
    if (m_withOpenKey)
        decoded.openKey = decodeStr(parts[1]);
    // The token is the last needed part, at index 2 with an open key and 1 without. Parts after it
    // are ignored.
    decoded.accessToken = decodeStr(parts[needed - 1]);
    if (!isComplete(decoded))
        return false;
    *login = decoded;
    return true;
}

QString KelvSNSStoredLogin::encodeStr(const QString &text)
{
    return substituteLetters(text, kLetterSubstitution);
}

QString KelvSNSStoredLogin::decodeStr(const QString &text)
{
    return substituteLetters(text, inverseSubstitution());
}

void KelvSNSStoredLogin::writeValue(const QString &value) const
{
    QSettings settings = nativeLoginSettings();
    settings.setValue(m_key, value);
}

QByteArray KelvSNSStoredLogin::secretsOf(const KelvSNSLogin &login) const
{
    QJsonObject secrets{{kTokenMember, login.accessToken}};
    if (m_withOpenKey)
        secrets.insert(kOpenKeyMember, login.openKey);
    return QJsonDocument(secrets).toJson(QJsonDocument::Compact);
}

// A missing member, or one that is not a string, gives an empty text and still returns true, so
// load() has to check isComplete() afterwards.
bool KelvSNSStoredLogin::readSecrets(const QByteArray &secrets, KelvSNSLogin *login) const
{
    const QJsonDocument document = QJsonDocument::fromJson(secrets);
    if (!document.isObject())
        return false;
    login->accessToken = document.object().value(kTokenMember).toString();
    if (m_withOpenKey)
        login->openKey = document.object().value(kOpenKeyMember).toString();
    return true;
}

bool KelvSNSStoredLogin::isComplete(const KelvSNSLogin &login) const
{
    return !login.userId.isEmpty() && !login.accessToken.isEmpty() && (!m_withOpenKey || !login.openKey.isEmpty());
}
