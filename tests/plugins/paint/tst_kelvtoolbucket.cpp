#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvHistory.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestDrag.h"
#include "KelvPaintTestHost.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvToolBucket.h"
#include "KelvToolBucketWidget.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

constexpr int kWidth = 80, kHeight = 60;
const QColor kLeft(10, 200, 30), kRight(200, 40, 120);
const QColor kForeground(250, 100, 20);

// The left half one colour, the right half another, with the given alpha.
QImage halvesImage(int alpha = 255)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QColor c = x < kWidth / 2 ? kLeft : kRight;
            image.setPixel(x, y, qRgba(c.red(), c.green(), c.blue(), alpha));
        }
    return image;
}

} // namespace

// The bucket fill on 8- and 16-bit layers of a document shown in the canvas view, driven
// with mouse clicks: the region, the opacity, transparent pixels, the seed off the layer,
// the threshold, a feathered selection, the current channel, the fill period, undo of a
// large fill, and the option bar.
class TestKelvToolBucket : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }
    KelvContext *document() { return m_fixture.document(); }
    KelvHistory *history() { return document()->getHistory(); }
    KelvLayer *layer() { return qobject_cast<KelvLayer *>(document()->getLayerManager()->getActiveLayer()); }
    int component(int x, int y, int c) { return kelvTestComponent(layer()->getPictureHost(), x, y, c); }

    KelvLayer *open(const QImage &image, int depth, QPoint position = QPoint(), QSize canvasSize = QSize())
    {
        const QSize size = canvasSize.isValid() ? canvasSize : image.size();
        m_fixture.open(size, canvas()->size());
        document()->setSelection(new KelvSelection(nullptr, size.width(), size.height()));
        auto *layer = new KelvLayer(QStringLiteral("filled"));
        layer->setKelvPictureHost(kelvTestHostOf(image, depth));
        layer->setPosition(position);
        document()->getLayerManager()->addLayer(layer, false);
        m_fixture.show(1, QPointF());
        m_tool->active(document());
        return layer;
    }
    // A click at a document point, after the fill period of the fill before.
    void click(QPoint p)
    {
        QTRY_VERIFY(!m_tool->isFillBusy());
        const QPoint view = kelvTestViewPoint(p);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, view);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, view);
    }
    void setOpacity(int percent) { m_tool->getOptionBar()->getOpacitySelect()->setCurrentIndex(100 - percent); }
    // Compares a pixel's components with an 8-bit colour at the layer's depth.
    void expectPixel(int x, int y, QColor colour, int alpha)
    {
        const int scale = layer()->getPictureHost()->getPixelWidth() == 4 ? 1 : 257;
        QCOMPARE(component(x, y, 0), colour.blue() * scale);
        QCOMPARE(component(x, y, 1), colour.green() * scale);
        QCOMPARE(component(x, y, 2), colour.red() * scale);
        QCOMPARE(component(x, y, 3), alpha * scale);
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        // The cursor image is read from the application folder's data.
        QDir::setCurrent(qEnvironmentVariable("KELV_APP_DIR"));
        m_tool = std::make_unique<KelvToolBucket>(nullptr);
        canvas()->resize(kWidth + 40, kHeight + 40);
        canvas()->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas()));
    }
    void init() { canvas()->setFgColor(kForeground); }
    void cleanup()
    {
        m_tool->disActive();
        setOpacity(100);
        m_tool->getOptionBar()->getThresholdEdit()->setText(QStringLiteral("32"));
        m_fixture.close();
        QCOMPARE(m_messages.messages.size(), 0);
    }

    void identity()
    {
        QCOMPARE(m_tool->getName(), QString("Bucket Tool"));
        QCOMPARE(m_tool->getGUID(), QString("78FA90D6-64AA-4FDD-8840-D5C8B4630131"));
        QCOMPARE(m_tool->getToolType(), QString("Tools"));
        QCOMPARE(m_tool->getInfo(), QString("Set the threshold in the sidebar"));
        QCOMPARE(m_tool->getThreshold(), 32.0f);
        QCOMPARE(m_tool->getToolCursor().hotSpot(), QPoint(16, 16));
        QVERIFY(m_tool->getWidget()->isHidden());
    }

    // 100 % colours the clicked half exactly and leaves the other; 0 % changes nothing.
    void opacity_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("percent");
        QTest::newRow("8-bit, 100 %") << 4 << 100;
        QTest::newRow("16-bit, 100 %") << 8 << 100;
        QTest::newRow("8-bit, 0 %") << 4 << 0;
        QTest::newRow("16-bit, 0 %") << 8 << 0;
    }
    void opacity()
    {
        QFETCH(int, depth);
        QFETCH(int, percent);
        open(halvesImage(), depth);
        setOpacity(percent);
        click({10, 10});
        expectPixel(5, 50, percent ? kForeground : kLeft, 255);
        expectPixel(39, 0, percent ? kForeground : kLeft, 255);
        expectPixel(40, 10, kRight, 255);
        QCOMPARE(history()->getMemoCount(), 1);
        // Undo brings the half back.
        history()->stepBackward();
        expectPixel(5, 50, kLeft, 255);
    }

    // A transparent pixel at 50 % takes the colour exactly with half alpha; 0 % leaves
    // transparent pixels alone.
    void transparentPixels_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("percent");
        QTest::newRow("8-bit, 50 %") << 4 << 50;
        QTest::newRow("16-bit, 50 %") << 8 << 50;
        QTest::newRow("8-bit, 0 %") << 4 << 0;
    }
    void transparentPixels()
    {
        QFETCH(int, depth);
        QFETCH(int, percent);
        open(halvesImage(0), depth);
        setOpacity(percent);
        click({10, 10});
        if (percent == 0) {
            expectPixel(10, 10, kLeft, 0);
            return;
        }
        const int scale = depth == 4 ? 1 : 257;
        QCOMPARE(component(10, 10, 0), kForeground.blue() * scale);
        QCOMPARE(component(10, 10, 2), kForeground.red() * scale);
        QCOMPARE(component(10, 10, 3), depth == 4 ? 127 : 32767);
    }

    // A click beside the layer, still on the canvas, seeds the nearest edge pixel.
    void seedOffTheLayer()
    {
        open(halvesImage(), 4, QPoint(20, 0), QSize(kWidth + 20, kHeight));
        click({5, 30});
        expectPixel(0, 30, kForeground, 255);
        expectPixel(60, 30, kRight, 255);
    }

    // The threshold: an emptied field reads 0 and joins only the seed's colour; 32 joins
    // a near colour too.
    void threshold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("joined");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("32") << "32" << true;
    }
    void threshold()
    {
        QFETCH(QString, text);
        QFETCH(bool, joined);
        QImage image = halvesImage();
        for (int y = 0; y < kHeight; ++y)
            image.setPixel(20, y, qRgb(kLeft.red() + 3, kLeft.green(), kLeft.blue()));
        open(image, 4);
        m_tool->getOptionBar()->getThresholdEdit()->setText(text);
        QCOMPARE(m_tool->getThreshold(), float(text.toInt()));
        click({10, 10});
        expectPixel(10, 10, kForeground, 255);
        QCOMPARE(component(20, 10, 2) == kForeground.red(), joined);
        QCOMPARE(component(30, 10, 2) == kForeground.red(), joined); // beyond the line
    }

    // A feathered selection scales the coverage; unselected pixels never join.
    void featheredSelection()
    {
        open(halvesImage(), 4);
        unsigned char *mask = document()->getSelection()->getMask();
        const int stride = document()->getSelection()->getPaddedWidth();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                mask[y * stride + x] = x < 10 ? 255 : x < 20 ? 102 : 0;
        click({5, 5});
        expectPixel(5, 5, kForeground, 255);
        // Coverage 0.4 over an opaque pixel: 0.6 of the old colour stays.
        QVERIFY(qAbs(component(15, 5, 2) - int(0.4 * kForeground.red() + 0.6 * kLeft.red())) <= 1);
        expectPixel(25, 5, kLeft, 255);
    }

    // With red current only red and alpha change.
    void currentChannel()
    {
        open(halvesImage(128), 4);
        document()->setCurrentChannel(1);
        click({10, 10});
        QCOMPARE(component(10, 10, 0), kLeft.blue());
        QCOMPARE(component(10, 10, 1), kLeft.green());
        QVERIFY(component(10, 10, 2) != kLeft.red());
        QCOMPARE(component(10, 10, 3), 255);
        document()->setCurrentChannel(7);
    }

    // A release before the fill period has passed is ignored.
    void fillPeriod()
    {
        open(halvesImage(), 4);
        click({10, 10});
        QVERIFY(m_tool->isFillBusy());
        canvas()->setFgColor(Qt::blue);
        const QPoint view = kelvTestViewPoint({50, 10});
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, view);
        expectPixel(50, 10, kRight, 255);
        QCOMPARE(history()->getMemoCount(), 1);
        click({50, 10});
        expectPixel(50, 10, QColor(Qt::blue), 255);
        QVERIFY(canvas()->isEnabled());
    }

    // A 4096 x 4096 fill is one undo step; the steps before it stay.
    void largeFillUndoes()
    {
        const QImage image = solidImage(4096, 4096, kLeft);
        open(image, 4);
        click({3, 3});
        canvas()->setFgColor(Qt::white);
        click({3, 3});
        QCOMPARE(history()->getMemoCount(), 2);
        expectPixel(4000, 4000, QColor(Qt::white), 255);
        history()->stepBackward();
        expectPixel(4000, 4000, kForeground, 255);
        history()->stepBackward();
        expectPixel(4000, 4000, kLeft, 255);
    }

    // The bar: opacity and threshold reach the tool, the threshold within 0 to 255. KELV_SCREENSHOT_DIR receives a
    // picture of it.
    void bar()
    {
        open(halvesImage(), 4);
        KelvToolBucketWidget *bar = m_tool->getOptionBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->getOpacitySelect()->count(), 101);
        QComboBox *opacity = bar->getOpacitySelect();
        opacity->setFocus();
        QTest::keyClick(opacity, Qt::Key_Down);
        QCOMPARE(m_tool->getOpacity(), 0.99f);
        QLineEdit *threshold = bar->getThresholdEdit();
        threshold->setFocus();
        threshold->selectAll();
        QTest::keyClicks(threshold, "30");
        QCOMPARE(m_tool->getThreshold(), 30.0f);
        // The validator lets 300 stand while typing; the tool takes at most 255.
        QTest::keyClicks(threshold, "0");
        QCOMPARE(m_tool->getThreshold(), 255.0f);
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(bar->grab().save(folder + QStringLiteral("/bucket-bar.png")));
    }

private:
    KelvMessageRecorder m_messages;
    KelvCanvasFixture m_fixture;
    std::unique_ptr<KelvToolBucket> m_tool;
};

KELV_SHARED_GL_TEST_MAIN(TestKelvToolBucket)

#include "tst_kelvtoolbucket.moc"
