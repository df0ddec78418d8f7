/*
 * Shares a rendered picture to the microblog service described by a KelvSNSService, from sign-in
 * to upload. active() renders into m_picture, then connectWeibo() goes to the compose form, to a
 * check of the stored login or to the login page. Address changes of the login page reach
 * analyzeUrl(), which fills m_login; the user-information reply supplies the name and opens the
 * form, whose Publish button ends in apply() and weiboUpload(). Replies arrive asynchronously, so
 * m_login, m_picture and m_blogText carry the state between the steps. A finished upload can pass
 * the same text and picture to the other service's tool.
 */
#include "KelvSNSWeiboTool.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvDialog.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageSink.h"
#include "KelvSNSUploadBody.h"
#include "KelvSNSWeiboWidget.h"
#include "KelvToolPlugin.h"
#include "KelvWebViewPolicy.h"

#include <QCoreApplication>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QSettings>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <memory>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below; otherwise the lookup misses and the
// untranslated source text is shown.
const char kWeiboToolContext[] = "KelvSNSWeiboTool";

QString weiboToolText(const char *text)
{
    return QCoreApplication::translate(kWeiboToolContext, text);
}

// The first string member of that name, looked for in the object and then, depth
// first, in the objects and arrays it holds.
QString findStringMember(const QJsonValue &value, const QString &member)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        const QJsonValue own = object.value(member);
        // An own string member ends the search of this object even when it is empty; one level up,
        // an empty result counts as not found and the next child is tried. Looking for "nick",
        // {"data":{"nick":"Ann"}} gives Ann through the child "data".
        if (own.isString())
            return own.toString();
        for (const QJsonValue &child : object) {
            const QString found = findStringMember(child, member);
            if (!found.isEmpty())
                return found;
        }
    } else if (value.isArray()) {
        for (const QJsonValue &child : value.toArray()) {
            const QString found = findStringMember(child, member);
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

} // namespace

KelvSNSWeiboTool::KelvSNSWeiboTool(QObject *parent, const KelvSNSService &service)
    : IKelvInsideTool(parent)
    , m_service(service)
    , m_settings(service.settingsName)
    , m_storedLogin(service.storeKey, !service.openKeyItem.isEmpty())
{
    m_name = QStringLiteral("SNSBlog");
    m_toolType = QStringLiteral("inside");
    m_GUID = service.guid;
    m_info = QStringLiteral("SNSBlog");
    m_version = QStringLiteral("1.0");
    // Comes before buildProgressWindow(), which translates its title and label once, while
    // building them.
    installTranslator();
    buildProgressWindow();
}

// The window has no parent, so the unique_ptr is its owner; the label and the bar are its children
// and go with it.
void KelvSNSWeiboTool::buildProgressWindow()
{
    m_progressWindow = std::make_unique<QWidget>();
    m_progressWindow->setWindowIcon(QIcon(m_service.icon));
    m_progressWindow->setWindowTitle(weiboToolText(m_service.composeTitle));
    auto *layout = new QVBoxLayout(m_progressWindow.get());
    layout->addWidget(new QLabel(weiboToolText(m_service.publishingText), m_progressWindow.get()));
    m_progressBar = new QProgressBar(m_progressWindow.get());
    m_progressBar->setRange(0, 100);
    layout->addWidget(m_progressBar);
    m_progressWindow->hide();
}

// Has to run before a login is confirmed, because showUploadForm() uses the form and the dialog
// without a check. A tool that just uploads through uploadToWeibo() does not touch either.
void KelvSNSWeiboTool::setComposeForm(KelvSNSWeiboWidget *form)
{
    m_composeForm = form;
    m_composeForm->setWindowIcon(QIcon(m_service.icon));
    m_composeForm->setWindowTitle(weiboToolText(m_service.composeTitle));
    m_composeForm->setWeibo(this);
    m_composeDialog = new KelvDialog(m_composeForm, KelvTitleWidget::TitleButtonClose, false,
                                     KelvGlobalSettings::getInstance()->getUI(), false);
    m_composeDialog->setWindowTitle(weiboToolText(m_service.composeTitle));
    m_composeDialog->setWindowIcon(QIcon(m_service.icon));
    m_composeDialog->hide();
}

KelvSNSWeiboTool::~KelvSNSWeiboTool()
{
    // The login window is created without a parent, so it has to be deleted by hand.
    delete m_composeDialog;
    delete m_loginView;
}

void KelvSNSWeiboTool::installTranslator()
{
    const QSettings config(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
    kelvInstallTranslator(QStringLiteral("KelvSNS"), config.value(QStringLiteral("language")).toString());
}

// A null picture ends the action before the login or the earlier m_picture is touched.
void KelvSNSWeiboTool::active(KelvContext *context, IKelvUIManager *)
{
    const QImage picture = renderPicture(context);
    if (picture.isNull())
        return;
    m_picture = picture;
    connectWeibo();
}

// Gives a null image when there is no context, no canvas or no rendering; active() takes that as
// nothing to share. The rendered image is owned here and deleted on return.
QImage KelvSNSWeiboTool::renderPicture(KelvContext *context)
{
    if (!context || !context->getCanvas())
        return QImage();
    const std::unique_ptr<QImage> rendered(context->getCanvas()->renderToImage(context));
    // A copy of the pixels: the form stays open while the document changes or closes.
    return rendered ? rendered->copy() : QImage();
}

void KelvSNSWeiboTool::disActive()
{
}

void KelvSNSWeiboTool::init()
{
}

void KelvSNSWeiboTool::release()
{
}

// A login confirmed earlier in this tool goes straight to the form. Otherwise getAccessToken()
// does more than test: it loads the stored login into m_login, from which requestUserInfo() fills
// its query.
void KelvSNSWeiboTool::connectWeibo()
{
    if (m_signedIn)
        showUploadForm();
    else if (getAccessToken())
        requestUserInfo();
    else
        userLogin();
}

// Used both for the address sent with the authorisation request and for recognising the landing in
// analyzeUrl(); the two have to agree or the login is not noticed.
QString KelvSNSWeiboTool::redirectAddress() const
{
    return m_service.redirectIsSetting ? m_settings.redirect() : m_settings.apiBase() + m_service.redirectPath;
}

// Compares the whole value, so a placeholder inside a longer text stays as it is. "{text}" is not
// known here; weiboUpload() replaces it.
QString KelvSNSWeiboTool::fillValue(const QString &value) const
{
    if (value == QLatin1String("{app_key}"))
        return m_settings.appKey();
    if (value == QLatin1String("{redirect}"))
        return redirectAddress();
    if (value == QLatin1String("{access_token}"))
        return m_login.accessToken;
    if (value == QLatin1String("{user_id}"))
        return m_login.userId;
    return value;
}

// Values are percent-encoded first because QUrlQuery leaves a "+" alone, which servers commonly
// read as a space, and takes "%" as the start of an escape. A token "a+b" goes out as "a%2Bb".
QUrlQuery KelvSNSWeiboTool::fillQuery(const KelvSNSService::Items &items) const
{
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(fillValue(item.second))));
    return query;
}

QUrl KelvSNSWeiboTool::authorizeUrl() const
{
    QUrl url(m_settings.apiBase() + m_service.authorizePath);
    url.setQuery(fillQuery(m_service.authorizeQuery));
    return url;
}

QWidget *KelvSNSWeiboTool::loginView() const
{
    return m_loginView;
}

// Returns at once; the outcome arrives through analyzeUrl(). When web views are not allowed, no
// window opens and m_login stays as it was.
void KelvSNSWeiboTool::userLogin()
{
    // The window of an earlier login is of no further use.
    if (m_loginView)
        m_loginView->deleteLater();
    if (!KelvWebViewPolicy::webViewsAllowed()) {
        KelvMessageSink::information(
            weiboToolText(m_service.loginTitle),
            weiboToolText(QT_TRANSLATE_NOOP("KelvSNSWeiboTool",
                                            "Signing in shows the service's web page, which Kelvari does not show "
                                            "while it runs as root. Please start Kelvari from a normal user account "
                                            "to sign in.")));
        return;
    }
    auto *view = new QWebEngineView;
    view->setWindowIcon(QIcon(m_service.icon));
    view->setWindowTitle(weiboToolText(m_service.loginTitle));
    view->resize(640, 480);
    // Connected before load(), so that no address change is missed.
    connect(view, &QWebEngineView::urlChanged, this, &KelvSNSWeiboTool::analyzeUrl);
    m_loginView = view;
    view->load(authorizeUrl());
    view->show();
}

// Sees each address the login window moves to and ignores those that do not go on past the landing
// address. Both sides are compared fully encoded, so the same address has the same spelling.
void KelvSNSWeiboTool::analyzeUrl(const QUrl &url)
{
    const QString text = url.toString(QUrl::FullyEncoded);
    const QString landing = QUrl(redirectAddress()).toString(QUrl::FullyEncoded) + m_service.landingSuffix;
    if (!text.startsWith(landing, Qt::CaseSensitive) || text.size() <= landing.size())
        return;
    // The fragment after the landing address carries the items: read it as a query.
    QString asQuery = text;
    // The size check above guarantees that this character exists. With a landing of 30 characters,
    // index 30 is the first one after it: "#access_token=abc" becomes "?access_token=abc".
    asQuery[landing.size()] = QLatin1Char('?');
    const QUrlQuery items{QUrl(asQuery)};
    // Collected apart from m_login, so that a refused authorisation does not wipe the login in
    // use.
    KelvSNSLogin arrived;
    arrived.accessToken = items.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    arrived.userId = items.queryItemValue(m_service.userIdItem, QUrl::FullyDecoded);
    if (!m_service.openKeyItem.isEmpty())
        arrived.openKey = items.queryItemValue(m_service.openKeyItem, QUrl::FullyDecoded);
    // No token (a refused authorisation): the window stays for another try.
    if (arrived.accessToken.isEmpty())
        return;
    m_login = arrived;
    // The result is not needed to go on: the requests below read m_login, not the store.
    saveAccessToken();
    // This login is done: later address changes of its window are no news.
    if (QObject *view = sender())
        disconnect(view, nullptr, this, nullptr);
    if (m_loginView)
        m_loginView->hide();
    // An upload that was waiting for this login is sent directly, without the user-information
    // check or the form.
    if (m_uploadPending)
        weiboUpload(m_blogText, m_picture);
    else
        requestUserInfo();
}

// Created at first use and parented to the tool, so it is destroyed with it.
QNetworkAccessManager *KelvSNSWeiboTool::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

// m_login must be filled first, since the query takes its token and user id from there.
void KelvSNSWeiboTool::requestUserInfo()
{
    QUrl url(m_settings.apiBase() + m_service.userInfoPath);
    url.setQuery(fillQuery(m_service.userInfoQuery));
    QNetworkReply *reply = network()->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { on_reqUserInfoFinished(reply); });
}

void KelvSNSWeiboTool::on_reqUserInfoFinished(QNetworkReply *reply)
{
    // Deferred, because this runs inside the reply's own finished signal.
    reply->deleteLater();
    // No answer at all (refused, unreachable, timed out): the stored login may be good.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        KelvMessageSink::warning(weiboToolText(m_service.loginTitle),
                                 weiboToolText(QT_TRANSLATE_NOOP("KelvSNSWeiboTool",
                                                               "The server could not be reached to check your "
                                                               "login. Please try again later.")));
        return;
    }
    const QByteArray body = reply->readAll();
    // The HTTP status is not looked at beyond its presence: an error answer with a body is judged
    // by its content and, lacking a user name, leads to a new login.
    if (analyzeJson(body, m_service.userNameMember)) {
        m_signedIn = true;
        showUploadForm();
        return;
    }
    // Only a login the server calls expired is forgotten; any other unusable answer
    // leaves it stored until a new login replaces it.
    clearAccessToken();
    if (body.startsWith(m_service.expiredPrefix))
        deleteAccessToken();
    userLogin();
}

// True once a non-empty name was found, and m_userName changes just then. A body that is not JSON,
// or whose top level is an array, yields an empty object and so no name.
bool KelvSNSWeiboTool::analyzeJson(const QByteArray &reply, const QByteArray &member)
{
    if (reply.startsWith(m_service.expiredPrefix))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    const QString name = findStringMember(document.object(), QString::fromUtf8(member));
    if (name.isEmpty())
        return false;
    m_userName = name;
    return true;
}

// Expects m_userName and m_picture to be set. The form's hideForm() hides the form as well as its
// window, so both are shown again here.
void KelvSNSWeiboTool::showUploadForm()
{
    m_composeForm->setUserName(m_userName);
    m_composeForm->setPicture(m_picture);
    m_composeForm->show();
    m_composeDialog->show(true);
}

// Uploads without the compose form, as crossPost() needs. A stored login is used unchecked and the
// upload starts at once; without one, text and picture wait in the members until analyzeUrl()
// receives a login.
void KelvSNSWeiboTool::uploadToWeibo(const QString &text, QImage *picture)
{
    if (getAccessToken()) {
        weiboUpload(text, picture ? *picture : QImage());
        return;
    }
    m_blogText = text;
    // Copied because the image belongs to the caller and the login may take any length of time.
    m_picture = picture ? picture->copy() : QImage();
    m_uploadPending = true;
    userLogin();
}

void KelvSNSWeiboTool::setBlogText(const QString &text)
{
    m_blogText = text;
}

void KelvSNSWeiboTool::addPubWaitList(const QString &word)
{
    m_publishWaitList << word;
}

void KelvSNSWeiboTool::apply()
{
    // Narrower pictures are not enlarged. With a limit of 440, a picture of 880 x 600 becomes 440
    // x 300. The result replaces m_picture, so a cross-post starts from the reduced picture.
    if (m_picture.width() > m_service.widthLimit)
        m_picture = m_picture.scaledToWidth(m_service.widthLimit, Qt::SmoothTransformation);
    weiboUpload(m_blogText, m_picture);
}

// Forgets the login in memory; the stored copy is removed by deleteAccessToken().
void KelvSNSWeiboTool::clearAccessToken()
{
    m_login = KelvSNSLogin();
    m_signedIn = false;
}

void KelvSNSWeiboTool::clear()
{
}

// Posts the form items in the order the service lists them, with the picture as the last part.
// m_login must be set, because fillValue() reads the token from it.
void KelvSNSWeiboTool::weiboUpload(const QString &text, const QImage &picture)
{
    KelvSNSUploadBody body;
    for (const auto &item : m_service.uploadForm) {
        if (item.second == QLatin1String("{text}"))
            body.addText(item.first, m_service.percentEncodeText ? QUrl::toPercentEncoding(text) : text.toUtf8());
        else
            body.addText(item.first, fillValue(item.second).toUtf8());
    }
    body.addPicture(QStringLiteral("pic"), m_service.pictureFileName, picture);

    QNetworkRequest request(QUrl(m_settings.apiBase() + m_service.uploadPath));
    const QByteArray bytes = body.finish();
    request.setHeader(QNetworkRequest::ContentTypeHeader, body.contentType());
    // Taken from the finished body, closing line included, so the length matches what is posted.
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    QNetworkReply *reply = network()->post(request, bytes);
    // The error box follows the finish handling, so a failed upload never asks the
    // success question.
    connect(reply, &QNetworkReply::errorOccurred, this, &KelvSNSWeiboTool::slotError, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::uploadProgress, this, &KelvSNSWeiboTool::on_uploadProgress);
    connect(reply, &QNetworkReply::finished, this, &KelvSNSWeiboTool::on_uploadFinished);
    afterUploadSent();
}

// Hook that runs as soon as the request is posted, before its outcome is known.
void KelvSNSWeiboTool::afterUploadSent()
{
}

void KelvSNSWeiboTool::on_uploadProgress(qint64 sent, qint64 total)
{
    m_progressWindow->show();
    // Qt gives -1 for an unknown total, and 0 would divide by zero; the bar then keeps its value.
    // Fractions are cut: 512 of 2048 bytes gives 25, 2 of 3 gives 66.
    if (total > 0)
        m_progressBar->setValue(int(float(double(sent) / double(total) * 100.0)));
}

// Runs after success and failure alike. The question is asked after success alone, but the
// cross-post goes ahead in both cases.
void KelvSNSWeiboTool::on_uploadFinished()
{
    m_progressWindow->hide();
    m_progressBar->reset(); // the next upload starts from an empty bar
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply && reply->error() == QNetworkReply::NoError
        && KelvMessageSink::question(QString(), weiboToolText(m_service.publishedQuestion)) == QMessageBox::Yes)
        KelvMessageSink::openUrl(QUrl(m_settings.webPage()));
    crossPost();
    // A cross-post tool has done its one upload; it goes after its error report.
    if (m_chained)
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
}

// Queued behind the finish handling; Qt emits errorOccurred before finished, so this call is
// already waiting when a chained tool queues its own deletion.
void KelvSNSWeiboTool::slotError(QNetworkReply::NetworkError)
{
    reportReplyError(qobject_cast<QNetworkReply *>(sender()));
}

// Shows the reply's body, or a general text when it is empty. Reading drains the reply, so a
// second call would find nothing.
void KelvSNSWeiboTool::reportReplyError(QNetworkReply *reply)
{
    if (!reply)
        return;
    QString text = QString::fromUtf8(reply->readAll());
    if (text.isEmpty())
        text = weiboToolText(QT_TRANSLATE_NOOP("KelvSNSWeiboTool", "The server could not be reached."));
    // The server's words, shown as they are: markup in them is not rendered.
    KelvMessageSink::showAsText(KelvMessageSink::Warning, QString(), text);
}

void KelvSNSWeiboTool::crossPost()
{
    if (m_publishWaitList.isEmpty() || m_publishWaitList.first() != m_service.otherWord)
        return;
    // Removed before sending, so the next finished upload does not repeat it.
    m_publishWaitList.removeFirst();
    KelvSNSWeiboTool *other = createOtherTool();
    // Set before the upload starts, because on_uploadFinished() reads it to let the tool delete
    // itself. Passing the address of m_picture is enough: uploadToWeibo() encodes or copies the
    // image before it returns.
    other->m_chained = true;
    other->uploadToWeibo(m_blogText, &m_picture);
}

// Overwrites m_login with the stored login when there is one; on failure m_login keeps its
// content.
bool KelvSNSWeiboTool::getAccessToken()
{
    KelvSNSLogin stored;
    if (!m_storedLogin.load(&stored))
        return false;
    m_login = stored;
    return true;
}

bool KelvSNSWeiboTool::saveAccessToken()
{
    return m_storedLogin.save(m_login);
}

void KelvSNSWeiboTool::deleteAccessToken()
{
    m_storedLogin.forget();
}
