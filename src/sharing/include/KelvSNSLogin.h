#ifndef KELVSNSLOGIN_H
#define KELVSNSLOGIN_H

#include <QString>

// The login fields of one microblog account: the user id (Sina's uid, QQ's open id),
// QQ's open key and the OAuth access token. Only the user id is not secret.
struct KelvSNSLogin {
    QString userId;
    QString openKey;
    QString accessToken;
};

#endif // KELVSNSLOGIN_H
