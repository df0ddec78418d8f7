#ifndef KELVINSIDETOOLFEEDBACK_H
#define KELVINSIDETOOLFEEDBACK_H

#include "KelvInsideToolBase.h"

#include <QUrl>

#include <memory>

class KelvFeedbackwidget;
class QNetworkAccessManager;
class QNetworkReply;

// The built-in command "Feedback": asks for a message in a fresh form and sends it to the
// feedback server with one GET request, then thanks the user or reports a connection
// failure the server names. Network errors are not shown.
class KelvInsidetoolFeedback : public KelvInsideToolBase
{
    Q_OBJECT

public:
    explicit KelvInsidetoolFeedback(QObject *parent);
    ~KelvInsidetoolFeedback() override;

    using KelvInsideToolBase::active;
    void active(KelvContext *context, IKelvUIManager *ui) override;

    // Sends the stored feedback text.
    void sendFeedback();
    // The request for a text: the feedback server's "/feedback.php" with name, version,
    // lang and the quoted text, each value percent-encoded as UTF-8.
    static QUrl requestUrl(const QString &host, const QString &feedback);
    // The form of the last activation, or null.
    KelvFeedbackwidget *form() const { return m_form.get(); }

signals:
    // A reply was handled (or dropped on a network error).
    void replyHandled();

private slots:
    void onHttpCallback(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_http = nullptr; // a child
    QString m_feedback;
    std::unique_ptr<KelvFeedbackwidget> m_form;
};

#endif // KELVINSIDETOOLFEEDBACK_H
