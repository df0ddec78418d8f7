/*
 * Describes Sina Weibo to the shared KelvSNSWeiboTool and adds one step of its own: after an
 * upload is sent, it can follow an account for the user. The table from sinaService() and the
 * compose form go to the base class in the constructor. The follow request runs apart from the
 * upload, from afterUploadSent() through followKelvari() to on_followFinished().
 */
#include "KelvSNSSinaWeibo.h"

#include "KelvSNSQqWeibo.h"
#include "KelvSNSSinaWeiboWidget.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

// The account to follow is read once here, so a later change of the settings does not reach this
// tool. settings() can be used in the list because the base class is already built by then.
KelvSNSSinaWeibo::KelvSNSSinaWeibo(QObject *parent)
    : KelvSNSWeiboTool(parent, sinaService())
    , m_followUid(settings().followUid())
    , m_followScreenName(settings().followScreenName())
{
    setComposeForm(new KelvSNSSinaWeiboWidget(nullptr));
}

const KelvSNSService &KelvSNSSinaWeibo::sinaService()
{
    // Filled in the member order of KelvSNSService; an empty entry still holds its place.
    static const KelvSNSService service{
        QStringLiteral("773BA550-5811-4150-9386-60CA3C94F26P"),
        QStringLiteral("sina"),
        QStringLiteral("qq"),
        QStringLiteral("Sina"),
        QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "Login to Weibo"),
        QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "Share to sina Weibo"),
        QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "Published to sina weibo successfully, do you want to view it?"),
        QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "Publishing to sina Weibo ..."),
        QStringLiteral(":/Resources/sina_weibo_icon_16.png"),
        QStringLiteral("/oauth2/authorize"),
        {{"client_id", "{app_key}"}, {"response_type", "token"}, {"redirect_uri", "{redirect}"}},
        QStringLiteral("/oauth2/connect.html"),
        false,
        QString(),
        QStringLiteral("uid"),
        QString(),
        QStringLiteral("/2/users/show.json"),
        {{"access_token", "{access_token}"}, {"uid", "{user_id}"}},
        QByteArrayLiteral("screen_name"),
        QByteArrayLiteral("{\"error\":"),
        QStringLiteral("sinaWeiboUserInfo"),
        QStringLiteral("/2/statuses/upload.json"),
        {{"status", "{text}"}, {"access_token", "{access_token}"}, {"long", "0.0"}, {"lat", "0.0"}},
        true,
        QString(),
        2048,
    };
    return service;
}

KelvSNSWeiboTool *KelvSNSSinaWeibo::createOtherTool() const
{
    return new KelvSNSQqWeibo(nullptr);
}

void KelvSNSSinaWeibo::afterUploadSent()
{
    // A cross-post tool never follows.
    if (m_followOnPublish && !isChained())
        followKelvari();
}

// Sends the token and the account as a form body, and returns without waiting for the reply.
void KelvSNSSinaWeibo::followKelvari()
{
    // Each value is percent-encoded so that a character such as '&' or '=' cannot split it: "a&b"
    // goes out as "a%26b".
    const QByteArray body = "access_token=" + QUrl::toPercentEncoding(login().accessToken)
                            + "&uid=" + QUrl::toPercentEncoding(m_followUid)
                            + "&screen_name=" + QUrl::toPercentEncoding(m_followScreenName);
    QNetworkRequest request(QUrl(settings().apiBase() + QStringLiteral("/2/friendships/create.json")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    QNetworkReply *reply = network()->post(request, body);
    connect(reply, &QNetworkReply::finished, this, &KelvSNSSinaWeibo::on_followFinished);
}

void KelvSNSSinaWeibo::on_followFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Deletion waits for the event loop, since the reply is still emitting its signal and is read
    // below.
    reply->deleteLater();
    // Only a failure is reported.
    if (reply->error() != QNetworkReply::NoError)
        reportReplyError(reply);
}
