/*
 * Loads three tool plug-ins, checks what their entry points return, then uses the hand and zoom
 * tools on a 400 x 300 document in a smaller view. The libraries are loaded once in initTestCase()
 * and shared by the tests, which ask them for tools by name. A tool works on the canvas between
 * active() and disActive(). The hand is driven by emitting the canvas's mouse signals, the zoom
 * tools by release events sent to the canvas widget; the results are read from the canvas's origin
 * and scale.
 */
#include "KelvFilterFixture.h"
#include "KelvPluginEntryPoints.h"

#include <QMouseEvent>
#include <QTest>
#include <QTranslator>

#include <memory>

// The hand and zoom tools through their plug-ins' entry points, and the move-layer
// plug-in's entry points: identities, the view moved and zoomed on a document.
class TestKelvViewTools : public KelvFilterTestCase
{
    Q_OBJECT

private:
    KelvPluginEntryPoints m_hand{QStringLiteral(KELV_CANVASMOVE_PLUGIN)};
    KelvPluginEntryPoints m_zoom{QStringLiteral(KELV_ZOOM_PLUGIN)};
    KelvPluginEntryPoints m_arrow{QStringLiteral(KELV_ARROW_PLUGIN)};

    KelvCanvas *canvas() { return KelvFilterFixture::canvas(); }
    // A 400 x 300 document in a 200 x 150 view.
    void openDocument()
    {
        m_fixture->open(KelvGLTest::patternImage(400, 300));
        canvas()->setWindowSize(QRect(0, 0, 200, 150));
    }
    // sendEvent() delivers at once, so the effect can be checked right after the call. No press
    // goes before it: the zoom tools are expected to act on the release alone. The buttons still
    // held are given as none, as Qt reports them after the last one is let go.
    static void release(QWidget *widget, Qt::MouseButton button, QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(at), widget->mapToGlobal(QPointF(at)), button,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

private slots:
    void initTestCase()
    {
        // This slot hides the one of the base class, and Qt Test runs only the slot it finds here,
        // so the fixture's preparation has to be called by hand. If a library fails to load, Qt
        // Test runs none of the tests below.
        KelvFixtureTestCase::initTestCase();
        QVERIFY2(m_hand.load(), qPrintable(m_hand.library.errorString()));
        QVERIFY2(m_zoom.load(), qPrintable(m_zoom.library.errorString()));
        QVERIFY2(m_arrow.load(), qPrintable(m_arrow.library.errorString()));
    }

    void entryPoints()
    {
        QCOMPARE(*m_hand.names(), QStringList{"Move"});
        QCOMPARE(*m_zoom.names(), (QStringList{"Zoom In", "Zoom Out"}));
        // A second call must give the same two names, not a list that has grown by two.
        QCOMPARE(*m_zoom.names(), (QStringList{"Zoom In", "Zoom Out"}));
        QCOMPARE(*m_arrow.names(), QStringList{"Move"});
        // `instance` is the name the plug-in is asked for and `name` what the tool then calls
        // itself. They differ for the last entry, which is asked for as "Move" and answers
        // "Arrow".
        struct Identity {
            KelvPluginEntryPoints *plugin;
            const char *instance, *name, *guid, *info;
        } identities[] = {
            {&m_hand, "Move", "Move", "D2F51350-F3D7-4421-9797-FCDA373C7416", "This tool is to move canvas"},
            {&m_zoom, "Zoom In", "Zoom In", "282D79E8-5874-4EE0-A929-4964B7F6FB97", "Zoom In"},
            {&m_zoom, "Zoom Out", "Zoom Out", "282D79E8-5874-4EE0-A929-4964B7F6FB98", "Zoom Out"},
            {&m_arrow, "Move", "Arrow", "68C28A18-38F6-4DF1-8705-B36032C8B5AC",
             "This tool is to move the current layer"},
        };
        QObject parent;
        for (const Identity &identity : identities) {
            IKelvTool *tool = identity.plugin->instance(&parent, QString::fromLatin1(identity.instance));
            QVERIFY(tool);
            QCOMPARE((QStringList{tool->getName(), tool->getToolType(), tool->getGUID(), tool->getInfo(),
                                  tool->getVersion()}),
                     (QStringList{identity.name, "Common", identity.guid, identity.info, "1.0"}));
        }
        // Names must match exactly: another case or only the first word gives null.
        QVERIFY(!m_hand.instance(&parent, QStringLiteral("move")));
        QVERIFY(!m_zoom.instance(&parent, QStringLiteral("Zoom")));
        QVERIFY(m_arrow.instance(&parent, QStringLiteral("Move"))->eventRegistered(QStringLiteral("ARROWS")));
        QVERIFY(m_zoom.instance(&parent, QStringLiteral("Zoom In"))->eventRegistered(QStringLiteral("DOUBLE_CLICK")));
        for (KelvPluginEntryPoints *plugin : {&m_hand, &m_zoom, &m_arrow}) {
            // The caller owns the translator. It is taken out of the application before the
            // pointer deletes it, so German texts do not reach the later checks.
            std::unique_ptr<QTranslator> german(plugin->setInternational(QStringLiteral("de_DE")));
            QVERIFY(german);
            QCoreApplication::removeTranslator(german.get());
        }
    }

    // At scale 2 a 10-pixel drag moves the origin 20 image pixels; moves within the busy
    // period are dropped, and the next accepted one covers their way.
    void handDrag()
    {
        openDocument();
        canvas()->setScale(2, true);
        canvas()->setOrigin(QPointF(0, 0), true); // on the whole-pixel grid the view keeps
        // Read back instead of taken as zero, so the distances below hold even if the view
        // adjusted the origin it was given.
        const QPointF origin = canvas()->getOrigin();
        QObject parent;
        IKelvTool *hand = m_hand.instance(&parent, QStringLiteral("Move"));
        hand->active(m_fixture->document());
        QVERIFY(hand->isActive());
        emit canvas()->mousePress(50, 50);
        emit canvas()->mouseMove(60, 50);
        QCOMPARE(canvas()->getOrigin(), origin + QPointF(20, 0));
        emit canvas()->mouseMove(60, 53); // inside the busy period: dropped
        QCOMPARE(canvas()->getOrigin(), origin + QPointF(20, 0));
        // Ends the busy period by calling the tool's slot by name, so the test neither waits for a
        // timer nor depends on its length.
        const auto endBusyPeriod = [hand] { QVERIFY(QMetaObject::invokeMethod(hand, "onBusyTimeout")); };
        endBusyPeriod();
        // The dropped move did not become the new starting point: the way counts from (60, 50), so
        // 5 view pixels at scale 2 give 10 image pixels, not the 4 from (60, 53).
        emit canvas()->mouseMove(60, 55);
        QCOMPARE(canvas()->getOrigin(), origin + QPointF(20, 10));
        emit canvas()->mouseRelease(60, 55);
        // With the busy period over, only the release can be the reason that the next move is
        // ignored.
        endBusyPeriod();
        emit canvas()->mouseMove(80, 80); // released: the view stays
        QCOMPARE(canvas()->getOrigin(), origin + QPointF(20, 10));

        // Clicks in colour-picker mode do not start a drag.
        m_fixture->document()->setColorPickerMode(true);
        // If a drag did start, these 20 view pixels would add 40 to x.
        emit canvas()->mousePress(10, 10);
        emit canvas()->mouseMove(30, 10);
        QCOMPARE(canvas()->getOrigin(), origin + QPointF(20, 10));
        m_fixture->document()->setColorPickerMode(false);
        hand->disActive();
        QVERIFY(!hand->isActive());
    }

    // A left click zooms around the clicked point; right clicks and picker mode do nothing.
    void zoomAroundTheClick()
    {
        openDocument();
        canvas()->setScale(1, true);
        QObject parent;
        IKelvTool *zoomIn = m_zoom.instance(&parent, QStringLiteral("Zoom In"));
        IKelvTool *zoomOut = m_zoom.instance(&parent, QStringLiteral("Zoom Out"));
        zoomIn->active(m_fixture->document());
        const QPoint click(120, 40);
        // The image point under the mouse before the zoom; the same view point must still show it
        // afterwards.
        const QPointF under = canvas()->uiToCanvasCoord(click.x(), click.y(), false);
        release(canvas(), Qt::LeftButton, click);
        // The scale is image pixels to a view pixel, so zooming in makes it smaller.
        QVERIFY(canvas()->getScale() < 1.0f);
        const QPointF after = canvas()->uiToCanvasCoord(click.x(), click.y(), false);
        // One image pixel of difference is allowed in each direction, as the view keeps its origin
        // on whole pixels.
        QVERIFY2(std::abs(after.x() - under.x()) <= 1 && std::abs(after.y() - under.y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
        const float zoomed = canvas()->getScale();
        release(canvas(), Qt::RightButton, click);
        QCOMPARE(canvas()->getScale(), zoomed);
        m_fixture->document()->setColorPickerMode(true);
        release(canvas(), Qt::LeftButton, click);
        QCOMPARE(canvas()->getScale(), zoomed);
        m_fixture->document()->setColorPickerMode(false);
        zoomIn->disActive();

        zoomOut->active(m_fixture->document());
        release(canvas(), Qt::LeftButton, click);
        // One step out undoes one step in exactly, so the scale is back at 1.
        QCOMPARE(canvas()->getScale(), 1.0f);
        zoomOut->disActive();
        release(canvas(), Qt::LeftButton, click); // inactive: nothing
        QCOMPARE(canvas()->getScale(), 1.0f);
    }
};

QTEST_MAIN(TestKelvViewTools)
#include "tst_kelvviewtools.moc"
