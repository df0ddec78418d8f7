/*
 * Runs the two sharing tools from stored login to finished upload while a local fake service
 * answers their requests. init() gives a test its own folder, server and message recorder and
 * empties the login stores; configure() then writes the server's address into the settings file
 * the tools read. A test sets the server's replies, activates a tool and polls with the QTRY
 * macros, since requests and replies need the event loop. Results are read from the recorded
 * requests, the recorded messages, the settings and the in-memory credential store. cleanup()
 * finally searches the files on disk for the token texts.
 */
#include "KelvDialog.h"
#include "KelvFakeWeiboServer.h"
#include "KelvMessageRecorder.h"
#include "KelvSNSMemoryCredentialStore.h"
#include "KelvSNSQqWeibo.h"
#include "KelvSNSQqWeiboWidget.h"
#include "KelvSNSSinaWeibo.h"
#include "KelvSNSSinaWeiboWidget.h"
#include "KelvSNSUploadBody.h"
#include "KelvSNSStoredLogin.h"
#include "KelvTestDir.h"
#include "KelvWebViewPolicy.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QDirIterator>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// Each name serves twice: as the settings key holding the user id and as the credential store's
// key for the secrets.
const QString kSinaKey = QStringLiteral("sinaWeiboUserInfo");
const QString kQqKey = QStringLiteral("qqWeiboUserInfo");
// Token texts no file may hold after a test.
const QString kSinaToken = QStringLiteral("2.00SinaTOKEN_x-7");
const QString kQqToken = QStringLiteral("qqTOKEN.9f");
// A second secret that the QQ login has and the Sina login lacks; secretFiles() searches for it as
// well.
const QString kQqOpenKey = QStringLiteral("OpenKEY42");

QSettings loginSettings()
{
    // Built directly in the caller, as a QSettings cannot be copied. A temporary used for one
    // setValue() writes its change out when the statement ends, and other QSettings objects of
    // this process see it at once.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norvast"),
                     QStringLiteral("Kelvari"));
}

// A tool whose activation takes a fixed picture instead of rendering a document.
template <class Tool>
class KelvPictureTool : public Tool
{
public:
    KelvPictureTool()
        : Tool(nullptr)
    {
    }
    // The pixels are not initialised, so they are undefined until a test fills or replaces the
    // picture. Tests that use it as it is depend on its size alone.
    QImage picture{QSize(40, 30), QImage::Format_ARGB32};

protected:
    // The context is ignored, which is what lets the tests call active() with null pointers.
    QImage renderPicture(KelvContext *) override { return picture; }
};

using KelvTestSina = KelvPictureTool<KelvSNSSinaWeibo>;
using KelvTestQq = KelvPictureTool<KelvSNSQqWeibo>;

} // namespace

// The two sharing tools: the stored login with its older plain form, the sign-in
// chain against a fake service, the web login and cross-posting.
class TestKelvSharing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // m_store is a member of this object, so one store serves all tests and init() has to
        // empty it for each.
        IKelvSNSCredentialStore::setInstance(&m_store);
        // The web login needs a web view, which root is not given: these tests stand in
        // for a normal user (and turn the engine's sandbox off in their environment).
        KelvWebViewPolicy::setRunsAsRootOverride(false);
    }
    void cleanupTestCase()
    {
        // Takes the store out again before the test object that owns it is destroyed.
        IKelvSNSCredentialStore::setInstance(nullptr);
        KelvWebViewPolicy::setRunsAsRootOverride(std::nullopt);
    }

    void init()
    {
        // The folder comes first, because configure() writes to a path relative to it.
        m_dir = std::make_unique<KelvTestDir>();
        m_server = std::make_unique<KelvFakeWeiboServer>();
        m_messages = std::make_unique<KelvMessageRecorder>();
        m_store.secrets.clear();
        m_store.available = true;
        QSettings settings = loginSettings();
        // The login entries live in the user's native settings, outside the test folder, so they
        // would otherwise carry over from one test to the next.
        settings.clear();
        configure(m_server->url());
    }

    void cleanup()
    {
        // Has to run while the test folder still exists. On failure the message lists the files
        // that hold a secret.
        QVERIFY2(secretFiles().isEmpty(), qPrintable(secretFiles().join(QLatin1Char(' '))));
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        // Released in the reverse order of init().
        m_messages.reset();
        m_server.reset();
        m_dir.reset();
    }

    // --- The stored login ---------------------------------------------------------

    void plainEntries_data()
    {
        QTest::addColumn<bool>("qq");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("openKey");
        QTest::addColumn<QString>("token");
        // The older Sina entry is the user id, "||" and the encoded token. The QQ entry below has
        // the encoded open key between the two, so it needs three parts.
        const QString sinaPlain = QStringLiteral("1234567||") + KelvSNSStoredLogin::encodeStr(kSinaToken);
        const QString qqPlain = QStringLiteral("OPENid7||") + KelvSNSStoredLogin::encodeStr(kQqOpenKey)
                                + QStringLiteral("||") + KelvSNSStoredLogin::encodeStr(kQqToken);
        QTest::newRow("sina") << false << sinaPlain << true << "1234567" << "" << kSinaToken;
        // Parts after the expected ones are ignored.
        QTest::newRow("sina extra part") << false << sinaPlain + "||more" << true << "1234567" << "" << kSinaToken;
        QTest::newRow("separator alone") << false << "||" << false << "" << "" << "";
        QTest::newRow("sina empty token") << false << "1234567||" << false << "" << "" << "";
        QTest::newRow("sina empty uid") << false << "||abc" << false << "" << "" << "";
        QTest::newRow("qq") << true << qqPlain << true << "OPENid7" << kQqOpenKey << kQqToken;
        QTest::newRow("qq two parts") << true << "OPENid7||abc" << false << "" << "" << "";
        // Splits into "OPENid7", an empty part and "abc": the count is right, but the empty open
        // key makes the entry unreadable.
        QTest::newRow("qq empty open key") << true << "OPENid7||||abc" << false << "" << "" << "";
    }
    // An entry of the older plain form is read once and moved: the settings then hold
    // the user id alone and the secrets sit in the credential store.
    void plainEntries()
    {
        QFETCH(bool, qq);
        QFETCH(QString, value);
        QFETCH(bool, found);
        QFETCH(QString, userId);
        QFETCH(QString, openKey);
        QFETCH(QString, token);
        const QString key = qq ? kQqKey : kSinaKey;
        loginSettings().setValue(key, value);
        // The second argument says whether this login has an open key, and so how many parts an
        // older entry must have.
        const KelvSNSStoredLogin stored(key, qq);
        KelvSNSLogin login;
        // Loading also converts: besides filling the login, this call rewrites or removes the
        // settings entry, as the checks below show.
        QCOMPARE(stored.load(&login), found);
        if (!found) {
            // An entry that cannot be read is of no use, yet may hold a token: it goes.
            QVERIFY(!loginSettings().contains(key));
            QVERIFY(m_store.secrets.isEmpty());
            return;
        }
        QCOMPARE(login.userId, userId);
        QCOMPARE(login.openKey, openKey);
        QCOMPARE(login.accessToken, token);
        QCOMPARE(loginSettings().value(key).toString(), userId);
        KelvSNSLogin again;
        // The settings hold the bare user id by now, so this second load takes the new path and
        // fetches the secrets from the store.
        QVERIFY(stored.load(&again));
        QCOMPARE(again.accessToken, token);
        QCOMPARE(again.openKey, openKey);
        stored.forget();
    }

    // Sharing with an older entry that cannot be read (the Tencent one lacks its open
    // key): the tool asks for a new login, and the entry with its token is gone.
    void unreadablePlainEntryOnSharing()
    {
        // Two parts where the QQ form needs three.
        const QString entry = QStringLiteral("OPENid7||") + KelvSNSStoredLogin::encodeStr(kQqToken);
        loginSettings().setValue(kQqKey, entry);
        m_server->replies.insert("/cgi-bin/oauth2/authorize", {200, "<html>login</html>", {}});
        KelvTestQq qq;
        qq.active(nullptr, nullptr);
        // With no usable login there is nothing to ask the server first, so the login window
        // exists as soon as active() returns and no polling is needed.
        QVERIFY(qq.loginView());
        QVERIFY(!loginSettings().contains(kQqKey));
        QVERIFY(m_store.secrets.isEmpty());
        closeLogin(qq);
    }

    // As root no web view is made (its engine cannot confine pages for root): the sign-in
    // says that a normal user account is needed, and a later login works as before.
    void noWebViewForRoot()
    {
        KelvWebViewPolicy::setRunsAsRootOverride(true);
        // Goes back to false, the value initTestCase() chose, and not to "no override". The guard
        // also runs when a failing check returns early, so the following tests can still open a
        // web view.
        const auto asUser = qScopeGuard([] { KelvWebViewPolicy::setRunsAsRootOverride(false); });
        KelvTestSina sina;
        sina.active(nullptr, nullptr);
        QVERIFY(!sina.loginView());
        QCOMPARE(m_messages->messages.size(), 1);
        QCOMPARE(m_messages->messages[0].title, QStringLiteral("Login to Weibo"));
        QVERIFY2(m_messages->messages[0].text.contains(QLatin1String("normal user account")),
                 qPrintable(m_messages->messages[0].text));
        // The sign-in stops before anything is sent.
        QVERIFY(m_server->requests.isEmpty());
    }

    // Without a credential store a plain entry still serves this run but is not kept.
    void plainEntryWithoutStore()
    {
        m_store.available = false;
        loginSettings().setValue(kSinaKey, QStringLiteral("77||") + KelvSNSStoredLogin::encodeStr(kSinaToken));
        const KelvSNSStoredLogin stored(kSinaKey, false);
        KelvSNSLogin login;
        QVERIFY(stored.load(&login));
        QCOMPARE(login.accessToken, kSinaToken);
        // A missing key and an empty value both compare equal to QString() here; saveLoadForget()
        // tells them apart with contains().
        QCOMPARE(loginSettings().value(kSinaKey).toString(), QString());
    }

    void substitution_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("digits and punctuation") << "0123456789._-~:/=+";
        QTest::newRow("mixed case") << "2.00AbCdEfGhIjKlMnOpQrStUvWxYz";
        QTest::newRow("every letter") << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("empty") << "";
    }
    // Letters change but keep their case; everything else passes unchanged; decoding
    // undoes encoding.
    void substitution()
    {
        QFETCH(QString, text);
        const QString encoded = KelvSNSStoredLogin::encodeStr(text);
        // One character is replaced by one character, so positions in both texts match in the loop
        // below.
        QCOMPARE(encoded.size(), text.size());
        QCOMPARE(KelvSNSStoredLogin::decodeStr(encoded), text);
        bool changed = false;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isLetter()) {
                QVERIFY(encoded[i].isLetter());
                QCOMPARE(encoded[i].isUpper(), c.isUpper());
                // A single letter is allowed to stay the same; the loop just notes whether at
                // least one differs.
                changed = changed || encoded[i] != c;
            } else {
                QCOMPARE(encoded[i], c);
            }
        }
        // A change is demanded exactly when the text has five letters in a row. That holds for the
        // two rows with letters, while the digits row and the empty row must come out unchanged.
        QCOMPARE(changed, text.contains(QRegularExpression(QStringLiteral("[a-zA-Z]{5}"))));
    }

    void saveLoadForget()
    {
        const KelvSNSStoredLogin stored(kQqKey, true);
        // The values go in the order user id, open key, token.
        QVERIFY(stored.save({QStringLiteral("OPENid7"), kQqOpenKey, kQqToken}));
        QCOMPARE(loginSettings().value(kQqKey).toString(), QStringLiteral("OPENid7"));
        QVERIFY(m_store.secrets.contains(kQqKey));
        KelvSNSLogin login;
        QVERIFY(stored.load(&login));
        QCOMPARE(login.openKey, kQqOpenKey);
        QCOMPARE(login.accessToken, kQqToken);

        stored.forget();
        // forget() leaves the entry in place with an empty value, unlike loading an unreadable
        // older entry, which removes it.
        QVERIFY(loginSettings().contains(kQqKey));
        QCOMPARE(loginSettings().value(kQqKey).toString(), QString());
        QVERIFY(!m_store.secrets.contains(kQqKey));
        QVERIFY(!stored.load(&login));

        // A user id whose secret went missing is no login.
        loginSettings().setValue(kQqKey, QStringLiteral("OPENid7"));
        // The settings name a user here, but the store has no secret under the key.
        QVERIFY(!stored.load(&login));
    }

    void saveWithoutStore()
    {
        m_store.available = false;
        // An earlier entry, to show that a failed save empties it too and leaves no user id
        // without a token.
        loginSettings().setValue(kSinaKey, QStringLiteral("old"));
        const KelvSNSStoredLogin stored(kSinaKey, false);
        QVERIFY(!stored.save({QStringLiteral("55"), QString(), kSinaToken}));
        QCOMPARE(loginSettings().value(kSinaKey).toString(), QString());
        KelvSNSLogin login;
        QVERIFY(!stored.load(&login));
    }

    // --- The sign-in chain ----------------------------------------------------------

    void authorizeAddresses()
    {
        KelvTestSina sina;
        const QUrl sinaUrl = sina.authorizeUrl();
        QCOMPARE(sinaUrl.path(), QStringLiteral("/oauth2/authorize"));
        const QUrlQuery sinaQuery(sinaUrl);
        QCOMPARE(sinaQuery.queryItemValue("client_id"), QStringLiteral("1234567890"));
        QCOMPARE(sinaQuery.queryItemValue("response_type"), QStringLiteral("token"));
        // The address travels percent-encoded inside the query, so it has to be decoded before
        // comparing.
        QCOMPARE(sinaQuery.queryItemValue("redirect_uri", QUrl::FullyDecoded),
                 m_server->url() + "/oauth2/connect.html");

        KelvTestQq qq;
        const QUrlQuery qqQuery(qq.authorizeUrl());
        QCOMPARE(qq.authorizeUrl().path(), QStringLiteral("/cgi-bin/oauth2/authorize"));
        QCOMPARE(qqQuery.queryItemValue("wap"), QStringLiteral("2"));
        QCOMPARE(qqQuery.queryItemValue("redirect_uri", QUrl::FullyDecoded), m_server->url() + "/qqland");
        // The address follows the configured scheme.
        configure(QStringLiteral("https://127.0.0.1:9"));
        KelvTestSina secure;
        // Built after the settings changed, so it takes the new base. Only the address is
        // examined; nothing is sent to that port.
        QCOMPARE(secure.authorizeUrl().scheme(), QStringLiteral("https"));
    }

    // The real web view: the login page redirects to the landing address with the
    // token in the fragment; the token goes to the credential store, only the user id
    // to the settings, and the confirmed login opens the compose form.
    void webLoginToForm()
    {
        // A redirect carries the token in the fragment, the part after "#", which a browser does
        // not send to the server. The tool therefore has to take it from the address the web view
        // reaches.
        m_server->replies.insert("/oauth2/authorize",
                                 {302, "", (m_server->url() + "/oauth2/connect.html#access_token=" + kSinaToken
                                            + "&expires_in=3600&uid=24680")
                                               .toUtf8()});
        m_server->replies.insert("/oauth2/connect.html", {200, "<html><body>landed</body></html>", {}});
        m_server->replies.insert("/2/users/show.json", {200, R"({"id":24680,"screen_name":"Ada \u00e9"})", {}});
        KelvTestSina sina;
        sina.active(nullptr, nullptr);
        QVERIFY(sina.loginView());
        // The web engine has to load two pages and a user-information request has to follow before
        // the form opens, hence the long limit.
        QTRY_VERIFY_WITH_TIMEOUT(sina.composeDialog()->isVisible(), 60000);
        QVERIFY(!sina.loginView()->isVisible());
        QCOMPARE(loginSettings().value(kSinaKey).toString(), QStringLiteral("24680"));
        QVERIFY(m_store.secrets.value(kSinaKey).contains(kSinaToken.toUtf8()));
        QVERIFY(sina.isSignedIn());
        QCOMPARE(formLabel(sina, "wbUserName")->text(), QStringLiteral("Hi, Ada é"));

        const auto info = m_server->requestsTo("/2/users/show.json");
        QCOMPARE(info.size(), 1);
        QCOMPARE(info[0].query.queryItemValue("access_token", QUrl::FullyDecoded), kSinaToken);
        QCOMPARE(info[0].query.queryItemValue("uid"), QStringLiteral("24680"));
        const auto authorize = m_server->requestsTo("/oauth2/authorize");
        QCOMPARE(authorize.size(), 1);

        // A second activation shows the form at once, without any request.
        const int before = m_server->requests.size();
        // Hidden first, so that its being visible afterwards proves that the activation showed it.
        sina.composeDialog()->hide();
        sina.active(nullptr, nullptr);
        QVERIFY(sina.composeDialog()->isVisible());
        QCOMPARE(m_server->requests.size(), before);
        // Log Out forgets the login held in memory and its confirmation, and opens a
        // new login; the stored login stays until that one succeeds.
        QWidget *firstView = sina.loginView();
        // Emits the label's link signal by name, as a click on the link would; what follows
        // happens within this call, so it is checked without polling.
        QVERIFY(QMetaObject::invokeMethod(formLabel(sina, "wbUserLogout"), "linkActivated", Q_ARG(QString, "a1")));
        QVERIFY(!sina.composeDialog()->isVisible());
        QVERIFY(!sina.isSignedIn());
        QCOMPARE(sina.userId(), QString());
        QVERIFY(sina.loginView() && sina.loginView() != firstView);
        QCOMPARE(loginSettings().value(kSinaKey).toString(), QStringLiteral("24680"));
        // The log out opened another login window, which must not stay open into the next test.
        closeLogin(sina);
        m_store.secrets.clear();
    }

    void userInfoReplies_data()
    {
        QTest::addColumn<bool>("qq");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("form");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("name");
        QTest::newRow("sina confirmed") << false << 200 << QByteArray(R"({"screen_name":"Ada","id":1})") << true
                                        << true << "Ada";
        // This reply names the token as expired, so the stored login is forgotten and a new one is
        // asked for.
        QTest::newRow("sina expired") << false << 400
                                      << QByteArray(R"({"error":"expired_token","error_code":21327})") << false
                                      << false << "";
        // A reply with an empty name confirms nothing, yet does not say "expired" either: the
        // login window opens and the stored login stays. The unparsable reply below is treated
        // alike.
        QTest::newRow("sina empty name") << false << 200 << QByteArray(R"({"screen_name":""})") << false << true
                                         << "";
        QTest::newRow("sina garbage") << false << 500 << QByteArray("<html>busy</html>") << false << true << "";
        QTest::newRow("qq confirmed") << true << 200 << QByteArray(R"({"data":{"nick":"Bo","name":"b"},"ret":0})")
                                      << true << true << "Bo";
        // For QQ a null "data" counts as an expired login, and the "nick" beside it must not be
        // taken for the user's name.
        QTest::newRow("qq data null") << true << 200 << QByteArray(R"({"data":null,"nick":"Bo","ret":3})") << false
                                      << false << "";
    }
    // A stored login is checked with a user-information request: a confirmed one opens
    // the form; only an answer that says "expired" forgets it, before the login opens.
    void userInfoReplies()
    {
        QFETCH(bool, qq);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, form);
        QFETCH(bool, kept);
        QFETCH(QString, name);
        std::unique_ptr<KelvSNSWeiboTool> tool = storedLoginTool(qq);
        m_server->replies.insert(qq ? "/api/user/info" : "/2/users/show.json", {status, reply, {}});
        // What the stored entry held when the login window opened.
        QString entryAtLogin = QStringLiteral("unset");
        m_server->replies.insert(tool->service().authorizePath, {200, "<html>login</html>", {}});

        tool->active(nullptr, nullptr);
        // Either outcome ends the wait; the checks below then say which one it had to be.
        QTRY_VERIFY(tool->composeDialog()->isVisible() || tool->loginView());
        // Read as soon as the window is there, so an emptied entry shows that forgetting came with
        // the failed check and not with a later login.
        if (tool->loginView())
            entryAtLogin = loginSettings().value(tool->service().storeKey).toString();
        QCOMPARE(tool->composeDialog()->isVisible(), form);
        QCOMPARE(tool->isSignedIn(), form);
        QCOMPARE(tool->userName(), name);
        // Exactly one of the two opens: the form for a confirmed login, the login window
        // otherwise.
        QCOMPARE(bool(tool->loginView()), !form);
        QCOMPARE(m_store.secrets.contains(tool->service().storeKey), kept);
        // The settings entry goes together with the secret: emptied when the login was forgotten,
        // still filled when it was kept.
        if (!form)
            QCOMPARE(entryAtLogin.isEmpty(), !kept);
        // An answer from the server, even an unusable one, leads to the login window without a
        // message; refusedConnectionKeepsLogin() covers the case that does report one.
        QVERIFY(m_messages->messages.isEmpty());
        if (qq) {
            const auto info = m_server->requestsTo("/api/user/info");
            QCOMPARE(info.size(), 1);
            QCOMPARE(info[0].query.queryItemValue("openid"), QStringLiteral("OPENid7"));
            QCOMPARE(info[0].query.queryItemValue("oauth_consumer_key"), QStringLiteral("123456789"));
            QCOMPARE(info[0].query.queryItemValue("format"), QStringLiteral("json"));
            QCOMPARE(info[0].query.queryItemValue("scope"), QStringLiteral("all"));
        }
        closeLogin(*tool);
        m_store.secrets.clear();
    }

    // A refused connection says nothing about the login: it stays, no login window
    // opens and the user is told through the message sink.
    void refusedConnectionKeepsLogin()
    {
        // Listening and closing again yields a port number that nothing listens on, so a
        // connection to it is refused at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        configure(QStringLiteral("http://127.0.0.1:%1").arg(port));
        std::unique_ptr<KelvSNSWeiboTool> tool = storedLoginTool(false);
        tool->active(nullptr, nullptr);
        QTRY_COMPARE(m_messages->messages.size(), 1);
        // The token is part of the request's query, so a message quoting the address would expose
        // it.
        QVERIFY(!m_messages->messages[0].text.contains(kSinaToken));
        QVERIFY(!tool->loginView());
        QVERIFY(!tool->composeDialog()->isVisible());
        // The user id that storedLoginTool() saved.
        QCOMPARE(loginSettings().value(kSinaKey).toString(), QStringLiteral("1357"));
        QVERIFY(m_store.secrets.contains(kSinaKey));
        m_store.secrets.clear();
    }

    void redirects_data()
    {
        QTest::addColumn<bool>("qq");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");
        // A data function runs before init() has made the server for its rows, so the address
        // stays a %1 to be filled in by the test.
        const QString sina = QStringLiteral("%1/oauth2/connect.html");
        const QString qq = QStringLiteral("%1/qqland");
        QTest::newRow("sina token") << false << sina + "#access_token=abc%2Bd&uid=99" << true;
        QTest::newRow("sina refused") << false << sina + "#error=access_denied&error_code=21330" << false;
        // Differs from the landing address in letter case alone and must not be taken.
        QTest::newRow("sina other letter case") << false << "%1/OAuth2/Connect.html#access_token=abc&uid=99" << false;
        QTest::newRow("sina other page") << false << "%1/oauth2/authorize#access_token=abc&uid=99" << false;
        QTest::newRow("sina no fragment") << false << sina << false;
        // The configured address is "/qqland", but the login ends at "/qqland/" with a slash; the
        // next row, without it, is not taken.
        QTest::newRow("qq token") << true << qq + "/#access_token=abc%2Bd&openid=O1&openkey=K1" << true;
        QTest::newRow("qq without slash") << true << qq + "#access_token=abc&openid=O1&openkey=K1" << false;
        QTest::newRow("qq refused") << true << qq + "/#error=access_denied" << false;
    }
    // The redirect analysis, on every address the login window reaches: only the
    // landing address (letter case as configured) with a token ends the login.
    void redirects()
    {
        QFETCH(bool, qq);
        QFETCH(QString, address);
        QFETCH(bool, taken);
        m_server->replies.insert(qq ? "/cgi-bin/oauth2/authorize" : "/oauth2/authorize", {200, "<html>login</html>", {}});
        std::unique_ptr<KelvSNSWeiboTool> tool;
        if (qq)
            tool = std::make_unique<KelvTestQq>();
        else
            tool = std::make_unique<KelvTestSina>();
        // Opens the login window directly, with no stored login and no picture involved.
        tool->userLogin();
        QWidget *view = tool->loginView();
        QVERIFY(view && view->isVisible());
        // Emits the view's signal by name, as if a page had moved there; the tool reacts within
        // the call. arg() replaces the lowest-numbered marker alone, so %1 becomes the server's
        // address and the "%2B" of the token stays.
        QVERIFY(QMetaObject::invokeMethod(view, "urlChanged", Q_ARG(QUrl, QUrl(address.arg(m_server->url())))));
        QCOMPARE(view->isVisible(), !taken);
        QCOMPARE(m_store.secrets.contains(tool->service().storeKey), taken);
        if (taken) {
            QCOMPARE(tool->userId(), QString(qq ? "O1" : "99"));
            // The "%2B" of the address has to be stored decoded, as "+".
            QVERIFY(m_store.secrets.value(tool->service().storeKey).contains("abc+d"));
            if (qq)
                QVERIFY(m_store.secrets.value(kQqKey).contains("K1"));
            // The login is done: a later address of the same window changes nothing.
            const QString later = QString(address).replace("abc%2Bd", "later");
            QVERIFY(QMetaObject::invokeMethod(view, "urlChanged", Q_ARG(QUrl, QUrl(later.arg(m_server->url())))));
            QVERIFY(m_store.secrets.value(tool->service().storeKey).contains("abc+d"));
            // The user-information request follows.
            QTRY_COMPARE(m_server->requestsTo(tool->service().userInfoPath).size(), 1);
        }
        closeLogin(*tool);
        m_store.secrets.clear();
    }

    // The login window and the compose form as the user sees them, saved where
    // KELV_SHOT_DIR names.
    void windowsShot()
    {
        const QString folder = qEnvironmentVariable("KELV_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("KELV_SHOT_DIR is not set");
        m_server->replies.insert("/oauth2/authorize",
                                 {200, "<html><body><h2>Sign in</h2><form>Account <input><br>Password "
                                       "<input type=password><br><button>Authorise</button></form></body></html>",
                                  {}});
        m_server->replies.insert("/2/users/show.json", {200, R"({"screen_name":"Ada"})", {}});
        KelvTestSina sina;
        sina.picture = QImage(QSize(400, 300), QImage::Format_ARGB32);
        sina.picture.fill(QColor(40, 120, 200));
        sina.active(nullptr, nullptr);
        // The string form looks the signal up at run time, so the web view's own class need not be
        // known here.
        QSignalSpy loaded(sina.loginView(), SIGNAL(loadFinished(bool)));
        QVERIFY(loaded.wait(60000));
        QVERIFY(QTest::qWaitForWindowExposed(sina.loginView()));
        // The page paints a little after it loaded.
        QImage shot;
        // Every attempt grabs the window anew and keeps the picture in shot, so what gets saved is
        // the first grab with something on it.
        QTRY_VERIFY_WITH_TIMEOUT(hasContent(shot = sina.loginView()->grab().toImage()), 20000);
        shot.save(QDir(folder).filePath("sharing-login.png"));
        // Jumps to the landing address by signal instead of submitting the page's form, which
        // leads nowhere.
        QVERIFY(QMetaObject::invokeMethod(sina.loginView(), "urlChanged",
                                          Q_ARG(QUrl, QUrl(m_server->url() + "/oauth2/connect.html#access_token="
                                                           + kSinaToken + "&uid=5"))));
        QTRY_VERIFY(sina.composeDialog()->isVisible());
        sina.composeDialog()->grab().save(QDir(folder).filePath("sharing-compose.png"));
        m_store.secrets.clear();
    }

    // The compose forms framed in their dialogs, the emoticon panel and the progress
    // window, saved where KELV_SHOT_DIR names.
    void formsShot()
    {
        const QDir folder(qEnvironmentVariable("KELV_SHOT_DIR"));
        if (qEnvironmentVariableIsEmpty("KELV_SHOT_DIR"))
            QSKIP("KELV_SHOT_DIR is not set");
        for (const bool qq : {false, true}) {
            std::unique_ptr<KelvSNSWeiboTool> tool = formTool(qq, QSize(400, 300));
            QTRY_VERIFY(tool->composeDialog()->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(tool->composeDialog()));
            const QString name = qq ? QStringLiteral("qq") : QStringLiteral("sina");
            tool->composeDialog()->grab().save(folder.filePath("sharing-" + name + "-form.png"));
            // Opens the emoticon panel for the second picture; the one before shows the form
            // without it.
            QTest::mouseClick(tool->composeForm()->findChild<QPushButton *>(QStringLiteral("wbFaceBtn")),
                              Qt::LeftButton);
            tool->composeDialog()->grab().save(folder.filePath("sharing-" + name + "-faces.png"));
            // Reports 40 of 100 bytes by name, which shows the progress window although nothing is
            // uploaded.
            QVERIFY(QMetaObject::invokeMethod(tool.get(), "on_uploadProgress", Q_ARG(qint64, 40), Q_ARG(qint64, 100)));
            QVERIFY(QTest::qWaitForWindowExposed(tool->progressWindow()));
            tool->progressWindow()->grab().save(folder.filePath("sharing-" + name + "-progress.png"));
        }
        m_store.secrets.clear();
    }

    // Each tool installs the library's translation of the configured language.
    void translation()
    {
        // The temporary writes the file when this statement ends, so the tool built next finds the
        // language there.
        QSettings(QStringLiteral("./settings/config.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("language"), QStringLiteral("zh_CN"));
        KelvTestQq qq;
        QCOMPARE(qq.composeForm()->windowTitle(), QStringLiteral("分享到腾讯微博"));
        const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>();
        QCOMPARE(translators.size(), 1);
        // The translators belong to the application and would outlive this test. Left installed,
        // they would turn the English texts that later tests compare into Chinese.
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // --- Cross-posting -----------------------------------------------------------------

    // From Sina with a stored QQ login the QQ upload follows the Sina one, with no QQ
    // form, login window or user-information request; the cross-post tool goes after.
    void crossPostWithStoredLogin()
    {
        m_server->replies.insert("/2/statuses/upload.json", {200, R"({"id":1})", {}});
        m_server->replies.insert("/api/t/add_pic", {200, R"({"ret":0})", {}});
        m_server->replies.insert("/2/friendships/create.json", {200, R"({"id":2})", {}});
        // Both logins are stored before a tool is made, so neither service needs the web login.
        KelvSNSStoredLogin(kQqKey, true).save({QStringLiteral("OPENid7"), kQqOpenKey, kQqToken});
        KelvSNSStoredLogin(kSinaKey, false).save({QStringLiteral("1357"), QString(), kSinaToken});
        KelvTestSina sina;
        sina.setFollowOnPublish(true);
        sina.setBlogText(QStringLiteral("hello world"));
        // Names the service to post to after this tool's own upload.
        sina.addPubWaitList(QStringLiteral("qq"));
        sina.uploadToWeibo(QStringLiteral("hello world"), &sina.picture);
        QTRY_COMPARE(m_server->requestsTo("/2/statuses/upload.json").size(), 1);
        // The first upload went with the stored login; its finish handling starts the QQ post.
        QTRY_COMPARE(m_server->requestsTo("/api/t/add_pic").size(), 1);
        // One message for each of the two uploads.
        QTRY_COMPARE(m_messages->messages.size(), 2);
        const QByteArray qqBody = m_server->requestsTo("/api/t/add_pic")[0].body;
        QVERIFY(qqBody.contains("hello world"));
        QVERIFY(qqBody.contains(kQqToken.toUtf8()));
        QVERIFY(qqBody.contains("OPENid7"));
        QVERIFY(m_server->requestsTo("/api/user/info").isEmpty());
        QVERIFY(m_server->requestsTo("/cgi-bin/oauth2/authorize").isEmpty());
        // The success questions, answered No: nothing opens.
        QCOMPARE(m_messages->messages[0].text,
                 QStringLiteral("Published to sina weibo successfully, do you want to view it?"));
        QCOMPARE(m_messages->messages[1].text,
                 QStringLiteral("Published to qq weibo successfully, do you want to view it?"));
        const QByteArray sinaBody = m_server->requestsTo("/2/statuses/upload.json")[0].body;
        // Sina receives the text percent-encoded, "hello%20world", while the QQ body checked above
        // holds it with a plain space.
        QVERIFY(sinaBody.contains("\r\n\r\nhello%20world\r\n"));
        const auto follow = m_server->requestsTo("/2/friendships/create.json");
        QCOMPARE(follow.size(), 1);
        // The uid and the screen name come from the values configure() wrote; the space of
        // "Kelvari Team" is sent as %20.
        QCOMPARE(follow[0].body,
                 "access_token=" + QUrl::toPercentEncoding(kSinaToken) + "&uid=1000&screen_name=Kelvari%20Team");
        m_store.secrets.clear();
    }

    // A cross-post tool never follows and never chains again, and one without a stored
    // login posts right after its web login, without the form.
    void chainedToolStops()
    {
        // A failing upload, so the end of the chained tool's work can be recognised by its error
        // text.
        m_server->replies.insert("/2/statuses/upload.json", {400, R"({"error":"busy"})", {}});
        m_server->replies.insert("/api/t/add_pic", {200, R"({"ret":0})", {}});
        m_server->replies.insert("/oauth2/authorize",
                                 {302, "", (m_server->url() + "/oauth2/connect.html#access_token=" + kSinaToken
                                            + "&uid=24680")
                                               .toUtf8()});
        m_server->replies.insert("/oauth2/connect.html", {200, "<html>landed</html>", {}});
        KelvSNSStoredLogin(kQqKey, true).save({QStringLiteral("OPENid7"), kQqOpenKey, kQqToken});
        KelvTestQq qq;
        qq.addPubWaitList(QStringLiteral("sina"));
        // Names QQ as well, although QQ posts first: it must not be posted to a second time, which
        // the count of one below proves.
        qq.addPubWaitList(QStringLiteral("qq"));
        qq.setBlogText(QStringLiteral("twice"));
        qq.uploadToWeibo(QStringLiteral("twice"), &qq.picture);
        // QQ posts, then a Sina tool logs in on the web and posts at once.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsTo("/2/statuses/upload.json").size(), 1, 60000);
        // The chained tool skips the check of its fresh login and goes straight to the upload.
        QVERIFY(m_server->requestsTo("/2/users/show.json").isEmpty());
        QVERIFY(m_server->requestsTo("/2/friendships/create.json").isEmpty());
        // The Sina upload failed: its error box shows the server's text, and nothing chains.
        QTRY_VERIFY(std::any_of(m_messages->messages.cbegin(), m_messages->messages.cend(),
                                [](const KelvMessageSink::Message &m) { return m.text == R"({"error":"busy"})"; }));
        QCOMPARE(m_server->requestsTo("/api/t/add_pic").size(), 1);
        QCOMPARE(loginSettings().value(kSinaKey).toString(), QStringLiteral("24680"));
        m_store.secrets.clear();
    }

    // --- The upload request --------------------------------------------------------------

    void uploadBodies_data()
    {
        QTest::addColumn<bool>("qq");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("sent");
        QTest::addColumn<QByteArray>("textValue");
        QTest::newRow("sina at the limit") << false << QSize(2048, 12) << "a b" << QSize(2048, 12)
                                           << QByteArray("a%20b");
        // One pixel too wide: both sides shrink in proportion, 2049 by 2049 to 2048 by 2048.
        QTest::newRow("sina over the limit") << false << QSize(2049, 2049) << "a b" << QSize(2048, 2048)
                                             << QByteArray("a%20b");
        // Only the width is limited, so a height of 2600 passes unchanged.
        QTest::newRow("sina tall") << false << QSize(300, 2600) << "" << QSize(300, 2600) << QByteArray();
        // The height follows the width: 4200 * 2048 / 2100 = 4096.
        QTest::newRow("sina tall and wide") << false << QSize(2100, 4200) << "x" << QSize(2048, 4096)
                                            << QByteArray("x");
        // The character's three UTF-8 bytes are written as %E6%97%A9 and "!" as %21, while "~",
        // ".", "-" and "_" stay as they are.
        QTest::newRow("sina unicode") << false << QSize(8, 8) << QStringLiteral("早~.-_!") << QSize(8, 8)
                                      << QByteArray("%E6%97%A9~.-_%21");
        QTest::newRow("qq at the limit") << true << QSize(2000, 12) << "a b" << QSize(2000, 12) << QByteArray("a b");
        QTest::newRow("qq over the limit") << true << QSize(2001, 2001) << "a b" << QSize(2000, 2000)
                                           << QByteArray("a b");
        // QQ gets plain UTF-8 with no percent-encoding, so a "%20" typed by the user arrives as
        // those three characters.
        QTest::newRow("qq unicode") << true << QSize(8, 8) << QStringLiteral("早安 %20") << QSize(8, 8)
                                    << QStringLiteral("早安 %20").toUtf8();
        QTest::newRow("qq empty") << true << QSize(8, 8) << "" << QSize(8, 8) << QByteArray();
    }
    // Publishing from the form: the picture is limited to the service's width, and the
    // body the server receives is exactly the service's parts, the JPEG and the closing
    // line, with a fresh boundary and the body's length as Content-Length.
    void uploadBodies()
    {
        QFETCH(bool, qq);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(QSize, sent);
        QFETCH(QByteArray, textValue);
        const QString path = qq ? "/api/t/add_pic" : "/2/statuses/upload.json";
        m_server->replies.insert(path, {200, R"({"ok":1})", {}});
        std::unique_ptr<KelvSNSWeiboTool> tool = formTool(qq, size);
        publish(*tool, text);
        QTRY_COMPARE(m_server->requestsTo(path).size(), 1);
        const KelvFakeWeiboServer::Request request = m_server->requestsTo(path)[0];
        QCOMPARE(request.method, QByteArray("POST"));

        // The 30 is the length of "multipart/form-data; boundary="; the next check confirms that
        // this text really precedes the value.
        const QByteArray boundary = headerValue(request.head, "content-type").mid(30);
        QCOMPARE(headerValue(request.head, "content-type"), "multipart/form-data; boundary=" + boundary);
        // Five groups of five characters joined by dashes, with "--" at both ends as part of the
        // boundary itself. The delimiter lines in the body add two more dashes in front.
        QVERIFY2(QRegularExpression("^--([0-9A-Z]{5}-){4}[0-9A-Z]{5}--$").match(QString::fromLatin1(boundary)).hasMatch(),
                 boundary.constData());
        QCOMPARE(headerValue(request.head, "content-length"), QByteArray::number(request.body.size()));

        QList<QPair<QByteArray, QByteArray>> parts;
        // The order counts, since the expected text is compared as one piece. The three empty QQ
        // fields have to be sent as well.
        if (qq)
            parts = {{"access_token", kQqToken.toUtf8()}, {"oauth_consumer_key", "123456789"},
                     {"oauth_version", "2.a"}, {"openid", "OPENid7"}, {"scope", "all"}, {"format", "json"},
                     {"content", textValue}, {"clientip", ""}, {"jing", ""}, {"wei", ""}};
        else
            parts = {{"status", textValue}, {"access_token", kSinaToken.toUtf8()}, {"long", "0.0"}, {"lat", "0.0"}};
        QByteArray head;
        for (const auto &part : parts)
            head += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.first + "\"\r\n\r\n"
                    + part.second + "\r\n";
        // The picture comes last; its file name is "pic" for QQ and empty for Sina.
        head += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"pic\"; filename=\""
                + (qq ? "pic" : "") + "\"\r\nContent-Type: image/jpeg\r\n\r\n";
        const QByteArray tail = "\r\n--" + boundary + "--\r\n";
        QVERIFY(request.body.startsWith(head));
        // The fake server cuts the body at Content-Length, so a length that was too small would
        // show up here as a missing closing line.
        QVERIFY(request.body.endsWith(tail));
        // What remains between the two known pieces is the JPEG. It is decoded and judged by its
        // size, not compared byte by byte.
        const QByteArray jpeg = request.body.mid(head.size(), request.body.size() - head.size() - tail.size());
        QImage picture;
        QVERIFY(picture.loadFromData(jpeg, "JPEG"));
        QCOMPARE(picture.size(), sent);
        // Finished: the progress window goes before the success question.
        QTRY_COMPARE(m_messages->messages.size(), 1);
        QCOMPARE(m_messages->messages[0].kind, KelvMessageSink::Question);
        QVERIFY(!tool->progressWindow()->isVisible());
        m_store.secrets.clear();
    }

    // Every body draws its own boundary, and never one that occurs in a part.
    void uploadBoundary()
    {
        QCOMPARE_NE(KelvSNSUploadBody::randomBoundary(), KelvSNSUploadBody::randomBoundary());
        KelvSNSUploadBody body;
        body.addText(QStringLiteral("status"), "says --AAAAA-- inside");
        // The first draw occurs in the text above and the second is empty, so both are refused and
        // the third is taken.
        QList<QByteArray> draws{"--AAAAA--", "", "--BBBBB--"};
        const QByteArray bytes = body.finish([&draws] { return draws.takeFirst(); });
        // An empty list shows that all three were drawn and that drawing stopped at the first
        // usable one.
        QVERIFY(draws.isEmpty());
        QCOMPARE(body.contentType(), QByteArray("multipart/form-data; boundary=--BBBBB--"));
        // A delimiter is "--" plus the boundary, so "--BBBBB--" gives "----BBBBB--", and the
        // closing line adds another "--".
        QCOMPARE(bytes, QByteArray("----BBBBB--\r\nContent-Disposition: form-data; name=\"status\"\r\n\r\nsays --AAAAA-- "
                                   "inside\r\n----BBBBB----\r\n"));
    }

    void publishAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("follow");
        QTest::addColumn<QStringList>("opened");
        // The paths of the pages opened after a Yes, as configure() set them for the two services.
        QTest::newRow("yes") << 200 << int(QMessageBox::Yes) << false << QStringList{"/sina", "/qq"};
        QTest::newRow("no") << 200 << int(QMessageBox::No) << true << QStringList();
        // The failed Sina upload asks no question, so the Yes applies to the QQ one and just that
        // page opens.
        QTest::newRow("server error") << 400 << int(QMessageBox::Yes) << false << QStringList{"/qq"};
    }
    // After a Sina upload: the success question (Yes opens the service's page, No
    // nothing) or, for a failed upload, the server's text as it is and no question;
    // either way the QQ cross-post follows. The follow request goes only when ticked.
    void publishAnswers()
    {
        QFETCH(int, status);
        QFETCH(int, answer);
        QFETCH(bool, follow);
        QFETCH(QStringList, opened);
        const QByteArray error = "<b>bad</b> token";
        m_server->replies.insert("/2/statuses/upload.json", {status, status == 200 ? R"({"id":1})" : error, {}});
        m_server->replies.insert("/api/t/add_pic", {200, R"({"ret":0})", {}});
        m_server->replies.insert("/2/friendships/create.json", {200, R"({"id":2})", {}});
        KelvSNSStoredLogin(kQqKey, true).save({QStringLiteral("OPENid7"), kQqOpenKey, kQqToken});
        QList<KelvMessageSink::Message> messages;
        QStringList urls;
        // The recorder answers again once this test ends, however it ends.
        const auto restore = qScopeGuard([this] {
            KelvMessageSink::getInstance()->setQueryHandler({});
            // Reset first: a plain assignment would build the new recorder before destroying the
            // old one.
            m_messages.reset();
            m_messages = std::make_unique<KelvMessageRecorder>();
        });
        KelvMessageSink::getInstance()->setMessageHandler([&](const KelvMessageSink::Message &message) {
            messages << message;
            return message.kind == KelvMessageSink::Question ? QMessageBox::StandardButton(answer) : QMessageBox::Ok;
        });
        KelvMessageSink::getInstance()->setQueryHandler([&](const KelvMessageSink::Query &query) {
            // Cuts off the server's address and leaves the path, such as "/sina", which is what
            // the rows list.
            urls << query.url.toString().mid(m_server->url().size());
            return KelvMessageSink::Answer{true, {}, {}, {}, 0, {}};
        });

        std::unique_ptr<KelvSNSWeiboTool> tool = formTool(false, QSize(30, 20));
        // Holds because formTool() makes a Sina tool when its first argument is false.
        auto *sina = static_cast<KelvSNSSinaWeibo *>(tool.get());
        // An earlier choice to follow is withdrawn by an unticked box.
        sina->setFollowOnPublish(true);
        tool->composeForm()->findChild<QCheckBox *>(QStringLiteral("followCheckBox"))->setChecked(follow);
        tool->composeForm()->findChild<QCheckBox *>(QStringLiteral("toQqChkbox"))->setChecked(true);
        publish(*tool, QStringLiteral("both"));
        // Publishing copies the state of the box, so an unticked one overrides the true set above.
        QCOMPARE(sina->followOnPublish(), follow);
        QTRY_COMPARE(m_server->requestsTo("/api/t/add_pic").size(), 1);
        QTRY_COMPARE(messages.size(), 2);
        QVERIFY(m_server->requestsTo("/api/t/add_pic")[0].body.contains("\r\n\r\nboth\r\n"));
        QCOMPARE(m_server->requestsTo("/2/friendships/create.json").size(), follow ? 1 : 0);
        const QString question = QStringLiteral("Published to sina weibo successfully, do you want to view it?");
        const bool sinaFailed = status != 200;
        // Searched by text, as the order in which the two services' messages arrive is not
        // assumed.
        const auto sinaMessage = std::find_if(messages.cbegin(), messages.cend(), [&](const KelvMessageSink::Message &m) {
            return m.text == question || m.text == QString::fromUtf8(error);
        });
        QVERIFY(sinaMessage != messages.cend());
        QCOMPARE(sinaMessage->text, sinaFailed ? QString::fromUtf8(error) : question);
        QCOMPARE(sinaMessage->kind, sinaFailed ? KelvMessageSink::Warning : KelvMessageSink::Question);
        if (sinaFailed)
            QCOMPARE(sinaMessage->textFormat, Qt::PlainText);
        QVERIFY(std::any_of(messages.cbegin(), messages.cend(), [](const KelvMessageSink::Message &m) {
            return m.text == QStringLiteral("Published to qq weibo successfully, do you want to view it?");
        }));
        QTRY_COMPARE(urls.size(), opened.size());
        // Both lists are sorted, so the order in which the pages open does not matter.
        std::sort(urls.begin(), urls.end());
        std::sort(opened.begin(), opened.end());
        QCOMPARE(urls, opened);
        m_store.secrets.clear();
    }

    // The bar shows whole percents; a report without a total leaves it as it was.
    void uploadProgress()
    {
        KelvTestQq qq;
        QProgressBar *bar = qq.progressBar();
        QVERIFY(!qq.progressWindow()->isVisible());
        // Percents are rounded down: 1 of 3 gives 33 and 2 of 3 gives 66. Totals of 0 and -1 allow
        // no division, so the bar keeps its value from the step before.
        const QList<QPair<QPair<qint64, qint64>, int>> steps{
            {{1, 3}, 33}, {{0, 0}, 33}, {{2, 3}, 66}, {{5, -1}, 66}, {{3, 3}, 100}};
        for (const auto &step : steps) {
            QVERIFY(QMetaObject::invokeMethod(&qq, "on_uploadProgress", Q_ARG(qint64, step.first.first),
                                              Q_ARG(qint64, step.first.second)));
            // The window appears with a report, also with one that lacks a total.
            QVERIFY(qq.progressWindow()->isVisible());
            QCOMPARE(bar->value(), step.second);
        }
        QCOMPARE(qq.progressWindow()->findChild<QLabel *>()->text(), QStringLiteral("Publishing to qq Weibo ..."));
    }

    // --- The compose forms -------------------------------------------------------------

    void formPreviews_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<int>("panelY");
        // The panel's place follows the image's height, which is at least 160: a preview 100 high
        // gives 160 - 82 = 78.
        QTest::newRow("wide, small") << QSize(220, 100) << QSize(220, 100) << 160 - 82;
        // One pixel over the limit of 220: the width shrinks to 220 and the height, 99.5 after
        // scaling, is rounded back to 100.
        QTest::newRow("wide, large") << QSize(221, 100) << QSize(220, 100) << 160 - 82;
        // The height has the same limit of 220. The preview is taller than 160 here, so it sets
        // the panel's place: 220 - 82 = 138.
        QTest::newRow("tall, large") << QSize(100, 221) << QSize(100, 220) << 220 - 82;
        QTest::newRow("square, large") << QSize(300, 300) << QSize(220, 220) << 220 - 82;
        QTest::newRow("square, small") << QSize(161, 161) << QSize(161, 161) << 161 - 82;
    }
    void formPreviews()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, preview);
        QFETCH(int, panelY);
        KelvSNSSinaWeiboWidget form;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        form.setPicture(picture);
        QLabel *image = form.findChild<QLabel *>(QStringLiteral("wbImage"));
        QCOMPARE(image->pixmap().size(), preview);
        QCOMPARE(image->maximumWidth(), preview.width());
        QCOMPARE(image->minimumHeight(), 160);
        QVERIFY(form.facePanel());
        QCOMPARE(form.facePanel()->geometry(), QRect(0, panelY, 320, 160));
    }

    void formCounter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "140 characters left.";
        QTest::newRow("one letter") << "a" << "139 characters left.";
        QTest::newRow("two letters") << "ab" << "139 characters left.";
        // Three letters are one and a half characters, rounded up to two: 140 - 2 = 138. One
        // letter costs as much as two for the same reason.
        QTest::newRow("three letters") << "abc" << "138 characters left.";
        QTest::newRow("one chinese") << QStringLiteral("早") << "139 characters left.";
        QTest::newRow("chinese and letter") << QStringLiteral("早a") << "138 characters left.";
        // 290 letters count as 145, five more than the limit.
        QTest::newRow("too long") << QString(290, QLatin1Char('x')) << "-5 characters left.";
    }
    // The counter counts a Chinese character as one and two Latin letters as one, and
    // goes below zero without stopping anything.
    void formCounter()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        KelvSNSQqWeiboWidget form;
        auto *editor = form.findChild<QPlainTextEdit *>(QStringLiteral("wbText"));
        QCOMPARE(editor->toPlainText(), QStringLiteral("Share from Kelvari."));
        QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("Share from Kelvari."));
        // The default text starts out selected, so a single Delete empties the editor and the
        // counter starts from nothing.
        QTest::keyClick(editor, Qt::Key_Delete);
        editor->insertPlainText(text);
        QCOMPARE(editor->toPlainText(), text);
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("wbTextCount"))->text(), shown);
    }

    void formEmoticons_data()
    {
        QTest::addColumn<bool>("qq");
        QTest::addColumn<QString>("appended");
        QTest::newRow("sina") << false << QStringLiteral("[呵呵]");
        QTest::newRow("qq") << true << QStringLiteral("/微笑 ");
    }
    // The panel holds the 50 emoticons ten a row; the button shows and hides it, and a
    // chosen one appends its code at the end of the text.
    void formEmoticons()
    {
        QFETCH(bool, qq);
        QFETCH(QString, appended);
        std::unique_ptr<KelvSNSWeiboWidget> form;
        if (qq)
            form = std::make_unique<KelvSNSQqWeiboWidget>();
        else
            form = std::make_unique<KelvSNSSinaWeiboWidget>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QFrame *panel = form->facePanel();
        QVERIFY(panel && panel->isHidden());
        const QList<QAbstractButton *> buttons = form->faceGroup()->buttons();
        QCOMPARE(buttons.size(), 50);
        QCOMPARE(buttons.last()->toolTip(), qq ? QStringLiteral("红旗") : QStringLiteral("国旗"));
        auto *grid = qobject_cast<QGridLayout *>(panel->layout());
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->columnCount(), 10);
        // Row 4, column 9 is the last of 5 by 10 places. The grid holds the label around the
        // button, not the button.
        QCOMPARE(grid->itemAtPosition(4, 9)->widget(), buttons.last()->parentWidget());
        // Every animation is there, showing its first frame, and plays only while the panel shows.
        const auto movieStates = [&buttons](QMovie::MovieState state) {
            for (QAbstractButton *button : buttons) {
                // The animation belongs to the label that is the button's parent.
                QMovie *movie = qobject_cast<QLabel *>(button->parentWidget())->movie();
                QVERIFY2(movie && movie->isValid() && movie->frameCount() == 2, qPrintable(button->toolTip()));
                QCOMPARE(movie->state(), state);
                QCOMPARE(movie->currentImage().size(), QSize(24, 24));
            }
        };
        movieStates(QMovie::NotRunning);

        auto *faceButton = form->findChild<QPushButton *>(QStringLiteral("wbFaceBtn"));
        QTest::mouseClick(faceButton, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        movieStates(QMovie::Running);
        auto *editor = form->findChild<QPlainTextEdit *>(QStringLiteral("wbText"));
        // The cursor goes to the start to prove that the code is added at the end of the text and
        // not at the cursor.
        editor->moveCursor(QTextCursor::Start);
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Share from Kelvari.") + appended);
        QVERIFY(panel->isHidden());
        movieStates(QMovie::NotRunning);
        // Choosing an emoticon hands the focus to the editor, so the user can go on typing.
        QCOMPARE(form->focusWidget(), editor);
        // Two presses: the first shows the panel, the second hides it again without a choice.
        QTest::mouseClick(faceButton, Qt::LeftButton);
        QTest::mouseClick(faceButton, Qt::LeftButton);
        QVERIFY(panel->isHidden());
    }

    // A face file that cannot be read or parsed is reported, and leaves no panel: the
    // emoticon button then does nothing.
    void formFaceFileErrors()
    {
        QFile broken(QStringLiteral("broken.xml"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The text breaks off inside a tag, so the file opens but cannot be parsed.
        broken.write("<root><faces><face phrase=\"a\"");
        broken.close();
        KelvSNSSinaWeiboWidget form;
        const QList<QPair<QString, QString>> cases{
            {QStringLiteral("missing/face.xml"), QStringLiteral("Cannot open file missing/face.xml")},
            {QStringLiteral("broken.xml"), QStringLiteral("Parsing error for file broken.xml")}};
        for (const auto &item : cases) {
            // Emptied for each case, so that the count of one below belongs to this file alone.
            m_messages->messages.clear();
            QVERIFY(!form.loadFaces(item.first));
            QVERIFY(!form.facePanel());
            QCOMPARE(m_messages->messages.size(), 1);
            QCOMPARE(m_messages->messages[0].kind, KelvMessageSink::Critical);
            QCOMPARE(m_messages->messages[0].title, QStringLiteral("Critical Error"));
            QCOMPARE(m_messages->messages[0].text, item.second);
            QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("wbFaceBtn")), Qt::LeftButton);
            // Setting a picture also places the panel, so it has to work when there is none.
            form.setPicture(QImage(QSize(10, 10), QImage::Format_RGB32));
        }
        // A failed load is not final: the regular file brings the panel back to the same form.
        QVERIFY(form.loadFaces(KelvSNSWeiboWidget::kFaceFile));
        QCOMPARE(form.faceGroup()->buttons().size(), 50);
    }

    // The forms' fixed texts and the Sina follow box, which starts unticked.
    void formTexts()
    {
        KelvSNSSinaWeiboWidget sina;
        QCOMPARE(sina.objectName(), QStringLiteral("KelvSNSSinaWeiboWidgetClass"));
        QVERIFY(!sina.findChild<QCheckBox *>(QStringLiteral("followCheckBox"))->isChecked());
        QCOMPARE(sina.findChild<QCheckBox *>(QStringLiteral("followCheckBox"))->text(), QStringLiteral("Follow Kelvari"));
        QCOMPARE(sina.findChild<QCheckBox *>(QStringLiteral("toQqChkbox"))->text(),
                 QStringLiteral("Publish to qq weibo simultaneously"));
        KelvSNSQqWeiboWidget qq;
        QVERIFY(!qq.findChild<QCheckBox *>(QStringLiteral("followCheckBox")));
        QCOMPARE(qq.findChild<QCheckBox *>(QStringLiteral("toSinaChkbox"))->text(),
                 QStringLiteral("Publish to sina weibo simultaneously"));
        qq.setUserName(QStringLiteral("<b>Bo</b>"));
        QLabel *name = qq.findChild<QLabel *>(QStringLiteral("wbUserName"));
        // The name comes from the service and may contain markup; in plain text format the label
        // shows the tags as characters.
        QCOMPARE(name->text(), QStringLiteral("Hi, <b>Bo</b>"));
        QCOMPARE(name->textFormat(), Qt::PlainText);
    }

    // Cancel hides the form and sends nothing.
    void formCancel()
    {
        std::unique_ptr<KelvSNSWeiboTool> tool = formTool(true, QSize(20, 20));
        QTRY_VERIFY(tool->composeDialog()->isVisible());
        // Counted once the form is open, when the request confirming the stored login has already
        // been made.
        const int before = m_server->requests.size();
        QTest::mouseClick(tool->composeForm()->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QVERIFY(!tool->composeDialog()->isVisible());
        QVERIFY(!tool->loginView());
        QCOMPARE(m_server->requests.size(), before);
        QVERIFY(m_store.secrets.contains(kQqKey));
        m_store.secrets.clear();
    }

private:
    // The service addresses and keys in ./settings/config.ini of the test folder.
    void configure(const QString &base)
    {
        // The values reach the file when this object is destroyed at the end, so a tool made after
        // the call finds them there.
        QSettings config(QStringLiteral("./settings/config.ini"), QSettings::IniFormat);
        config.beginGroup(QStringLiteral("Sharing"));
        config.setValue(QStringLiteral("Sina_Api_Base"), base);
        config.setValue(QStringLiteral("Sina_Web_Page"), base + "/sina");
        config.setValue(QStringLiteral("Sina_App_Key"), QStringLiteral("1234567890"));
        config.setValue(QStringLiteral("Sina_Follow_Uid"), QStringLiteral("1000"));
        config.setValue(QStringLiteral("Sina_Follow_Screen_Name"), QStringLiteral("Kelvari Team"));
        config.setValue(QStringLiteral("QQ_Api_Base"), base);
        config.setValue(QStringLiteral("QQ_Web_Page"), base + "/qq");
        config.setValue(QStringLiteral("QQ_Redirect"), base + "/qqland");
        config.setValue(QStringLiteral("QQ_App_Key"), QStringLiteral("123456789"));
    }

    // A tool with a stored login whose activation takes a plain picture of that size.
    std::unique_ptr<KelvSNSWeiboTool> storedLoginTool(bool qq, const QSize &size = QSize(40, 30))
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(200, 60, 30));
        if (qq) {
            // The login is saved before the tool is made; active() then finds it and checks it
            // with the server instead of opening the login window.
            KelvSNSStoredLogin(kQqKey, true).save({QStringLiteral("OPENid7"), kQqOpenKey, kQqToken});
            auto tool = std::make_unique<KelvTestQq>();
            tool->picture = picture;
            return tool;
        }
        KelvSNSStoredLogin(kSinaKey, false).save({QStringLiteral("1357"), QString(), kSinaToken});
        auto tool = std::make_unique<KelvTestSina>();
        tool->picture = picture;
        return tool;
    }

    // A tool activated with a stored login that the server confirms: its form opens.
    std::unique_ptr<KelvSNSWeiboTool> formTool(bool qq, const QSize &size)
    {
        // The reply must be in place before active() sends the request; without it the server
        // would answer 404 and the form would not open.
        m_server->replies.insert(qq ? "/api/user/info" : "/2/users/show.json",
                                 {200, qq ? R"({"data":{"nick":"Bo"},"ret":0})" : R"({"screen_name":"Ada"})", {}});
        std::unique_ptr<KelvSNSWeiboTool> tool = storedLoginTool(qq, size);
        tool->active(nullptr, nullptr);
        // The form is not open yet at this point, because the server's answer needs the event
        // loop. Callers wait for it, as publish() does.
        return tool;
    }

    // Writes the text into the open form and presses Publish.
    static void publish(KelvSNSWeiboTool &tool, const QString &text)
    {
        // If the form does not open, this returns from publish() alone: the failure is recorded,
        // but the calling test continues.
        QTRY_VERIFY(tool.composeDialog()->isVisible());
        tool.composeForm()->findChild<QPlainTextEdit *>(QStringLiteral("wbText"))->setPlainText(text);
        QTest::mouseClick(tool.composeForm()->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        // The form is gone as soon as the click returns, before the upload has finished.
        QVERIFY(!tool.composeDialog()->isVisible());
        QVERIFY(!tool.composeForm()->isVisible());
    }

    static QLabel *formLabel(const KelvSNSWeiboTool &tool, const char *name)
    {
        return tool.composeForm()->findChild<QLabel *>(QLatin1String(name));
    }

    // The value of a request header, by its name in lower case.
    static QByteArray headerValue(const QByteArray &head, const QByteArray &name)
    {
        // Splitting at "\n" leaves a "\r" at the end of a line, which trimmed() removes from the
        // value.
        for (const QByteArray &line : head.split('\n')) {
            const int colon = line.indexOf(':');
            // Lines without a colon, such as the request line "POST /path HTTP/1.1", are passed
            // over.
            if (colon > 0 && line.left(colon).trimmed().toLower() == name)
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }

    // More than one colour: something was painted.
    static bool hasContent(const QImage &image)
    {
        // One fixed format makes the pixel values comparable; the top left pixel is the reference
        // for the others.
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (pixels.pixel(x, y) != pixels.pixel(0, 0))
                    return true;
            }
        }
        return false;
    }

    static void closeLogin(KelvSNSWeiboTool &tool)
    {
        // Does nothing when no login window was opened, so tests can call it for either outcome.
        if (tool.loginView())
            tool.loginView()->close();
    }

    // Files of the test folder and the user's settings that hold a token or open key.
    QStringList secretFiles() const
    {
        QStringList found;
        // The user's home holds the native settings and whatever the web view keeps.
        const QStringList roots{m_dir->path(), QDir::homePath()};
        for (const QString &root : roots) {
            // Hidden files are included, since settings and caches often lie under names that
            // start with a dot; Subdirectories makes the search descend into folders.
            QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                // A file that cannot be opened is skipped and does not count as a find.
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray contents = file.readAll();
                for (const QString &secret : {kSinaToken, kQqToken, kQqOpenKey}) {
                    // The encoded form is searched for too, because older entries held the token
                    // that way. A file holding several of the secrets is listed once for each.
                    if (contents.contains(secret.toUtf8())
                        || contents.contains(KelvSNSStoredLogin::encodeStr(secret).toUtf8()))
                        found << file.fileName();
                }
            }
        }
        return found;
    }

    // The one store for all tests. It is held by value, while the three members below are made
    // anew by init().
    KelvSNSMemoryCredentialStore m_store;
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvFakeWeiboServer> m_server;
    std::unique_ptr<KelvMessageRecorder> m_messages;
};

int main(int argc, char **argv)
{
    // Has to be set before the application object exists. The web engine needs the shared contexts
    // to draw its pages into the widgets' windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    TestKelvSharing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kelvsharing.moc"
