/*
 * Drives the tool registered as "Invert" through its base interface and checks pixels, history and
 * histogram around calls to active(). A small translucent picture is opened before each test, and
 * a test that needs another depth, selection or colour opens its own over it. Expected values come
 * from byte snapshots taken around an activation, so a snapshot has to follow the opening of the
 * picture it describes. The tests never confirm with ok(), because active() alone is expected to
 * do the whole job.
 */
#include "KelvColorToolFixture.h"
#include "KelvGlobalSettings.h"
#include "KelvHistogram.h"
#include "KelvHistory.h"
#include "KelvParamMemo.h"

#include <QSignalSpy>


// Invert from the colour plug-in: one activation inverts the layer and leaves no tool
// active; the refusals, undo and redo, and the histogram afterwards.
class TestKelvToolInvert : public KelvFilterTestCase
{
    Q_OBJECT

private:
    static KelvToolBase *tool() { return KelvColorTools::tool(QStringLiteral("Invert")); }
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }

private slots:
    void initTestCase()
    {
        // This slot hides the base class's slot of the same name, so the base setup runs only
        // because it is called here. It comes first, since the tool lookup below depends on the
        // plug-in being loaded.
        KelvFilterTestCase::initTestCase();
        QVERIFY2(tool(), "the colour plug-in did not load");
    }
    void init()
    {
        KelvFilterTestCase::init();
        m_fixture->open(KelvColorTools::translucentPattern(40, 30));
    }

    // 255 - x (65535 - x) inside the selection on the edited channels, everything else
    // and alpha as before; the step's parameter record is empty; undo and redo exact.
    void invertsOnceAndUndoes_data()
    {
        QTest::addColumn<int>("bytesPerPixel");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("selectedWidth");
        QTest::newRow("8-bit") << 4 << 7 << 0;
        QTest::newRow("16-bit") << 8 << 7 << 0;
        // The channels value is a bit mask with 1 for red, 2 for green and 4 for blue, so 3 edits
        // red and green and 7 edits all three. A selected width of 0 means no selection.
        QTest::newRow("8-bit, red and green of the left part") << 4 << 3 << 13;
        QTest::newRow("16-bit, blue of the left part") << 8 << 4 << 27;
    }
    void invertsOnceAndUndoes()
    {
        QFETCH(int, bytesPerPixel);
        QFETCH(int, channels);
        QFETCH(int, selectedWidth);
        const KelvColorTools::RenderCase layer{40, 30, bytesPerPixel, channels, selectedWidth};
        layer.open(*m_fixture, KelvColorTools::translucentPattern(layer.width, layer.height));
        const QByteArray before = m_fixture->pixels();
        tool()->active(m_fixture->document());
        QVERIFY(!tool()->isActive());
        QCOMPARE(m_fixture->document()->getCurrentTool(), nullptr);
        QVERIFY(m_fixture->messages().isEmpty());
        const QByteArray after = m_fixture->pixels();
        for (int i = 0; i < layer.values(); ++i) {
            const int was = layer.value(before, i);
            // At 8 bits an edited value of 200 must become 255 - 200 = 55, while a value that is
            // not edited is compared with itself.
            QCOMPARE(layer.value(after, i), layer.edited(i) ? layer.maximum() - was : was);
        }

        // The cast gives null if the last step is of another type, so it is checked before the
        // parameters are dereferenced.
        auto *pending = qobject_cast<KelvParamMemo *>(m_fixture->document()->getLastMemo());
        QVERIFY(pending);
        QCOMPARE(*pending->getParams(), QByteArray());
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
        history()->stepForward();
        QCOMPARE(m_fixture->pixels(), after);
    }

    // A second use inverts again: the picture is back, and both steps undo.
    void everyActivationInvertsOnce()
    {
        const QByteArray s0 = m_fixture->pixels();
        tool()->active(m_fixture->document());
        const QByteArray s1 = m_fixture->pixels();
        tool()->active(m_fixture->document());
        // Inverting twice is exact, 255 - (255 - x) = x, so the bytes can be compared without a
        // tolerance.
        QCOMPARE(m_fixture->pixels(), s0);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), s1);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), s0);
        // Nothing may be left after two steps back, which shows that each activation recorded one
        // step and that opening the picture recorded none.
        QVERIFY(!history()->isUndoAble());
    }

    void refusesTextLayer() { KelvColorTools::checkTextLayerRefused(*m_fixture, tool()); }

    void documentWithoutLayersIsIgnored()
    {
        KelvContext empty;
        tool()->active(&empty);
        QVERIFY(!tool()->isActive());
        QVERIFY(m_fixture->messages().isEmpty());
        QCOMPARE(empty.getLastMemo(), nullptr);
    }

    void oneShotShape()
    {
        QVERIFY(!tool()->isSupportWheel());
        QCOMPARE(tool()->getWidget(), nullptr);
        QCOMPARE(tool()->paramBytes(), QByteArray());
    }

    // With the histogram panel shown, the histogram counts the inverted picture; the
    // tool refreshes it also when the filter base leaves it to the live updates.
    void histogramCountsTheResult_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<int>("updates");
        QTest::newRow("shown, updated in real time") << true << true << 1;
        // Two updates are expected here, the filter base's and the tool's own; in real time the
        // base skips its update and one remains.
        QTest::newRow("shown, not in real time") << true << false << 2;
        QTest::newRow("hidden") << false << false << 0;
    }
    void histogramCountsTheResult()
    {
        QFETCH(bool, shown);
        QFETCH(bool, realTime);
        QFETCH(int, updates);
        QImage uniform(24, 16, QImage::Format_ARGB32);
        // A single colour falls into one grey bin, 20 before and 235 after, so a histogram that
        // was not recounted fails both checks at the end.
        uniform.fill(qRgb(10, 20, 30));
        m_fixture->open(uniform);
        KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
        const bool wasShown = settings->isHistogramVisible(), wasRealTime = settings->isHistogramRealtimeUpdate();
        settings->setHistogramVisible(shown);
        settings->setHistogramRealtimeUpdate(realTime);
        KelvCanvas *canvas = KelvFilterFixture::canvas();
        QSignalSpy counted(canvas, &KelvCanvas::histogramUpdated);
        tool()->active(m_fixture->document());
        // The settings are put back before the first comparison, because a failing QCOMPARE
        // returns at once and would leave them changed for later tests.
        settings->setHistogramVisible(wasShown);
        settings->setHistogramRealtimeUpdate(wasRealTime);
        QCOMPARE(counted.count(), updates);
        if (shown) {
            const int *gray = canvas->getHistogram()->getGrayHistogram();
            QVERIFY(gray[235] > 0); // (245 + 235 + 225) / 3
            QCOMPARE(gray[20], 0);
        }
    }
};

QTEST_MAIN(TestKelvToolInvert)
#include "tst_kelvtoolinvert.moc"
