#ifndef KELVSNSSERVICE_H
#define KELVSNSSERVICE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// What tells one microblog service from the other; the sharing flow itself is the same.
// In the query and form lists a value "{app_key}", "{redirect}", "{access_token}",
// "{user_id}" or "{text}" stands for that value of the moment.
struct KelvSNSService {
    using Items = QList<QPair<QString, QString>>;

    QString guid;
    // The word of this service and of the other one in the compose form's wait list.
    QString word;
    QString otherWord;
    // Prefix of the service's keys in the settings ("Sina", "QQ").
    QString settingsName;
    // Window titles (translated in the context "KelvSNSWeiboTool") and the service icon.
    const char *loginTitle;
    const char *composeTitle;
    const char *publishedQuestion;
    const char *publishingText;
    QString icon;

    QString authorizePath;
    Items authorizeQuery;
    // Sina redirects to the API base followed by this path; QQ to its redirect setting.
    QString redirectPath;
    bool redirectIsSetting;
    // What the landing prefix adds to the redirect address.
    QString landingSuffix;
    // Redirect items that carry the user id and (QQ) the open key.
    QString userIdItem;
    QString openKeyItem;

    QString userInfoPath;
    Items userInfoQuery;
    QByteArray userNameMember;
    // A user-information reply that begins so says that the login has expired.
    QByteArray expiredPrefix;

    // Key of the stored login in the settings and the credential store.
    QString storeKey;

    QString uploadPath;
    Items uploadForm;
    // Sina sends the text percent-encoded, QQ as raw UTF-8.
    bool percentEncodeText;
    QString pictureFileName;
    int widthLimit;
};

#endif // KELVSNSSERVICE_H
