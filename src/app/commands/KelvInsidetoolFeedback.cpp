/*
 * Collects a text from a form and sends it as one GET request. active() stores the accepted text
 * in m_feedback, sendFeedback() builds the URL and starts the request, and the reply arrives later
 * in onHttpCallback(), which emits replyHandled on each path.
 */
#include "KelvInsidetoolFeedback.h"

#include "KelvFeedbackwidget.h"
#include "KelvMessageSink.h"
#include "KelvShellSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

QByteArray queryItem(const char *key, const QString &value)
{
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

KelvInsidetoolFeedback::KelvInsidetoolFeedback(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("1CB9CDE9-B411-468E-8FF7-EF5695D14A3F"), QStringLiteral("Feedback"),
                                  QStringLiteral("Feedback")})
    , m_http(new QNetworkAccessManager(this))
{
    connect(m_http, &QNetworkAccessManager::finished, this, &KelvInsidetoolFeedback::onHttpCallback);
}

// Defined here, where KelvFeedbackwidget is a complete type, as the unique_ptr member needs to
// delete it.
KelvInsidetoolFeedback::~KelvInsidetoolFeedback() = default;

void KelvInsidetoolFeedback::active(KelvContext *, IKelvUIManager *)
{
    // A fresh form each time, so the text box starts empty.
    m_form.reset();
    m_form = std::make_unique<KelvFeedbackwidget>(qobject_cast<QWidget *>(parent()));
    m_form->execDialog();
    if (!m_form->isAccepted())
        return;
    m_feedback = m_form->getText();
    sendFeedback();
}

// Each value is encoded on its own, so an ampersand in the text cannot split the query: a & b
// becomes feedback=%22a%20%26%20b%22. The host must bring its own scheme, since only path and
// query are added.
QUrl KelvInsidetoolFeedback::requestUrl(const QString &host, const QString &feedback)
{
    const QByteArray query = queryItem("name", QCoreApplication::applicationName()) + '&'
                             + queryItem("version", QCoreApplication::applicationVersion()) + '&'
                             + queryItem("lang", QLocale().name()) + '&'
                             + queryItem("feedback", QLatin1Char('"') + feedback + QLatin1Char('"'));
    return QUrl::fromEncoded(host.toUtf8() + "/feedback.php?" + query, QUrl::StrictMode);
}

void KelvInsidetoolFeedback::sendFeedback()
{
    const QUrl url = requestUrl(KelvShellSettings::feedbackHost(), m_feedback);
    // A URL that does not parse starts no request, so no replyHandled follows.
    if (url.isValid())
        m_http->get(QNetworkRequest(url));
}

void KelvInsidetoolFeedback::onHttpCallback(QNetworkReply *reply)
{
    // Deletion is deferred, so the body can still be read below, and requested first, so the early
    // return is covered too.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit replyHandled();
        return;
    }
    const QString body = QString::fromUtf8(reply->readAll());
    // A leading 0 wins over SUCCESS later in the body; a body with neither shows no message.
    if (body.startsWith(QLatin1Char('0')))
        KelvMessageSink::information(QString(), tr("Failed to connect to network, please check your network connection"));
    else if (body.contains(QLatin1String("SUCCESS")))
        KelvMessageSink::information(tr("Thank you"), tr("Your feedback has been submitted to our database. Thank you!"));
    emit replyHandled();
}
