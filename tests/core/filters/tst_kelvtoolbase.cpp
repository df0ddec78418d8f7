/*
 * Runs one plug-in tool, the test invert filter, through activation, preview, cancel, reset and
 * parameter saving. Previews are read back as an image from the layer's thumbnail texture and
 * compared with the source picture or with an inversion computed on the CPU. The fixture with its
 * 64 x 48 document is new for each case, while the tool comes from a static call and is not part
 * of that object. Because a busy period holds back renders, cases that change the amount after
 * activation first call endBusyPeriod(), then apply and look at the thumbnail.
 */
#include "KelvApplyAcquiredEvent.h"
#include "KelvApplyNotAcquiredEvent.h"
#include "KelvFilterFixture.h"
#include "KelvFilterWidget.h"
#include "KelvGlobalSettings.h"
#include "KelvHistogram.h"
#include "KelvHistory.h"
#include "KelvLayerMask.h"
#include "KelvToolApplyThread.h"
#include "KelvUIController.h"

#include <QSignalSpy>
#include <QSlider>
#include <QTest>

// Activation, the throttled preview in the layer's view thumbnail, the apply-lock events
// and deactivation, through the test invert filter.
class TestKelvToolBase : public QObject
{
    Q_OBJECT

private:
    KelvFilterFixture *m_fixture = nullptr;
    KelvToolBase *tool() { return KelvFilterFixture::invert(); }
    QImage thumb() { return m_fixture->layer()->getThumbTexture()->toQImage(); }
    static QImage picture() { return KelvGLTest::patternImage(64, 48); }
    // The bits of `channels` choose what is inverted: 1 red, 2 green, 4 blue. With 5 a pixel (10,
    // 20, 30) becomes (245, 20, 225); alpha is kept in every case.
    static QImage invertedPicture(int channels = 7)
    {
        QImage image = picture();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                image.setPixel(x, y, qRgba((channels & 1) ? 255 - qRed(c) : qRed(c),
                                           (channels & 2) ? 255 - qGreen(c) : qGreen(c),
                                           (channels & 4) ? 255 - qBlue(c) : qBlue(c), qAlpha(c)));
            }
        }
        return image;
    }
    // Sets the amount without a preview, as the preset panel does.
    void setAmount(double amount) { tool()->readParamBytes(KelvFilterFixture::amountBytes(amount)); }
    // Lets the busy period end. On a loaded machine the wait may end before its last
    // look at the timers, so the events due by then are handled once more.
    static void endBusyPeriod()
    {
        // qWait() runs the event loop while it waits, so timers can fire; a plain sleep would
        // leave the busy period open.
        QTest::qWait(20);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        // Qt Test runs no test function once initTestCase() has failed, so the cases below use
        // tool() without a null check.
        QVERIFY2(tool(), "the test filter plug-in did not load");
        QCOMPARE(tool()->getToolType(), QString("Filter"));
    }
    void init()
    {
        m_fixture = new KelvFilterFixture;
        m_fixture->open(picture());
    }
    void cleanup()
    {
        // The fixture goes first and the wait follows, so a busy period left open by one case does
        // not hold back the first render of the next.
        delete m_fixture;
        m_fixture = nullptr;
        endBusyPeriod();
    }

    void activationShowsPanelLocksAndPreviews()
    {
        // A spy records only what is emitted after its construction, so both must exist before
        // active().
        QSignalSpy locks(KelvUIController::getInstance(), &KelvUIController::lockUISignal);
        QSignalSpy unlocks(KelvUIController::getInstance(), &KelvUIController::unlockUISignal);
        tool()->active(m_fixture->document());
        QVERIFY(tool()->isActive());
        QCOMPARE(m_fixture->document()->getCurrentTool(), tool());
        QVERIFY(tool()->getWidget() && tool()->getWidget()->isVisible());
        QCOMPARE(locks.count(), 1);
        QCOMPARE(locks.first().first().toString(), QString("Filter"));
        QCOMPARE(KelvFilterFixture::amountOf(tool()), 1.0); // initParams
        tool()->apply();
        // No tolerance is given: at amount 1 every channel must be exactly 255 minus its old
        // value.
        QCOMPARE(KelvGLTest::maxDifference(thumb(), invertedPicture()), 0);
        // A second activation changes nothing.
        tool()->active(m_fixture->document());
        QCOMPARE(locks.count(), 1);

        tool()->disActive();
        QVERIFY(!tool()->isActive());
        QVERIFY(!tool()->getWidget()->isVisible());
        QCOMPARE(m_fixture->document()->getCurrentTool(), nullptr);
        QCOMPARE(unlocks.count(), 1);
        tool()->disActive(); // inactive: nothing
        QCOMPARE(unlocks.count(), 1);
    }

    // `setup` selects the branch in refusals(); an empty `message` means that the tool must refuse
    // without reporting anything.
    void refusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("layer mask") << "mask" << "Error: This tool doesn't support layer mask.";
        QTest::newRow("selection editing") << "selection" << "Error: This tool doesn't support selection mask.";
        QTest::newRow("no layers") << "empty" << "";
    }
    void refusals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        KelvContext *document = m_fixture->document();
        // A context without layers, used by the "no layers" row in place of the fixture's
        // document.
        KelvContext empty;
        if (setup == "mask") {
            m_fixture->layer()->createLayerMask();
            m_fixture->layer()->setEdittingMask(true);
        } else if (setup == "selection") {
            document->enterSelectionEditingMode();
        } else {
            document = &empty;
        }
        QSignalSpy locks(KelvUIController::getInstance(), &KelvUIController::lockUISignal);
        tool()->active(document);
        QVERIFY(!tool()->isActive());
        // A refused activation must leave nothing behind: no current tool in the document and no
        // lock of the interface.
        QCOMPARE(document->getCurrentTool(), nullptr);
        QCOMPARE(locks.count(), 0);
        // The empty message needs its own branch, because a list holding one empty string is not
        // equal to an empty list.
        QCOMPARE(m_fixture->messages(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // One render per busy period; a request inside it waits for the view's tick.
    void previewThrottle()
    {
        tool()->active(m_fixture->document());
        // Lets a busy period that activation may have begun run out, so the next apply() renders
        // at once.
        endBusyPeriod();
        // Amount 0 leaves the picture as it is and amount 1 inverts it, so the thumbnail tells
        // which of the two was rendered last.
        setAmount(0);
        tool()->apply();
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);
        setAmount(1);
        tool()->apply(); // inside the busy period
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);
        endBusyPeriod(); // the period ends without a render
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);
        // The tick is emitted by hand, so the moment of the delayed render does not depend on the
        // view's own timer.
        emit KelvFilterFixture::canvas()->timeOut();
        QCOMPARE(KelvGLTest::maxDifference(thumb(), invertedPicture()), 0);

        // Up to date: the tick renders nothing more.
        setAmount(0);
        endBusyPeriod();
        // setAmount() alone requests no render, so nothing is waiting and the thumbnail still
        // shows amount 1.
        emit KelvFilterFixture::canvas()->timeOut();
        QCOMPARE(KelvGLTest::maxDifference(thumb(), invertedPicture()), 0);
        // After the period a request renders at once.
        tool()->apply();
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);

        // After deactivation the tick no longer reaches the tool.
        setAmount(1);
        // This request falls into the busy period of the render just above, so it is still waiting
        // when the tool is deactivated.
        tool()->apply();
        tool()->disActive();
        endBusyPeriod();
        emit KelvFilterFixture::canvas()->timeOut();
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);
        QVERIFY(KelvFilterFixture::canvas()->isShowPreviewWhenApply());
    }

    void sliderPreviewsAndPreviewLeavesLayer()
    {
        tool()->active(m_fixture->document());
        endBusyPeriod();
        const QByteArray before = m_fixture->pixels();
        auto *slider = tool()->getWidget()->findChild<QSlider *>();
        QVERIFY(slider);
        // QSlider signals only a changed value; activation set the amount to 1, so going to 0 is a
        // change and starts a preview.
        slider->setValue(0);
        QCOMPARE(KelvFilterFixture::amountOf(tool()), 0.0);
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);
        QCOMPARE(m_fixture->pixels(), before);
        // Only the thumbnail may change: the latest place is still 2, so no other copy of the
        // layer was marked as the newest.
        QCOMPARE(m_fixture->layer()->getLatestPlace(), 2);
    }

    void channelMask_data()
    {
        // The same bits as in invertedPicture(): 5 is 1 + 4, red and blue without green.
        QTest::addColumn<int>("channels");
        QTest::newRow("green") << 2;
        QTest::newRow("red and blue") << 5;
        QTest::newRow("all") << 7;
    }
    void channelMask()
    {
        QFETCH(int, channels);
        m_fixture->document()->setCurrentChannel(channels);
        tool()->active(m_fixture->document());
        endBusyPeriod();
        tool()->apply();
        QCOMPARE(KelvGLTest::maxDifference(thumb(), invertedPicture(channels)), 0);
    }

    void applyLockEvents()
    {
        tool()->active(m_fixture->document());
        endBusyPeriod();
        setAmount(1);
        // postEvent() takes ownership, so the event must be on the heap and is not deleted here.
        // sendPostedEvents() then delivers it without a turn of the event loop.
        QCoreApplication::postEvent(tool(), new KelvApplyNotAcquiredEvent);
        QCoreApplication::sendPostedEvents(tool());
        QCOMPARE(KelvGLTest::maxDifference(thumb(), invertedPicture()), 0);

        endBusyPeriod();
        // The thumbnail shows amount 1 at this point, so it can match the plain picture only if
        // the thread's run leads to a new render.
        setAmount(0);
        KelvToolApplyThread thread(tool());
        thread.start();
        // The limit turns a thread that never ends into a failure instead of a hang. Once it has
        // ended, whatever it posted to the tool is already queued.
        QVERIFY(thread.wait(5000));
        QCoreApplication::sendPostedEvents(tool());
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);
        QCOMPARE(KelvApplyAcquiredEvent().type(), QEvent::Type(1011));
        QCOMPARE(KelvApplyNotAcquiredEvent().type(), QEvent::Type(1012));
    }

    // Queued calls and other events reach the tool through the object's own handling.
    void otherEventsPassOn()
    {
        bool called = false;
        // A queued call arrives as an event of the tool. If the tool's event handling kept unknown
        // events to itself, the lambda would never run.
        QMetaObject::invokeMethod(tool(), [&called] { called = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(called);
    }

    void cancelRestoresThumbAndLayer()
    {
        const QByteArray before = m_fixture->pixels();
        tool()->active(m_fixture->document());
        endBusyPeriod();
        tool()->apply();
        QCOMPARE(KelvGLTest::maxDifference(thumb(), invertedPicture()), 0);
        // Called by name, so cancel must stay known to the meta-object system. Within one thread
        // the call is direct, and the checks can follow at once.
        QMetaObject::invokeMethod(tool(), "cancel"); // as the tool manager does
        QVERIFY(!tool()->isActive());
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);
        QCOMPARE(m_fixture->pixels(), before);
        QCOMPARE(KelvFilterFixture::texels(m_fixture->layer()->getEntireTexture(), 4), before);
        // A cancelled filter leaves neither a step in the history nor a pending memo on the
        // document.
        QCOMPARE(m_fixture->document()->getHistory()->getMemoCount(), 0);
        QCOMPARE(m_fixture->document()->getLastMemo(), nullptr);
    }

    void resetKeepsToolActive()
    {
        tool()->active(m_fixture->document());
        endBusyPeriod();
        setAmount(0.25);
        tool()->apply();
        tool()->reset();
        QVERIFY(tool()->isActive());
        QVERIFY(tool()->getWidget()->isVisible());
        QCOMPARE(KelvFilterFixture::amountOf(tool()), 1.0);
        // The amount is back at 1, yet the thumbnail shows the unfiltered picture: reset() takes
        // the preview away and has not rendered a new one.
        QCOMPARE(KelvGLTest::maxDifference(thumb(), picture()), 0);
    }

    // With the histogram shown and updated live, it counts the preview, and counts the
    // layer again once the filter is cancelled.
    void histogramFollowsThePreview()
    {
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        settings->setHistogramVisible(true);
        settings->setHistogramRealtimeUpdate(true);
        KelvCanvas *canvas = KelvFilterFixture::canvas();
        // Copies the bins, so counts taken at different moments can be compared later.
        auto redBins = [canvas] {
            const int *bins = canvas->getHistogram()->getRedHistogram();
            return QVector<int>(bins, bins + KelvHistogram::kBins);
        };
        canvas->updateHistogram();
        const QVector<int> original = redBins();
        QSignalSpy updated(canvas, &KelvCanvas::histogramUpdated);
        tool()->active(m_fixture->document());
        endBusyPeriod();
        tool()->apply();
        QVERIFY(updated.count() >= 1);
        // Inversion counts a red value r as 255 - r, which moves the counts to other bins.
        QVERIFY(redBins() != original);
        QMetaObject::invokeMethod(tool(), "cancel");
        QCOMPARE(redBins(), original);
        settings->setHistogramVisible(false);
    }

    void parameterStack()
    {
        tool()->popParam(); // empty: nothing
        // Pushes 0.5 and 0.75, then makes 0.1 current. The pop brings back 0.75 and leaves 0.5
        // stored; after clearParamBuffers() a further pop finds nothing, so the amount stays 0.75
        // and does not become 0.5.
        setAmount(0.5);
        tool()->pushParam();
        setAmount(0.75);
        tool()->pushParam();
        setAmount(0.1);
        tool()->popParam();
        QCOMPARE(KelvFilterFixture::amountOf(tool()), 0.75);
        tool()->clearParamBuffers();
        tool()->popParam();
        // The bytes compared next encode this 0.75, which is 1.5 times 2^-1: 3fe is the sign with
        // the exponent, and the 8 after it is the fraction 0.5.
        QCOMPARE(KelvFilterFixture::amountOf(tool()), 0.75);
        // The bytes: one 8-byte big-endian double.
        QCOMPARE(tool()->paramBytes(), QByteArray::fromHex("3fe8000000000000"));
    }
};

QTEST_MAIN(TestKelvToolBase)
#include "tst_kelvtoolbase.moc"
