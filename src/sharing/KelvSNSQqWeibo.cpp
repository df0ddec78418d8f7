/*
 * Describes Tencent Weibo to the shared KelvSNSWeiboTool: the constructor passes it a table of
 * addresses, parameters and texts, and gives it the compose form. The code here sends no request
 * itself.
 */
#include "KelvSNSQqWeibo.h"

#include "KelvSNSQqWeiboWidget.h"
#include "KelvSNSSinaWeibo.h"

KelvSNSQqWeibo::KelvSNSQqWeibo(QObject *parent)
    : KelvSNSWeiboTool(parent, qqService())
{
    setComposeForm(new KelvSNSQqWeiboWidget(nullptr));
}

// Static, so that the constructor can pass the table to the base class before this object is
// built. The table is made on the first call and the reference stays valid until the program ends.
const KelvSNSService &KelvSNSQqWeibo::qqService()
{
    // The values are matched to KelvSNSService's members by position alone, so an entry added or
    // moved here must follow the order of that type. QT_TRANSLATE_NOOP only marks a text for
    // translation; it is still the English one here.
    static const KelvSNSService service{
        QStringLiteral("773BA550-5811-4150-9386-61XA3C94F26Q"),
        QStringLiteral("qq"),
        QStringLiteral("sina"),
        QStringLiteral("QQ"),
        QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "Login to Tencent Weibo"),
        QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "Share to Tencent Weibo"),
        QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "Published to qq weibo successfully, do you want to view it?"),
        QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "Publishing to qq Weibo ..."),
        QStringLiteral(":/Resources/qq_weibo_icon_16.png"),
        QStringLiteral("/cgi-bin/oauth2/authorize"),
        {{"client_id", "{app_key}"}, {"response_type", "token"}, {"wap", "2"}, {"redirect_uri", "{redirect}"}},
        QString(),
        true,
        QStringLiteral("/"),
        QStringLiteral("openid"),
        QStringLiteral("openkey"),
        QStringLiteral("/api/user/info"),
        {{"format", "json"},
         {"oauth_consumer_key", "{app_key}"},
         {"access_token", "{access_token}"},
         {"openid", "{user_id}"},
         {"clientip", ""},
         {"oauth_version", "2.a"},
         {"scope", "all"}},
        QByteArrayLiteral("nick"),
        QByteArrayLiteral("{\"data\":null"),
        QStringLiteral("qqWeiboUserInfo"),
        QStringLiteral("/api/t/add_pic"),
        {{"access_token", "{access_token}"},
         {"oauth_consumer_key", "{app_key}"},
         {"oauth_version", "2.a"},
         {"openid", "{user_id}"},
         {"scope", "all"},
         {"format", "json"},
         {"content", "{text}"},
         {"clientip", ""},
         {"jing", ""},
         {"wei", ""}},
        false,
        QStringLiteral("pic"),
        2000,
    };
    return service;
}

// The tool is made without a parent, so nothing deletes it until the caller does or gives it one.
KelvSNSWeiboTool *KelvSNSQqWeibo::createOtherTool() const
{
    return new KelvSNSSinaWeibo(nullptr);
}
