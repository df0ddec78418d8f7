/*
 * Drives the zoom, About and feedback commands through their active() calls and checks what the
 * view, the box, the server or the user then gets. Modal forms and message boxes go through the
 * handlers of KelvMessageSink, so a test can type into a form and collect messages without a
 * person present. The feedback tests write a host into the settings file of a temporary working
 * folder, activate the command, then wait for its replyHandled signal. The working folder,
 * application name, version and locale set in initTestCase are shared by the later tests, whose
 * expected request strings depend on them.
 */
#include "KelvAboutWidget.h"
#include "KelvAppTestSupport.h"
#include "KelvCanvasFixture.h"
#include "KelvDialog.h"
#include "KelvFeedbackwidget.h"
#include "KelvGLTestContext.h"
#include "KelvInsideToolAbout.h"
#include "KelvInsideToolZoom.h"
#include "KelvInsidetoolFeedback.h"
#include "KelvMessageSink.h"
#include "KelvTestActions.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The commands that leave the document alone: the two zooms, the About box and the
// feedback form with its request.
class TestKelvViewCommands : public QObject
{
    Q_OBJECT

private:
    KelvCanvasFixture m_fixture;
    QTemporaryDir m_folder;
    QString m_previousFolder;
    // Filled by the message handler from initTestCase and emptied before each test row, so a size
    // checked in a test counts that row's messages alone.
    QList<KelvMessageSink::Message> m_messages;

    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    // Callers write the host before they create the command. A failed QVERIFY in here leaves this
    // helper but not the calling test, which runs on with the failure recorded.
    void setFeedbackHost(const QString &host)
    {
        QVERIFY(writeFile(m_folder.filePath(QStringLiteral("settings/config.ini")),
                          "[Server]\nFeedback_Host=" + host.toUtf8() + "\n"));
    }

    // Runs the command with the form driven as a user would: types the text, then ends
    // with "ok", "cancel" or "escape"; the modal run is the dialog's own.
    void feedback(KelvInsidetoolFeedback &command, const QString &text, const QString &ending,
                  QImage *shot = nullptr)
    {
        // The handler captures this call's arguments by reference, so it must not outlive the
        // call; it is replaced by an empty one before returning.
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            // exec() blocks until the form closes, so the input is queued first and runs inside
            // the modal loop. With the dialog as context object, the timer is dropped if the
            // dialog is destroyed.
            QTimer::singleShot(0, dialog, [&, dialog] {
                auto *edit = dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"));
                QTest::keyClicks(edit, text);
                // The picture has to be taken before the ending, which closes the form.
                if (shot)
                    *shot = dialog->grab().toImage();
                // Whatever is neither "ok" nor "cancel" ends with Escape, a misspelt ending
                // included. The key goes to the text field, where a typing user has the focus, and
                // has to reach the dialog from there.
                if (ending == QLatin1String("ok"))
                    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
                else if (ending == QLatin1String("cancel"))
                    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                                      Qt::LeftButton);
                else
                    QTest::keyClick(edit, Qt::Key_Escape);
            });
            return dialog->exec();
        });
        command.active(nullptr, nullptr);
        KelvMessageSink::getInstance()->setDialogHandler({});
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY(m_folder.isValid());
        // Read before the switch below, as cleanupTestCase needs the old folder to go back to.
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder.path()));
        // Name, version and default locale come back in the feedback request as name=Kelvari,
        // version=1.9.5 and lang=zh_CN; changing one here means changing the expected URLs too.
        QCoreApplication::setApplicationName(QStringLiteral("Kelvari"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.9.5"));
        QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
        // Answering Ok at once keeps a message box from blocking the run. The handler captures
        // this object, so cleanupTestCase has to take it out of the sink.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &message) {
            m_messages << message;
            return QMessageBox::Ok;
        });
    }

    // The working folder is put back before m_folder goes away with this object, so the process is
    // not left in a deleted directory.
    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setMessageHandler({});
        QDir::setCurrent(m_previousFolder);
    }

    void init() { m_messages.clear(); }

    // Runs after each test row, including those that never opened the fixture, so close() has to
    // cope with nothing being open.
    void cleanup() { m_fixture.close(); }

    // "Zoom to 100%" twice stays at 100 % rather than going back to the previous zoom.
    void actualPixelsTwiceStays()
    {
        m_fixture.open(QSize(800, 600), QSize(400, 300));
        m_fixture.addLayer(solidImage(800, 600, Qt::gray));
        canvas()->zoomOut(false);
        canvas()->zoomOut(false);
        // Makes sure the test starts away from 100 %; otherwise the first activation would prove
        // nothing, and a return to the previous zoom could go unnoticed.
        QVERIFY(canvas()->getCanvasScaleText() < 100);
        KelvInsideToolZoom command(nullptr, true);
        command.active(m_fixture.document(), nullptr);
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        command.active(m_fixture.document(), nullptr);
        QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        // The same zoom in two units: the text value is a percentage, the scale a factor, so 100.0
        // matches 1.0f.
        QCOMPARE(canvas()->getScale(), 1.0f);
    }

    // "Adapt to the screen": a large picture at a zoom step where it fits, a small one
    // at 100 %, both centred in the view.
    void adaptsToTheScreen_data()
    {
        QTest::addColumn<QSize>("document");
        QTest::addColumn<bool>("actualPixels");
        // In the 400 x 300 view the width is the tighter limit: 400 / 2000 allows 20 %, while 300
        // / 900 would allow 33 %. The 120 x 80 picture fits unscaled.
        QTest::newRow("larger than the view") << QSize(2000, 900) << false;
        QTest::newRow("smaller than the view") << QSize(120, 80) << true;
    }

    void adaptsToTheScreen()
    {
        QFETCH(QSize, document);
        QFETCH(bool, actualPixels);
        const QSize window(400, 300);
        m_fixture.open(document, window);
        m_fixture.addLayer(solidImage(document.width(), document.height(), Qt::gray));
        // Moves the view off the zoom it opened with, so that the result checked below comes from
        // the command.
        canvas()->zoomIn(false);
        KelvInsideToolZoom(nullptr, false).active(m_fixture.document(), nullptr);
        if (actualPixels)
            QCOMPARE(canvas()->getCanvasScaleText(), 100.0);
        else
            QVERIFY(canvas()->getCanvasScaleText() < 100);
        // Both document corners are mapped into view coordinates. For 120 x 80 at 100 % they land
        // near (140, 110) and (260, 190), with the centre at (200, 150). The checks allow half a
        // pixel at the edges and one pixel at the centre for rounding.
        const QPointF topLeft = canvas()->canvasCoordtoUI(QPointF(0, 0));
        const QPointF bottomRight = canvas()->canvasCoordtoUI(QPointF(document.width(), document.height()));
        QVERIFY(topLeft.x() >= -0.5 && topLeft.y() >= -0.5);
        QVERIFY(bottomRight.x() <= window.width() + 0.5 && bottomRight.y() <= window.height() + 0.5);
        const QPointF centre = (topLeft + bottomRight) / 2;
        QVERIFY(qAbs(centre.x() - window.width() / 2.0) <= 1 && qAbs(centre.y() - window.height() / 2.0) <= 1);
    }

    // Covers no document at all and a document that has no view. There is nothing to compare: the
    // test passes when both calls return.
    void zoomWithoutViewDoesNothing()
    {
        KelvContext document;
        KelvInsideToolZoom(nullptr, true).active(nullptr, nullptr);
        KelvInsideToolZoom(nullptr, false).active(&document, nullptr);
    }

    void centresOnTheDesktop_data()
    {
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("expected");
        // Each coordinate is the desktop's origin plus half of the free space: (1920 - 500) / 2 =
        // 710 and (1080 - 300) / 2 = 390. Two screens count as one area, so the box may straddle
        // their border.
        QTest::newRow("one screen") << QRect(0, 0, 1920, 1080) << QSize(500, 300) << QPoint(710, 390);
        QTest::newRow("two screens side by side") << QRect(0, 0, 3840, 1080) << QSize(500, 300) << QPoint(1670, 390);
        // Half of the free space is 250.5 in both directions, (1001 - 500) / 2 and (801 - 300) /
        // 2, and the fraction is dropped.
        QTest::newRow("odd sizes round down") << QRect(0, 0, 1001, 801) << QSize(500, 300) << QPoint(250, 250);
        // The desktop starts at a negative x, which must be added: -1280 + (3200 - 400) / 2 = 120.
        QTest::newRow("screen left of the primary") << QRect(-1280, 0, 3200, 1080) << QSize(400, 200)
                                                    << QPoint(-1280 + 1400, 440);
    }

    void centresOnTheDesktop()
    {
        QFETCH(QRect, desktop);
        QFETCH(QSize, box);
        QFETCH(QPoint, expected);
        QCOMPARE(KelvInsideToolAbout::centredOn(desktop, box), expected);
    }

    void aboutIsShownCentred()
    {
        KelvInsideToolAbout command(nullptr);
        command.active(nullptr, nullptr);
        // Checked before getInstance(), so that the box examined below is the one the command
        // made.
        QVERIFY(KelvAboutWidget::exists());
        KelvAboutWidget *box = KelvAboutWidget::getInstance(QString(), nullptr);
        QVERIFY(box->isVisible());
        // The virtual geometry spans all screens of the desktop, which is the area the rows of
        // centresOnTheDesktop describe.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        QCOMPARE(box->pos(), KelvInsideToolAbout::centredOn(desktop, box->size()));
        saveShot(box->grab().toImage(), QStringLiteral("about.png"));
        // A second activation reuses the box.
        command.active(nullptr, nullptr);
        QCOMPARE(KelvAboutWidget::getInstance(QString(), nullptr), box);
        // The box is a shared instance, so it is removed here rather than left visible for the
        // tests that follow.
        KelvAboutWidget::destroyInstance();
    }

    // Every value is percent-encoded as UTF-8, so nothing in the text ends it or the query.
    void encodesTheRequest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("feedback");
        // The text is put in double quotes before encoding, hence %22 at both ends, and even an
        // empty text gives %22%22. Quotes inside the text are encoded the same way without a
        // further escape, so a quoted text starts and ends with two of them.
        QTest::newRow("delimiters") << "a&b=c#d" << QByteArray("%22a%26b%3Dc%23d%22");
        QTest::newRow("empty") << "" << QByteArray("%22%22");
        QTest::newRow("utf-8, space, plus, question mark") << QString::fromUtf8("ü +?") << QByteArray("%22%C3%BC%20%2B%3F%22");
        QTest::newRow("quote and percent") << "\"50%\"" << QByteArray("%22%2250%25%22%22");
    }

    void encodesTheRequest()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, feedback);
        const QUrl url = KelvInsidetoolFeedback::requestUrl(QStringLiteral("http://example.invalid"), text);
        // toEncoded() gives the bytes as they are sent; a decoded form of the URL would hide
        // whether a delimiter had been escaped.
        QCOMPARE(url.toEncoded(), "http://example.invalid/feedback.php?name=Kelvari&version=1.9.5&lang=zh_CN&feedback="
                                      + feedback);
    }

    // Through the form and a loopback server: the exact request line, and what each
    // reply shows.
    void sendsAndAnswers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The rows pin an order of checks: a leading 0 means failure even if SUCCESS follows, then
        // SUCCESS in upper case at any position means thanks, and other replies stay silent. An
        // empty text column marks the silent rows.
        QTest::newRow("0 means no connection")
            << QByteArray("0abc") << QString() << "Failed to connect to network, please check your network connection";
        QTest::newRow("just 0") << QByteArray("0") << QString()
                                << "Failed to connect to network, please check your network connection";
        QTest::newRow("SUCCESS anywhere thanks")
            << QByteArray("xSUCCESS") << "Thank you" << "Your feedback has been submitted to our database. Thank you!";
        QTest::newRow("0 before SUCCESS is a failure")
            << QByteArray("0SUCCESS") << QString() << "Failed to connect to network, please check your network connection";
        QTest::newRow("empty shows nothing") << QByteArray() << QString() << QString();
        QTest::newRow("lower case success shows nothing") << QByteArray("success") << QString() << QString();
    }

    void sendsAndAnswers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, title);
        QFETCH(QString, text);
        KelvLoopbackServer server;
        server.replyBody = reply;
        setFeedbackHost(server.url());
        KelvInsidetoolFeedback command(nullptr);
        // Created before the command runs, so that the signal cannot be missed.
        QSignalSpy handled(&command, &KelvInsidetoolFeedback::replyHandled);
        QImage shot;
        feedback(command, QStringLiteral("a&b=c#d"), QStringLiteral("ok"), &shot);
        // Waiting here keeps the event loop running, which the network exchange needs. The signal
        // also comes for replies that show nothing, so the silent rows have a definite moment at
        // which to check that no message appeared.
        QTRY_COMPARE(handled.size(), 1);
        QCOMPARE(server.requests.size(), 1);
        // The match runs on to the HTTP version and line end, so nothing may follow the encoded
        // text in the query.
        QVERIFY2(server.requests[0].startsWith(
                     "GET /feedback.php?name=Kelvari&version=1.9.5&lang=zh_CN&feedback=%22a%26b%3Dc%23d%22 HTTP/1.1\r\n"),
                 server.requests[0].constData());
        if (text.isEmpty()) {
            QVERIFY(m_messages.isEmpty());
            return;
        }
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, title);
        QCOMPARE(m_messages[0].text, text);
        QVERIFY(!m_messages[0].parent);
        saveShot(shot, QStringLiteral("feedback.png"));
    }

    // Cancel and Escape send nothing: the one request the server sees is the later OK.
    void cancelAndEscapeSendNothing_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("escape") << "escape";
    }

    void cancelAndEscapeSendNothing()
    {
        QFETCH(QString, ending);
        KelvLoopbackServer server;
        setFeedbackHost(server.url());
        KelvInsidetoolFeedback command(nullptr);
        QSignalSpy handled(&command, &KelvInsidetoolFeedback::replyHandled);
        feedback(command, QStringLiteral("dropped"), ending);
        // The form stays reachable through the command after it was closed, which lets its outcome
        // be checked here.
        QVERIFY(command.form());
        QVERIFY(!command.form()->isAccepted());
        QVERIFY(!command.form()->dialog()->isVisible());
        // A request that is never sent gives nothing to wait for, so a second, accepted run serves
        // as the end mark. Had the first run sent something, the server would hold two requests or
        // one with "dropped".
        feedback(command, QStringLiteral("kept"), QStringLiteral("ok"));
        QTRY_COMPARE(handled.size(), 1);
        QCOMPARE(server.requests.size(), 1);
        // The space after the closing %22 ends the request target, so the text sent is exactly
        // "kept".
        QVERIFY(server.requests[0].contains("feedback=%22kept%22 "));
    }

    // Each activation has a fresh, empty form; its title bar shows "Feedback".
    void freshFormEachTime()
    {
        setFeedbackHost(QStringLiteral("http://127.0.0.1:1"));
        KelvInsidetoolFeedback command(nullptr);
        QString seen;
        // Returns Rejected without running the dialog, so nothing is sent to the address above.
        // The text is read before typing, and the second activation overwrites what the first one
        // saw: "left over" would turn up in it if the form were reused with its content.
        KelvMessageSink::getInstance()->setDialogHandler([&seen](QDialog *dialog) {
            seen = dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
            QTest::keyClicks(dialog->findChild<QTextEdit *>(QStringLiteral("textEdit")), QStringLiteral("left over"));
            return int(QDialog::Rejected);
        });
        command.active(nullptr, nullptr);
        QCOMPARE(command.form()->objectName(), QStringLiteral("KelvFeedBackWidgetClass"));
        QCOMPARE(command.form()->size(), QSize(400, 300));
        QCOMPARE(command.form()->windowTitle(), QStringLiteral("Feedback"));
        command.active(nullptr, nullptr);
        KelvMessageSink::getInstance()->setDialogHandler({});
        QCOMPARE(seen, QString());
    }

    // No server at the address: nothing is shown.
    void networkErrorIsSilent()
    {
        // Listening briefly obtains a free port from the system, and closing it leaves an address
        // that refuses connections. The port is read first because a closed server reports 0.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        setFeedbackHost(QStringLiteral("http://127.0.0.1:%1").arg(port));
        KelvInsidetoolFeedback command(nullptr);
        QSignalSpy handled(&command, &KelvInsidetoolFeedback::replyHandled);
        feedback(command, QStringLiteral("hello"), QStringLiteral("ok"));
        // The signal is expected after a failed connection as well. Unlike a reply that starts
        // with 0, this failure shows no message.
        QTRY_COMPARE(handled.size(), 1);
        QVERIFY(m_messages.isEmpty());
    }
};

// The .moc include has to stay below the class, because Q_OBJECT is used in a source file and the
// generated code needs the full class definition.
KELV_SHARED_GL_TEST_MAIN(TestKelvViewCommands)
#include "tst_kelvviewcommands.moc"
