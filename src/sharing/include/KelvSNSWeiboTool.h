#ifndef KELVSNSWEIBOTOOL_H
#define KELVSNSWEIBOTOOL_H

#include "IKelvInsideTool.h"
#include "KelvDialog.h"
#include "KelvSNSGlobal.h"
#include "KelvSNSLogin.h"
#include "KelvSNSService.h"
#include "KelvSNSSettings.h"
#include "KelvSNSStoredLogin.h"

#include <QImage>
#include <QNetworkReply>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

class KelvSNSWeiboWidget;
class QNetworkAccessManager;
class QProgressBar;
class QUrlQuery;

// The sharing flow both microblog tools follow; the service's differences are data.
// Activation renders the document and then shows the compose form at once (after a
// confirmed login), checks a stored login with a user-information request, or opens
// the service's web login. The web login's redirect carries the token; it is stored,
// then checked (or, for a cross-post that waited for it, the upload goes at once).
//
// Tokens and open keys are never logged, shown or written to the settings.
class KELVSNS_EXPORT KelvSNSWeiboTool : public IKelvInsideTool
{
    Q_OBJECT

public:
    ~KelvSNSWeiboTool() override;

    using IKelvInsideTool::active;
    void active(KelvContext *context, IKelvUIManager *manager) override;
    void disActive() override;
    void init() override;
    void release() override;

    // Opens a new web login window (a window of an earlier login goes). A program running
    // as root makes no web view: it says that signing in needs a normal user account.
    void userLogin();
    // Publishes the text and picture without the compose form: at once with the stored
    // login, else after a web login.
    void uploadToWeibo(const QString &text, QImage *picture);
    void setBlogText(const QString &text);
    // Asks for a cross-post to the service of the word ("sina", "qq") after the upload.
    void addPubWaitList(const QString &word);
    // Sends the upload of the compose form's text and picture.
    void apply();
    // Forgets the login held in memory (also that it was confirmed); the stored one stays.
    void clearAccessToken();
    void clear();

    const KelvSNSService &service() const { return m_service; }
    bool isSignedIn() const { return m_signedIn; }
    // The signed-in user's name as the service gave it (Sina's screen name, QQ's nick).
    QString userName() const { return m_userName; }
    QString userId() const { return m_login.userId; }
    // The window of the current web login; null before the first one.
    QWidget *loginView() const;
    KelvSNSWeiboWidget *composeForm() const { return m_composeForm; }
    KelvDialog *composeDialog() const { return m_composeDialog; }
    // The window that shows the upload's progress, and its bar.
    QWidget *progressWindow() const { return m_progressWindow.get(); }
    QProgressBar *progressBar() const { return m_progressBar; }
    // The picture to publish.
    const QImage &picture() const { return m_picture; }
    // The address the web login opens.
    QUrl authorizeUrl() const;
    // Where the service sends the browser back after the login.
    QString redirectAddress() const;

protected:
    KelvSNSWeiboTool(QObject *parent, const KelvSNSService &service);
    // Frames the service's compose form in the tool's dialog; the tool owns both.
    void setComposeForm(KelvSNSWeiboWidget *form);

    // The whole document as a picture of the tool's own; null without one.
    virtual QImage renderPicture(KelvContext *context);
    // A new tool of the other service, for one cross-post.
    virtual KelvSNSWeiboTool *createOtherTool() const = 0;
    // Run right after an upload was sent (Sina's follow request).
    virtual void afterUploadSent();
    // Reports a failed request the way a failed upload is reported.
    void reportReplyError(QNetworkReply *reply);

    bool isChained() const { return m_chained; }
    QNetworkAccessManager *network();
    const KelvSNSSettings &settings() const { return m_settings; }
    const KelvSNSLogin &login() const { return m_login; }

private slots:
    void analyzeUrl(const QUrl &url);
    void on_reqUserInfoFinished(QNetworkReply *reply);
    void slotError(QNetworkReply::NetworkError code);
    void on_uploadProgress(qint64 sent, qint64 total);
    void on_uploadFinished();

private:
    void connectWeibo();
    void requestUserInfo();
    bool analyzeJson(const QByteArray &reply, const QByteArray &member);
    void showUploadForm();
    // Sends the upload with the login fields held in memory.
    void weiboUpload(const QString &text, const QImage &picture);
    void crossPost();
    bool getAccessToken();
    bool saveAccessToken();
    void deleteAccessToken();
    // The list's values with the "{...}" stand-ins filled in.
    QUrlQuery fillQuery(const KelvSNSService::Items &items) const;
    QString fillValue(const QString &value) const;
    void installTranslator();
    void buildProgressWindow();

    const KelvSNSService m_service;
    const KelvSNSSettings m_settings;
    const KelvSNSStoredLogin m_storedLogin;
    bool m_signedIn = false;
    bool m_uploadPending = false;
    bool m_chained = false;
    KelvSNSLogin m_login;
    QString m_userName;
    QString m_blogText;
    QImage m_picture;
    QStringList m_publishWaitList;
    QPointer<QWidget> m_loginView;
    QNetworkAccessManager *m_network = nullptr;
    std::unique_ptr<QWidget> m_progressWindow;
    QProgressBar *m_progressBar = nullptr; // belongs to the progress window
    KelvSNSWeiboWidget *m_composeForm = nullptr; // belongs to the dialog
    QPointer<KelvDialog> m_composeDialog;
};

#endif // KELVSNSWEIBOTOOL_H
