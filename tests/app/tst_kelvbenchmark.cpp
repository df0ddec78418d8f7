#include "KelvActionManager.h"
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionRecord.h"
#include "KelvBenchmarkLite.h"
#include "KelvBenchmarkResultInfo.h"
#include "KelvDialog.h"
#include "KelvFilterFixture.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageRecorder.h"
#include "KelvMessageSink.h"
#include "KelvRealProcDemo.h"
#include "KelvWebViewPolicy.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <QWebEngineView>

#include <memory>

namespace {

const QString kFloodGuid = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38D57");
const QString kBrightnessGuid = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632004");
constexpr int kWebWaitMs = 60000;

// A page server on 127.0.0.1 that keeps the request lines it was sent.
class RankingServer : public QObject
{
public:
    RankingServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    requests << request.left(request.indexOf("\r\n"));
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<html><body>Rank 1</body></html>");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // The query of the first request for the ranking page.
    QUrlQuery rankingQuery() const
    {
        for (const QByteArray &line : requests) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() > 1 && parts.at(1).startsWith("/benchmark/submitResult.php"))
                return QUrlQuery(QUrl::fromEncoded(parts.at(1)).query(QUrl::FullyEncoded));
        }
        return QUrlQuery();
    }
    QList<QByteArray> requests;

private:
    QTcpServer m_server;
};

// What the result panel showed when it was run.
struct ResultSeen {
    int panels = 0;
    QString label, score, load, title;
    int bar = -1;
    QUrl page;
    bool webView = false;
};

QImage patternPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 5) & 255, (y * 3) & 255, (x ^ y) & 255, 255));
    }
    return image;
}

// A frameless window that shows a picture, so that a grab of the desktop has a known
// content.
class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(const QImage &picture)
        : m_picture(picture)
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(picture.size());
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
};

// The BGRA bytes of an ARGB32 picture, as a host picture holds them.
QByteArray hostBytes(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    for (int y = 0; y < argb.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(argb.constScanLine(y)), argb.width() * 4);
    return bytes;
}

} // namespace

// The GPU benchmark (its score, ranking address, steps and result panel against a page
// server on 127.0.0.1) and the real-time demo over a window of known pixels, on the
// filters of the real plug-ins.
class TestKelvBenchmark : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvFilterFixture> m_fixture;

    static KelvToolBase *tool(const QString &guid)
    {
        return dynamic_cast<KelvToolBase *>(KelvToolManager::getInstance()->getTool(guid));
    }
    void writeServer(const QString &address)
    {
        QVERIFY(m_dir->write(QStringLiteral("settings/config.ini"),
                             QStringLiteral("[Server]\nBenchmark_Server=%1\n").arg(address).toUtf8()));
    }
    // A step list of the filters with their own default bytes ("missing" for a GUID no
    // plug-in has).
    QString writeSteps(const QStringList &guids)
    {
        KelvBatchActionRecord record;
        for (const QString &guid : guids) {
            auto *step = new KelvBatchActionFilter;
            step->setGuid(guid);
            step->setName(guid);
            if (KelvToolBase *filter = tool(guid))
                step->setParamByteArray(new QByteArray(filter->paramBytes()));
            record.addAction(step);
        }
        const QString path = m_dir->filePath(QStringLiteral("steps.kba"));
        return record.save(path) ? path : QString();
    }
    QString writePicture(QSize size)
    {
        const QString path = m_dir->filePath(QStringLiteral("test.png"));
        return patternPicture(size).save(path) ? path : QString();
    }

    // Runs a benchmark to its end on the current document; the result panel is read,
    // waited on until its page has loaded (when it loads one), and closed.
    ResultSeen runBenchmark(QStringList *texts = nullptr, int *finishedCount = nullptr, int *ticks = nullptr,
                            bool startTwice = false)
    {
        ResultSeen seen;
        KelvMessageSink::getInstance()->setDialogHandler([&seen](QDialog *dialog) {
            auto *panel = dialog->findChild<KelvBenchmarkResultInfo *>();
            if (!panel)
                return int(QDialog::Rejected);
            ++seen.panels;
            auto *view = panel->findChild<QWebEngineView *>(QStringLiteral("webView"));
            auto *load = panel->findChild<QLabel *>(QStringLiteral("loadLabel"));
            const auto loaded = [load] { return load->text() != QLatin1String("Loading ranking information..."); };
            if (!QTest::qWaitFor(loaded, kWebWaitMs))
                qWarning("the ranking page did not finish loading");
            seen.label = panel->findChild<QLabel *>(QStringLiteral("label"))->text();
            seen.score = panel->findChild<QLabel *>(QStringLiteral("scoreLabel"))->text();
            seen.bar = panel->findChild<QLabel *>(QStringLiteral("columnLabel"))->minimumWidth();
            seen.load = load->text();
            seen.page = view ? view->url() : QUrl();
            seen.webView = view != nullptr;
            seen.title = dialog->windowTitle();
            panel->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            return dialog->result();
        });
        KelvBenchmarkLite benchmark;
        QSignalSpy finished(&benchmark, &KelvBenchmarkLite::finished);
        QSignalSpy info(&benchmark, &KelvBenchmarkLite::infoChanged);
        std::unique_ptr<QSignalSpy> tickSpy;
        benchmark.start();
        if (startTwice)
            benchmark.start();
        if (ticks)
            tickSpy = std::make_unique<QSignalSpy>(benchmark.getStepTimer(), &QTimer::timeout);
        if (!finished.wait(120000) && finished.isEmpty())
            qWarning("the benchmark did not finish");
        QCoreApplication::processEvents();
        KelvMessageSink::getInstance()->setDialogHandler({});
        if (texts) {
            for (const QList<QVariant> &signal : std::as_const(info))
                *texts << signal.first().toString();
        }
        if (finishedCount)
            *finishedCount = int(finished.size());
        if (ticks && tickSpy)
            *ticks = int(tickSpy->size());
        return seen;
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        // The program's own action list names the steps.
        QVERIFY(KelvActionManager::getInstance(QStringLiteral(":/KelvUI/Resources/action_design.xml"))
                    ->getAction(kFloodGuid));
        KelvToolManager *tools = KelvToolManager::getInstance();
        tools->setToolsPath(qEnvironmentVariable("KELV_APP_DIR") + QStringLiteral("/plugin"));
        tools->loadTools();
        QVERIFY2(tool(kFloodGuid) && tool(kBrightnessGuid), "the filter plug-ins did not load");
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        KelvGlobalSettings::getInstance()->setImageLimitPixel(40);
        // The ranking page needs a web view, which root is not given: these tests stand in
        // for a normal user (and turn the engine's sandbox off in their environment).
        KelvWebViewPolicy::setRunsAsRootOverride(false);
    }
    void cleanupTestCase() { KelvWebViewPolicy::setRunsAsRootOverride(std::nullopt); }
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        // The theme's picture that warms the filters up.
        QVERIFY(patternPicture(QSize(7, 4)).save(m_dir->filePath(QStringLiteral("indicator.png"))));
        QVERIFY(m_dir->write(QStringLiteral("data/skin/Metro_Image/ui/toolbutton_indicator.png"),
                             m_dir->read(QStringLiteral("indicator.png"))));
        m_fixture = std::make_unique<KelvFilterFixture>();
        m_fixture->open(patternPicture(QSize(16, 12)));
    }
    void cleanup()
    {
        KelvBenchmarkLite::setResources(QString(), QString());
        m_fixture.reset();
        m_dir.reset();
    }

    void score_data()
    {
        QTest::addColumn<qint64>("usedMs");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("usedTime");
        QTest::newRow("40 s") << qint64(40000) << 2500 << "40";
        QTest::newRow("no time") << qint64(0) << 100000 << "1";
        QTest::newRow("negative") << qint64(-250) << 100000 << "1";
        QTest::newRow("1 ms") << qint64(1) << 100000000 << "0.001";
        QTest::newRow("12.345 s") << qint64(12345) << 8100 << "12.345";
    }
    // Score and the time the ranking address carries.
    void score()
    {
        QFETCH(qint64, usedMs);
        QFETCH(int, score);
        QFETCH(QString, usedTime);
        QCOMPARE(KelvBenchmarkResultInfo::scoreOf(usedMs), score);
        const QUrlQuery query(KelvBenchmarkResultInfo::rankingUrl(QStringLiteral("http://127.0.0.1:9"), usedMs,
                                                                  QStringLiteral("g"), QStringLiteral("c"),
                                                                  QStringLiteral("en")));
        QCOMPARE(query.queryItemValue(QStringLiteral("usedTime")), usedTime);
        QCOMPARE(query.queryItemValue(QStringLiteral("score")), QString::number(score));
    }

    void bar_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("expected");
        // A panel of 450 beside a score text of 70 leaves 350.
        QTest::newRow("full at 12000") << 12000 << 350;
        QTest::newRow("full at 10000") << 10000 << 350;
        QTest::newRow("half") << 5000 << 175;
        QTest::newRow("truncated") << 2500 << 87;
        QTest::newRow("nothing") << 0 << 0;
        QTest::newRow("1 ms run") << 100000000 << 350;
    }
    void bar()
    {
        QFETCH(int, score);
        QFETCH(int, expected);
        QCOMPARE(KelvBenchmarkResultInfo::barWidth(score, 450, 70), expected);
        QCOMPARE(KelvBenchmarkResultInfo::barWidth(score, 450, 500), 0);
    }

    void rankingNames_data()
    {
        QTest::addColumn<QString>("gpu");
        QTest::addColumn<QString>("cpu");
        QTest::newRow("plain") << "llvmpipe (LLVM 15.0.6, 256 bits)" << "Intel(R) Xeon(R) CPU";
        QTest::newRow("delimiters") << "GPU&score=1#x" << "a=b&c";
        QTest::newRow("plus and percent") << "Radeon+ 100%25" << "x+y %41";
        QTest::newRow("leading blanks") << "  spaced" << "       Intel(R) Core(TM)";
        QTest::newRow("non-Latin") << "显卡" << "Процессор";
    }
    // Every name reaches the server as it was, and none changes another field.
    void rankingNames()
    {
        QFETCH(QString, gpu);
        QFETCH(QString, cpu);
        const QUrl url = KelvBenchmarkResultInfo::rankingUrl(QStringLiteral("http://127.0.0.1:8080"), 40000, gpu,
                                                             cpu, QStringLiteral("de_DE"));
        QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(url.path(), QStringLiteral("/benchmark/submitResult.php"));
        QVERIFY(url.fragment().isNull());
        // As a server decodes the query, with "+" read as a blank.
        QString query = url.query(QUrl::FullyEncoded);
        query.replace(QLatin1Char('+'), QLatin1String("%20"));
        const QUrlQuery decoded(query);
        QCOMPARE(decoded.queryItems().size(), 7);
        QCOMPARE(decoded.queryItemValue(QStringLiteral("gpu"), QUrl::FullyDecoded), gpu);
        QCOMPARE(decoded.queryItemValue(QStringLiteral("cpu"), QUrl::FullyDecoded), cpu);
        QCOMPARE(decoded.queryItemValue(QStringLiteral("score")), QStringLiteral("2500"));
        QCOMPARE(decoded.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("Unknown Name"));
        QCOMPARE(decoded.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded), QStringLiteral("Unknown Email"));
        QCOMPARE(decoded.queryItemValue(QStringLiteral("lang")), QStringLiteral("de_DE"));
    }

    // The processor's brand string: at most 48 characters, the same on every call.
    void cpuBrand()
    {
        const QString brand = cpuBrandString();
        QVERIFY(brand.size() <= 48);
        QVERIFY(!brand.contains(QChar(0)));
        QCOMPARE(cpuBrandString(), brand);
#if defined(__i386__) || defined(__x86_64__)
        QVERIFY(!brand.isEmpty());
#endif
    }

    // The built-in step list: 224 filter steps over 50 filters of the four plug-ins, six
    // of them eight times, every one loaded. Run on a small picture it announces each
    // step from "0% " to "100% ", and the document ends with the test picture in "layer0"
    // and nothing to save. The page server gets the result.
    void builtInRun()
    {
        KelvBatchActionRecord record;
        QVERIFY(record.load(QStringLiteral(":/KelvUI/Resources/benchmarkLite.kba")));
        QFile file(QStringLiteral(":/KelvUI/Resources/benchmarkLite.kba"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream stream(&file);
        qint32 version = 0;
        stream >> version;
        QCOMPARE(version, 20101116);
        QCOMPARE(record.getActionList()->size(), 224);
        QMap<QString, int> uses;
        for (KelvBatchAction *step : std::as_const(*record.getActionList())) {
            QCOMPARE(step->getType(), int(KelvBatchAction::Filter));
            const QString guid = static_cast<KelvBatchActionFilter *>(step)->getGuid();
            ++uses[guid];
            QVERIFY2(tool(guid), qPrintable(guid));
            const QString plugin = QDir(tool(guid)->getPath()).dirName();
            QVERIFY2(QStringList({"colors", "blurs", "sharpens", "distorts"}).contains(plugin), qPrintable(plugin));
        }
        QCOMPARE(uses.size(), 50);
        QCOMPARE(uses.values().count(8), 6);
        QCOMPARE(uses.values().count(4), 44);

        RankingServer server;
        writeServer(server.address());
        KelvBenchmarkLite::setResources(QString(), writePicture(QSize(24, 16)));
        QStringList texts;
        int finished = 0;
        const ResultSeen seen = runBenchmark(&texts, &finished);
        QCOMPARE(finished, 1);
        QCOMPARE(texts.first(), QStringLiteral("Initializing Benchmark..."));
        QCOMPARE(texts.size(), 225);
        QVERIFY2(texts.at(1).startsWith(QLatin1String("0% Apply:")), qPrintable(texts.at(1)));
        QVERIFY2(texts.last().startsWith(QLatin1String("100% Apply:")), qPrintable(texts.last()));
        QCOMPARE(seen.panels, 1);
        QCOMPARE(seen.title, QStringLiteral("Benchmark Result"));
        QVERIFY2(seen.label.startsWith(QLatin1String("Graphics card:")), qPrintable(seen.label));
        QVERIFY(seen.label.contains(QRegularExpression(QStringLiteral("\nUsed time:\\d+ ms$"))));
        QVERIFY(seen.score.startsWith(QLatin1String("Score ")));
        QCOMPARE(seen.load, QString());
        const QUrlQuery query = server.rankingQuery();
        QCOMPARE(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("Unknown Name"));
        QCOMPARE(query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded), QStringLiteral("Unknown Email"));
        QCOMPARE(query.queryItemValue(QStringLiteral("cpu"), QUrl::FullyDecoded), cpuBrandString());
        QCOMPARE(query.queryItemValue(QStringLiteral("score")), seen.score.mid(6));

        KelvLayerManager *layers = m_fixture->document()->getLayerManager();
        QCOMPARE(layers->getActiveLayer()->getLayerName(), QStringLiteral("layer0"));
        QCOMPARE(layers->getActiveLayer()->getWidth(), 24);
        QVERIFY(!m_fixture->document()->isSaveAble());
        QVERIFY2(m_fixture->messages().isEmpty(), qPrintable(m_fixture->messages().join(QLatin1Char('|'))));
    }

    // A step without its filter: the run goes on, the panel tells how many steps found
    // no tool and nothing is sent. A run started twice ticks once per step.
    void missingTool()
    {
        RankingServer server;
        writeServer(server.address());
        KelvBenchmarkLite::setResources(writeSteps({kBrightnessGuid, QStringLiteral("{NO-SUCH-FILTER}"), kFloodGuid}),
                                        writePicture(QSize(20, 10)));
        QStringList texts;
        int finished = 0, ticks = 0;
        const ResultSeen seen = runBenchmark(&texts, &finished, &ticks, true);
        QCOMPARE(finished, 1);
        QCOMPARE(ticks, 4); // the preparation and three steps
        // Each start says it begins; the missing step says nothing.
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts.at(1), QStringLiteral("Initializing Benchmark..."));
        QVERIFY(texts.at(2).startsWith(QLatin1String("33% Apply:")));
        QVERIFY(texts.at(3).startsWith(QLatin1String("100% Apply:")));
        QCOMPARE(seen.panels, 1);
        QVERIFY2(seen.load.startsWith(QLatin1String("1 of 3 steps")), qPrintable(seen.load));
        QVERIFY(seen.page.isEmpty());
        QVERIFY(server.requests.isEmpty());
    }

    // As root the panel makes no web view: the ranking address goes to the desktop's
    // browser, and the panel says where the page is (or that it could not be opened,
    // after a box that gives the address to open by hand).
    void rankingInBrowserForRoot_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("load");
        QTest::newRow("opened") << true << "The ranking page has been opened in your web browser.";
        QTest::newRow("no browser") << false << "The ranking page could not be opened in a web browser.";
    }
    void rankingInBrowserForRoot()
    {
        QFETCH(bool, opened);
        QFETCH(QString, load);
        KelvWebViewPolicy::setRunsAsRootOverride(true);
        QList<QUrl> handed;
        KelvMessageSink::getInstance()->setQueryHandler([&handed, opened](const KelvMessageSink::Query &query) {
            KelvMessageSink::Answer answer;
            if (query.kind == KelvMessageSink::Url)
                handed << query.url;
            answer.accepted = opened;
            return answer;
        });
        const auto restore = qScopeGuard([] {
            KelvWebViewPolicy::setRunsAsRootOverride(false);
            KelvMessageSink::getInstance()->setQueryHandler({});
        });
        RankingServer server;
        writeServer(server.address());
        KelvBenchmarkLite::setResources(writeSteps({kBrightnessGuid}), writePicture(QSize(8, 8)));
        KelvMessageRecorder recorder;
        const ResultSeen seen = runBenchmark();
        QCOMPARE(seen.panels, 1);
        QVERIFY(!seen.webView);
        QCOMPARE(seen.load, load);
        QCOMPARE(handed.size(), 1);
        QCOMPARE(recorder.messages.size(), opened ? 0 : 1);
        if (!opened) {
            QCOMPARE(recorder.messages[0].kind, KelvMessageSink::Warning);
            QVERIFY(recorder.messages[0].text.endsWith(QLatin1Char('\n') + handed[0].toDisplayString()));
        }
        QCOMPARE(handed[0].path(), QStringLiteral("/benchmark/submitResult.php"));
        QCOMPARE(QUrlQuery(handed[0]).queryItemValue(QStringLiteral("score")), seen.score.mid(6));
        QVERIFY(server.requests.isEmpty()); // the browser, not the program, asks for the page
    }

    // Without a server the panel is complete but for the ranking.
    void offline()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        writeServer(QStringLiteral("http://127.0.0.1:%1").arg(port));
        KelvBenchmarkLite::setResources(writeSteps({kBrightnessGuid}), writePicture(QSize(8, 8)));
        const ResultSeen seen = runBenchmark();
        QCOMPARE(seen.panels, 1);
        QCOMPARE(seen.load, QStringLiteral("Network error"));
        QVERIFY(seen.score.startsWith(QLatin1String("Score ")));
    }

    void failures_data()
    {
        QTest::addColumn<bool>("stepsMissing");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("step list") << true
                                   << QStringList{"Error: Failed to load benchmark actions!",
                                                  "Benchmark Error: Failed to load benchmark actions!"};
        QTest::newRow("test picture") << false
                                      << QStringList{"Error: Failed to load benchmark picture!",
                                                     "Benchmark Error: Failed to load benchmark picture!"};
    }
    // An unreadable step list or test picture ends the run once, with its warnings and
    // without a result.
    void failures()
    {
        QFETCH(bool, stepsMissing);
        QFETCH(QStringList, messages);
        const QString absent = m_dir->filePath(QStringLiteral("absent"));
        KelvBenchmarkLite::setResources(stepsMissing ? absent : writeSteps({kBrightnessGuid}), absent);
        int finished = 0;
        QStringList texts;
        const ResultSeen seen = runBenchmark(&texts, &finished);
        QCOMPARE(finished, 1);
        QCOMPARE(seen.panels, 0);
        QCOMPARE(m_fixture->messages(), messages);
        QCOMPARE(texts, QStringList{"Initializing Benchmark..."});
    }

    // Nothing starts without a document, and the caller's wait still ends.
    void noDocument()
    {
        m_fixture->close();
        KelvBenchmarkLite benchmark;
        QSignalSpy info(&benchmark, &KelvBenchmarkLite::infoChanged);
        QSignalSpy finished(&benchmark, &KelvBenchmarkLite::finished);
        benchmark.start();
        QVERIFY(info.isEmpty());
        QCOMPARE(finished.size(), 1);
        QVERIFY(!benchmark.getStepTimer()->isActive());
    }

    // A document that goes before the first tick ends the run once; a start after a step
    // list that failed to load runs with the next one.
    void documentGoneAndRestart()
    {
        KelvBenchmarkLite::setResources(writeSteps({kBrightnessGuid}), writePicture(QSize(8, 8)));
        KelvBenchmarkLite benchmark;
        QSignalSpy finished(&benchmark, &KelvBenchmarkLite::finished);
        benchmark.start();
        m_fixture->close();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(!benchmark.getStepTimer()->isActive());

        m_fixture->open(patternPicture(QSize(16, 12)));
        KelvBenchmarkLite::setResources(m_dir->filePath(QStringLiteral("absent")), writePicture(QSize(8, 8)));
        benchmark.start();
        QTRY_COMPARE(finished.size(), 2);
        m_fixture->messages().clear();
        KelvBenchmarkLite::setResources(writeSteps({kBrightnessGuid}), writePicture(QSize(8, 8)));
        KelvMessageSink::getInstance()->setDialogHandler([](QDialog *) { return int(QDialog::Accepted); });
        benchmark.start();
        QTRY_COMPARE(finished.size(), 3);
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(benchmark.getStepCount(), 1);
    }

    // The desktop under a window of known pixels: top row first, every alpha 255. Under a
    // scale factor the rectangle is still the logical one, its pixels the logical pixels.
    void captureDesktop()
    {
        const QImage pattern = patternPicture(QSize(64, 40));
        PatternWindow window(pattern);
        window.move(30, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(window.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QRect rect(QPoint(30, 20), pattern.size());
        QByteArray bytes(64 * 40 * 4, char(7));
        int count = 0;
        QTRY_VERIFY(captureDesktopRect(rect, reinterpret_cast<uchar *>(bytes.data()), &count)
                    && bytes == hostBytes(pattern));
        QCOMPARE(count, 64 * 40 * 4);
        // Off the screen's edge: what is outside comes out opaque black.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect edge(screen.right() - 1, 0, 4, 1);
        QByteArray outside(16, char(7));
        QVERIFY(captureDesktopRect(edge, reinterpret_cast<uchar *>(outside.data()), &count));
        QCOMPARE(outside.mid(8), QByteArray::fromHex("000000ff000000ff"));
        QCOMPARE(outside.at(3), char(255));
    }

    // One tick of the demo over a 640 x 480 window: one "Capture Layer" of that size whose
    // pixels are the window's after the flood filter's own full render. A layer of another
    // size skips the tick.
    void demoTick()
    {
        const QImage pattern = patternPicture(QSize(640, 480));
        PatternWindow window(pattern);
        window.move(40, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(QGuiApplication::primaryScreen()->grabWindow(0, 40, 30, 640, 480).toImage().convertToFormat(
                        QImage::Format_ARGB32)
                    == pattern);

        KelvFilterFixture empty;
        empty.open(QImage(1, 1, QImage::Format_ARGB32));
        KelvLayerManager *layers = empty.document()->getLayerManager();
        layers->deleteLayer(layers->getActiveLayer(), false);
        KelvRealProcDemo demo;
        demo.setRect(40, 30, 679, 509);
        QCOMPARE(demo.rect(), QRect(40, 30, 640, 480));
        demo.start();
        QVERIFY(demo.captureTimer()->isActive());
        QCOMPARE(demo.captureTimer()->interval(), 25);
        demo.stop();
        demo.captureAndRender();
        QCOMPARE(layers->getLayerCount(), 1);
        auto *layer = qobject_cast<KelvLayer *>(layers->getActiveLayer());
        QVERIFY(layer);
        QCOMPARE(layer->getLayerName(), QStringLiteral("Capture Layer"));
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(640, 480));
        QCOMPARE(KelvFilterFixture::canvas()->getCanvasWidth(), 640);
        const QByteArray processed = empty.pixels();

        // The reference: the same picture through the flood filter with the demo's bytes.
        KelvBatchActionRecord steps;
        QVERIFY(steps.load(QStringLiteral(":/KelvUI/Resources/demoAction.kba")));
        QCOMPARE(steps.getActionList()->size(), 1);
        auto *flood = static_cast<KelvBatchActionFilter *>(steps.getActionList()->first());
        QCOMPARE(flood->getGuid(), kFloodGuid);
        QCOMPARE(flood->getName(), QStringLiteral("Flood"));
        QCOMPARE(flood->getParamByteArray()->size(), 76);
        KelvFilterFixture reference;
        reference.open(pattern);
        tool(kFloodGuid)->readParamBytes(*flood->getParamByteArray());
        tool(kFloodGuid)->applyEntire(true);
        QCOMPARE(processed.size(), 640 * 480 * 4);
        QVERIFY(processed != hostBytes(pattern));
        QVERIFY(processed == reference.pixels());
        reference.close();

        // Another size: nothing is captured, processed or drawn.
        KelvFilterFixture other;
        other.open(patternPicture(QSize(32, 24)));
        const QByteArray before = other.pixels();
        demo.captureAndRender();
        QCOMPARE(other.document()->getLayerManager()->getLayerCount(), 1);
        QVERIFY(other.pixels() == before);
        QCOMPARE(KelvFilterFixture::canvas()->getCanvasWidth(), 32);
    }

    // The demo captures only into the document that was current when it started: another
    // document of the capture's size, or an empty one, opened meanwhile is left alone, and
    // the ticks go on once the demo's document is current again.
    void demoKeepsItsDocument()
    {
        const QImage pattern = patternPicture(QSize(64, 40));
        PatternWindow window(pattern);
        window.move(40, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        KelvFilterFixture own;
        own.open(QImage(1, 1, QImage::Format_ARGB32));
        KelvLayerManager *ownLayers = own.document()->getLayerManager();
        ownLayers->deleteLayer(ownLayers->getActiveLayer(), false);
        KelvRealProcDemo demo;
        demo.setRect(40, 30, 103, 69);
        demo.start();
        demo.stop();

        QImage grey(pattern.size(), QImage::Format_ARGB32);
        grey.fill(QColor(90, 90, 90));
        KelvFilterFixture sameSize;
        sameSize.open(grey);
        const QByteArray before = sameSize.pixels();
        demo.captureAndRender();
        QVERIFY(sameSize.pixels() == before);
        QCOMPARE(sameSize.document()->getLayerManager()->getLayerCount(), 1);

        KelvFilterFixture empty;
        empty.open(QImage(1, 1, QImage::Format_ARGB32));
        KelvLayerManager *emptyLayers = empty.document()->getLayerManager();
        emptyLayers->deleteLayer(emptyLayers->getActiveLayer(), false);
        demo.captureAndRender();
        QCOMPARE(emptyLayers->getLayerCount(), 0);
        QCOMPARE(ownLayers->getLayerCount(), 0);

        KelvContextManager *manager = KelvContextManager::getInstance();
        manager->setCurrentContext(manager->indexOfContext(own.document()));
        demo.captureAndRender();
        QCOMPARE(ownLayers->getLayerCount(), 1);
        QCOMPARE(ownLayers->getActiveLayer()->getLayerName(), QStringLiteral("Capture Layer"));

        // Once the demo's document is gone, no other takes its place; a new start takes
        // up an empty document, never a picture.
        own.close();
        manager->setCurrentContext(manager->indexOfContext(sameSize.document()));
        demo.captureAndRender();
        QVERIFY(sameSize.pixels() == before);
        demo.start();
        demo.stop();
        QVERIFY(!demo.document());
        demo.captureAndRender();
        QVERIFY(sameSize.pixels() == before);
        manager->setCurrentContext(manager->indexOfContext(empty.document()));
        demo.start();
        demo.stop();
        QCOMPARE(demo.document(), empty.document());
    }

    void demoRectangles_data()
    {
        QTest::addColumn<QRect>("edges"); // left, top, right, bottom in x, y, width, height
        QTest::addColumn<bool>("runs");
        QTest::newRow("null") << QRect(0, 0, -1, -1) << false;
        QTest::newRow("one pixel") << QRect(5, 5, 5, 5) << true;
        QTest::newRow("zero wide") << QRect(5, 5, 4, 20) << false;
        QTest::newRow("inverted") << QRect(50, 50, 10, 10) << false;
    }
    // The capture runs only over a rectangle with pixels in it.
    void demoRectangles()
    {
        QFETCH(QRect, edges);
        QFETCH(bool, runs);
        KelvRealProcDemo demo;
        demo.start();
        QVERIFY(!demo.captureTimer()->isActive());
        demo.setRect(edges.x(), edges.y(), edges.width(), edges.height());
        demo.start();
        QCOMPARE(demo.captureTimer()->isActive(), runs);
    }

    // Shown at its own size, the panel gives the ranking page its whole 100 pixels.
    void rankingViewHasItsRoom()
    {
        KelvDialog frame(new KelvBenchmarkResultInfo(12000, nullptr, 3, 224), KelvTitleWidget::TitleButtonFlag(0),
                         false, nullptr);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.findChild<QWebEngineView *>(QStringLiteral("webView"))->height(), 100);
        auto *load = frame.findChild<QLabel *>(QStringLiteral("loadLabel"));
        QVERIFY(load->height() >= load->heightForWidth(load->width()));
    }

    // The result panel as the user sees it.
    void resultPanelScreenshot()
    {
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("KELV_SCREENSHOT_DIR not set");
        writeServer(QStringLiteral("http://127.0.0.1:9"));
        auto *panel = new KelvBenchmarkResultInfo(40000);
        KelvDialog frame(panel, KelvTitleWidget::TitleButtonFlag(0), false, nullptr);
        frame.setWindowTitle(QStringLiteral("Benchmark Result"));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto *load = panel->findChild<QLabel *>(QStringLiteral("loadLabel"));
        QVERIFY(QTest::qWaitFor([load] { return load->text() == QLatin1String("Network error"); }, kWebWaitMs));
        QVERIFY(frame.grab().save(folder + QStringLiteral("/benchmark-result.png")));
        KelvDialog missingFrame(new KelvBenchmarkResultInfo(12000, nullptr, 3, 224), KelvTitleWidget::TitleButtonFlag(0), false, nullptr);
        missingFrame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&missingFrame));
        QVERIFY(missingFrame.grab().save(folder + QStringLiteral("/benchmark-result-missing.png")));
    }
};

KELV_SHARED_GL_TEST_MAIN(TestKelvBenchmark)

#include "tst_kelvbenchmark.moc"
