#include "KelvCanvasFixture.h"
#include "KelvCanvasInfo.h"
#include "KelvGLTestContext.h"
#include "KelvGlobalSettings.h"
#include "KelvGLTextureLuminance.h"
#include "KelvGpuManager.h"
#include "KelvHistogram.h"
#include "KelvSelection.h"
#include "KelvTestActions.h"
#include "KelvTextLayer.h"
#include "KelvTextControl.h"

#include <QDataStream>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

namespace {

QImage hostImage(KelvLayer *layer)
{
    KelvPictureHost *host = layer->getPictureHost();
    QImage image(host->getWidth(), host->getHeight(), QImage::Format_ARGB32);
    memcpy(image.bits(), host->getData(), size_t(image.sizeInBytes()));
    return image;
}

// Pretends to be a GPU that reports its free memory.
void reportVideoMemory(int kibibytes)
{
    KelvGpuManager::getInstance()->setVendorOverride(QStringLiteral("NVIDIA"));
    KelvGpuManager::getInstance()->setMemoryQuery([kibibytes](unsigned) { return kibibytes; });
}

void restoreVideoMemory()
{
    KelvGpuManager::getInstance()->setVendorOverride(QString());
    KelvGpuManager::getInstance()->setMemoryQuery({});
}

} // namespace

// The canvas view's products: the whole document at full resolution, the snapshot of
// the view, and the histogram counted from a small composite.
class TestKelvCanvasExport : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    std::unique_ptr<QImage> exported() { return std::unique_ptr<QImage>(canvas()->renderToImage(nullptr)); }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        KelvGlobalSettings::getInstance()->setHistogramSampleCount(50000);
    }

    void cleanup()
    {
        restoreVideoMemory();
        m_fixture.close();
    }

    void noDocumentGivesNull()
    {
        QVERIFY(!canvas()->renderToImage(nullptr));
    }

    // Layers partly outside, masks, opacities and modes: the export equals the layers
    // composited on the CPU. A hidden layer is absent, one that skips the view's
    // rendering is present, and the bottom layer's mode never applies.
    void compositesTheDocument()
    {
        m_fixture.open(QSize(64, 48), QSize(64, 48));
        KelvLayer *bottom = m_fixture.addLayer(layerImage(48, 36, 1), QPoint(0, 0), 30);
        m_fixture.addLayer(layerImage(40, 30, 2), QPoint(40, 30), 30, 0.7, maskImage(40, 30));
        KelvLayer *hidden = m_fixture.addLayer(solidImage(64, 48, Qt::red));
        hidden->setVisible(false);
        KelvLayer *skipped = m_fixture.addLayer(layerImage(30, 20, 3), QPoint(-10, -5), 0, 0.5);
        skipped->setSkipRendering(true);
        m_fixture.show(1, QPointF());

        QVector<KelvBlendReference::Layer> shown = m_fixture.layers();
        shown.removeAt(2);
        const QImage expected = KelvBlendReference::compositeOnTransparent(shown, QSize(64, 48));
        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(64, 48));
        QCOMPARE(image->format(), QImage::Format_ARGB32);
        QPoint where;
        const int difference = KelvBlendReference::maxDifferenceArgb(*image, expected, &where);
        QVERIFY2(difference <= 3, qPrintable(QStringLiteral("%1 at %2,%3").arg(difference).arg(where.x()).arg(where.y())));
        // No layer covers the top right: transparent black.
        QCOMPARE(image->pixel(60, 5), qRgba(0, 0, 0, 0));
        QVERIFY(bottom->getPictureHost());
    }

    // Layers as large as the document blend into a second output in turn, and the first
    // layer drawn over nothing is drawn as it is (unless masked): the composite is the
    // same as the layers composited on the CPU whichever way each layer went.
    void wholeDocumentLayers_data()
    {
        QTest::addColumn<bool>("bottomHidden");
        QTest::addColumn<bool>("bottomMasked");
        QTest::newRow("translucent bottom in a mode") << false << false;
        QTest::newRow("bottom hidden") << true << false;
        QTest::newRow("bottom masked") << false << true;
    }

    void wholeDocumentLayers()
    {
        QFETCH(bool, bottomHidden);
        QFETCH(bool, bottomMasked);
        const QSize size(36, 28);
        m_fixture.open(size, size);
        KelvLayer *bottom = m_fixture.addLayer(layerImage(36, 28, 7), QPoint(), 30, 0.6,
                                               bottomMasked ? maskImage(36, 28) : QImage());
        bottom->setVisible(!bottomHidden);
        m_fixture.addLayer(layerImage(36, 28, 8), QPoint(), 80, 0.8);
        m_fixture.addLayer(layerImage(36, 28, 9), QPoint(), 120, 0.7, maskImage(36, 28));
        m_fixture.addLayer(layerImage(20, 10, 10), QPoint(5, 6), 30, 0.9); // not the whole document
        m_fixture.show(1, QPointF());

        QVector<KelvBlendReference::Layer> shown = m_fixture.layers();
        if (bottomHidden)
            shown.removeFirst();
        const QImage expected = KelvBlendReference::compositeOnTransparent(shown, size);
        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QPoint where;
        const int difference = KelvBlendReference::maxDifferenceArgb(*image, expected, &where);
        QVERIFY2(difference <= 3, qPrintable(QStringLiteral("%1 at %2,%3").arg(difference).arg(where.x()).arg(where.y())));
        // The export samples texel for texel; the layers' own textures still filter as
        // the view draws them.
        int linear = 0;
        for (KelvLayerBase *layer : m_fixture.document()->getLayerManager()->getLayers()) {
            auto *raster = qobject_cast<KelvLayer *>(layer);
            const KelvGLTexture *own[] = {raster->getEntireTexture(), raster->getLayerMaskTexture()};
            for (const KelvGLTexture *texture : own) {
                if (!texture)
                    continue;
                GLint min = 0, mag = 0;
                glBindTexture(GL_TEXTURE_2D, texture->getHandle());
                glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
                glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
                glBindTexture(GL_TEXTURE_2D, 0);
                QCOMPARE(min, GLint(GL_LINEAR));
                QCOMPARE(mag, GLint(GL_LINEAR));
                ++linear;
            }
        }
        QVERIFY(linear >= 1);
    }

    // A bottom layer that covers the document opaquely reaches the output as its own
    // bytes, in any mode; a texel left fully transparent with a colour still comes out
    // transparent black, as drawing it over nothing gives.
    void bottomLayerOverNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hiddenColour");
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("multiply, which the bottom ignores") << 30 << false;
        QTest::newRow("dissolve, which the bottom ignores") << 10 << false;
        QTest::newRow("a transparent texel with a colour") << 0 << true;
    }

    void bottomLayerOverNothing()
    {
        QFETCH(int, mode);
        QFETCH(bool, hiddenColour);
        const QSize size(24, 16);
        m_fixture.open(size, size);
        QImage bottomImage = layerImage(24, 16, 3, true);
        if (hiddenColour)
            bottomImage.setPixel(1, 1, qRgba(200, 100, 50, 0));
        m_fixture.addLayer(bottomImage, QPoint(), mode);
        const QRect top(12, 8, 8, 6);
        m_fixture.addLayer(layerImage(top.width(), top.height(), 4), top.topLeft(), 30, 0.8);
        m_fixture.show(1, QPointF());

        const QImage expected = KelvBlendReference::compositeOnTransparent(m_fixture.layers(), size);
        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QVERIFY(KelvBlendReference::maxDifferenceArgb(*image, expected) <= 3);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (top.contains(x, y))
                    continue;
                const QRgb want = hiddenColour && x == 1 && y == 1 ? qRgba(0, 0, 0, 0) : bottomImage.pixel(x, y);
                QCOMPARE(image->pixel(x, y), want);
            }
        }
    }

    // Over an opaque bottom the export agrees with the layers' own CPU compositing.
    void agreesWithTheLayersOwnCompositing()
    {
        m_fixture.open(QSize(50, 40), QSize(50, 40));
        KelvLayer *bottom = m_fixture.addLayer(layerImage(50, 40, 4, true));
        KelvLayer *top = m_fixture.addLayer(layerImage(30, 30, 5), QPoint(25, 20), 0, 0.6);
        m_fixture.show(1, QPointF());
        QImage cpu(50, 40, QImage::Format_ARGB32);
        cpu.fill(Qt::transparent);
        bottom->renderToImage(&cpu, m_fixture.document());
        top->renderToImage(&cpu, m_fixture.document());
        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QVERIFY(KelvBlendReference::maxDifferenceArgb(*image, cpu) <= 2);
    }

    // One plain layer is copied as it stands, without the GPU: the image has pixels of
    // its own, so changing it leaves the layer alone.
    void singleLayerIsCopied()
    {
        m_fixture.open(QSize(32, 24), QSize(32, 24));
        const QImage pixels = layerImage(32, 24, 6);
        KelvLayer *layer = m_fixture.addLayer(pixels);
        m_fixture.show(1, QPointF());
        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QCOMPARE(*image, pixels);
        QVERIFY(image->constBits() != layer->getPictureHost()->getData());
        image->fill(Qt::green);
        QCOMPARE(hostImage(layer), pixels);
    }

    // Pixels newer on the GPU are read back first, on either path.
    void newerGpuPixelsAreExported_data()
    {
        QTest::addColumn<bool>("twoLayers");
        QTest::addColumn<int>("videoMemory");
        QTest::addColumn<bool>("stripped");
        QTest::newRow("single layer") << false << -1 << true;
        QTest::newRow("two layers, memory short") << true << 1 << true;
        QTest::newRow("two layers, memory plenty") << true << (1 << 30) << false;
        // A driver that cannot tell its free memory (a CPU one) is not taken as short.
        QTest::newRow("two layers, memory unknown") << true << -1 << false;
    }

    void newerGpuPixelsAreExported()
    {
        QFETCH(bool, twoLayers);
        QFETCH(int, videoMemory);
        QFETCH(bool, stripped);
        reportVideoMemory(videoMemory);
        m_fixture.open(QSize(32, 24), QSize(32, 24));
        if (twoLayers)
            m_fixture.addLayer(solidImage(32, 24, Qt::red));
        KelvLayer *layer = m_fixture.addLayer(solidImage(32, 24, Qt::white));
        m_fixture.show(1, QPointF());
        QCOMPARE(m_fixture.document()->getLayerManager()->getActiveLayer(), layer);
        KelvGLTexture2D *entire = layer->getEntireTexture();
        QVERIFY(entire);
        fillTexture(entire, Qt::blue);
        layer->setLatestPlace(1);

        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QCOMPARE(image->pixel(5, 5), qRgb(0, 0, 255));
        QCOMPARE(image->pixel(31, 23), qRgb(0, 0, 255));
        QVERIFY(layer->getEntireTexture());
        if (!stripped) {
            // The GPU path reads the layer's texture and leaves the layer as it was.
            QCOMPARE(layer->getEntireTexture(), entire);
            QCOMPARE(layer->getLatestPlace(), 1);
        } else {
            // The pixels reached host memory: the single layer is copied from there, and
            // short of video memory the active layer gave up its textures and got them back.
            QCOMPARE(QColor(hostImage(layer).pixel(7, 7)), QColor(Qt::blue));
            QCOMPARE(layer->getLatestPlace(), 2);
        }
    }

    // Pixels newer in host memory than a layer's full-size texture reach the export, and
    // so do the layers above it.
    void newerHostPixelsAreExported_data()
    {
        QTest::addColumn<int>("stale");
        QTest::newRow("bottom layer") << 0;
        QTest::newRow("top layer") << 1;
    }

    void newerHostPixelsAreExported()
    {
        QFETCH(int, stale);
        reportVideoMemory(1 << 30);
        m_fixture.open(QSize(32, 24), QSize(32, 24));
        KelvLayer *bottom = m_fixture.addLayer(solidImage(32, 24, Qt::red));
        KelvLayer *top = m_fixture.addLayer(solidImage(16, 24, Qt::green), QPoint(16, 0));
        m_fixture.document()->getLayerManager()->setActiveLayer(unsigned(stale));
        m_fixture.show(1, QPointF());
        KelvLayer *layer = stale == 0 ? bottom : top;
        QVERIFY(layer->getEntireTexture());
        KelvPictureHost *host = layer->getPictureHost();
        std::fill_n(reinterpret_cast<QRgb *>(host->getData()), host->byteSize() / 4, qRgb(0, 0, 255));
        layer->setLatestPlace(0);

        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QCOMPARE(image->pixel(5, 5), stale == 0 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
        QCOMPARE(image->pixel(20, 5), stale == 0 ? qRgb(0, 255, 0) : qRgb(0, 0, 255));
        QCOMPARE(layer->getLatestPlace(), 2);
    }

    // Wherever the single layer would not give what the GPU draws, the GPU draws.
    void singleLayerShortcutDeclined_data()
    {
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("opacity 0.99") << 0.99 << false << true << QPoint();
        QTest::newRow("layer mask") << 1.0 << true << true << QPoint();
        QTest::newRow("hidden") << 1.0 << false << false << QPoint();
        QTest::newRow("moved") << 1.0 << false << true << QPoint(3, 2);
    }

    void singleLayerShortcutDeclined()
    {
        QFETCH(double, opacity);
        QFETCH(bool, masked);
        QFETCH(bool, visible);
        QFETCH(QPoint, position);
        m_fixture.open(QSize(32, 24), QSize(32, 24));
        KelvLayer *layer = m_fixture.addLayer(layerImage(32, 24, 7, true), position, 0, opacity,
                                              masked ? maskImage(32, 24) : QImage());
        layer->setVisible(visible);
        m_fixture.show(1, QPointF());
        const QImage expected = visible ? KelvBlendReference::compositeOnTransparent(m_fixture.layers(), QSize(32, 24))
                                        : solidImage(32, 24, Qt::transparent);
        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QVERIFY(KelvBlendReference::maxDifferenceArgb(*image, expected) <= 3);
    }

    // The text lands where the text layer itself puts it on the CPU.
    void textLayerIsExported()
    {
        m_fixture.open(QSize(200, 120), QSize(200, 120));
        KelvLayer *bottom = m_fixture.addLayer(solidImage(200, 120, Qt::white));
        auto *text = new KelvTextLayer(QStringLiteral("text"));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(30);
        text->getDoc()->setDefaultFont(font);
        text->getDoc()->setPlainText(QStringLiteral("Kelv"));
        text->setPosition(QPointF(40, 30));
        text->setDirection(30);
        QFocusEvent out(QEvent::FocusOut);
        text->getTextControl()->processEvent(&out);
        m_fixture.document()->getLayerManager()->addLayer(text, false);
        m_fixture.document()->getLayerManager()->setActiveLayer(0);
        m_fixture.show(1, QPointF());

        QImage cpu(200, 120, QImage::Format_ARGB32);
        cpu.fill(Qt::transparent);
        bottom->renderToImage(&cpu, m_fixture.document());
        text->renderToImage(&cpu, m_fixture.document());
        QVERIFY(cpu != solidImage(200, 120, Qt::white));
        const std::unique_ptr<QImage> image = exported();
        QVERIFY(image);
        QVERIFY(KelvBlendReference::maxDifferenceArgb(*image, cpu) <= 3);
    }

    // The view as shown: grey around the document, the composite at its place, and the
    // tools' feedback drawn into it.
    void snapshotOfTheView()
    {
        m_fixture.open(QSize(40, 30), QSize(100, 80));
        m_fixture.addLayer(layerImage(40, 30, 8, true));
        m_fixture.show(1, QPointF(10, 20));
        QSignalSpy feedback(canvas(), &KelvCanvas::drawFeedback);
        const QImage snapshot = canvas()->toQimage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(snapshot.size(), QSize(100, 80));
        QCOMPARE(feedback.count(), 1);
        const QImage document = m_fixture.reference(QSize(40, 30));
        QVERIFY(KelvBlendReference::maxDifference(snapshot.copy(10, 20, 40, 30), document) <= 2);
        QVERIFY(std::abs(qRed(snapshot.pixel(5, 5)) - 128) <= 1);
        QVERIFY(std::abs(qGreen(snapshot.pixel(70, 60)) - 128) <= 1);
    }

    void histogramThumbSize_data()
    {
        QTest::addColumn<QSize>("document");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("thumb");
        QTest::newRow("1000 x 1000") << QSize(1000, 1000) << float(std::sqrt(0.05)) << QSize(223, 223);
        QTest::newRow("100 x 100") << QSize(100, 100) << 1.0f << QSize(100, 100);
        QTest::newRow("2000 x 500") << QSize(2000, 500) << float(std::sqrt(0.05)) << QSize(447, 111);
    }

    void histogramThumbSize()
    {
        QFETCH(QSize, document);
        QFETCH(float, scale);
        QFETCH(QSize, thumb);
        m_fixture.open(document, QSize(100, 100));
        QCOMPARE(canvas()->getHistogramThumbScale(), scale);
        QCOMPARE(canvas()->getHistogramThumbImage().size(), thumb);
    }

    // The histogram counts the shown layers over grey 0.55, at their places, and
    // follows changes of the pixels and of the visibility.
    void histogramFollowsTheDocument()
    {
        m_fixture.open(QSize(100, 100), QSize(100, 100));
        KelvLayer *layer = m_fixture.addLayer(solidImage(50, 100, Qt::red), QPoint(50, 0));
        m_fixture.show(1, QPointF());
        QSignalSpy updated(canvas(), &KelvCanvas::histogramUpdated);
        KelvHistogram *histogram = canvas()->getHistogram();

        canvas()->updateHistogram();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(histogram->getRedHistogram()[255], 5000);
        QCOMPARE(histogram->getRedHistogram()[140], 5000);
        QCOMPARE(histogram->getBlueHistogram()[0], 5000);
        const QImage thumb = canvas()->getHistogramThumbImage();
        QCOMPARE(QColor(thumb.pixel(75, 50)), QColor(Qt::red));
        QCOMPARE(qRed(thumb.pixel(25, 50)), 140);

        fillTexture(layer->getEntireTexture(), Qt::blue);
        layer->updateFullThumb();
        canvas()->updateHistogram();
        QCOMPARE(histogram->getBlueHistogram()[255], 5000);
        QCOMPARE(histogram->getRedHistogram()[255], 0);

        layer->setVisible(false);
        canvas()->updateHistogram();
        QCOMPARE(histogram->getRedHistogram()[140], 10000);
        QCOMPARE(updated.count(), 3);
    }

    // A document read while none is current gets its layers' histogram thumbnails sized
    // for its own canvas once shown: the whole layer is counted, not a corner of it.
    void histogramOfADocumentReadWithNoneCurrent()
    {
        m_fixture.open(QSize(1000, 1000), QSize(100, 100));
        QImage halves(1000, 1000, QImage::Format_ARGB32);
        halves.fill(Qt::blue);
        for (int y = 0; y < 1000; ++y)
            std::fill_n(reinterpret_cast<QRgb *>(halves.scanLine(y)), 500, qRgb(255, 0, 0));
        m_fixture.addLayer(halves);
        m_fixture.document()->setSelection(new KelvSelection(nullptr, 1000, 1000));
        QByteArray body;
        {
            QDataStream out(&body, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_7);
            out << m_fixture.document();
        }
        m_fixture.close();
        KelvContextManager *manager = KelvContextManager::getInstance();
        QCOMPARE(manager->getCurrentContext(), nullptr);

        QDataStream in(body);
        in.setVersion(QDataStream::Qt_4_7);
        KelvContext *read = nullptr;
        in >> &read;
        std::unique_ptr<KelvContext> document(read);
        QVERIFY(document);
        manager->addContext(document.get());
        manager->setCurrentContext(manager->indexOfContext(document.get()));
        document->setCanvas(canvas());
        canvas()->reSizeCanvas(1000, 1000, false);
        canvas()->setWindowSize(QRect(0, 0, 100, 100));
        m_fixture.show(1, QPointF());
        canvas()->updateHistogram();
        const QSize thumb = canvas()->getHistogramThumbImage().size();
        const int half = thumb.width() * thumb.height() / 2;
        KelvHistogram *histogram = canvas()->getHistogram();
        QVERIFY2(qAbs(histogram->getRedHistogram()[255] - half) <= thumb.height(),
                 qPrintable(QString::number(histogram->getRedHistogram()[255])));
        QVERIFY2(qAbs(histogram->getBlueHistogram()[255] - half) <= thumb.height(),
                 qPrintable(QString::number(histogram->getBlueHistogram()[255])));
        document.reset();
    }

    void canvasInfoStreams()
    {
        m_fixture.open(QSize(800, 600), QSize(100, 100));
        const KelvCanvasInfo info = canvas()->getCanvasInfo();
        QCOMPARE(info.height, 600);
        QCOMPARE(info.width, 800);

        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        KelvCanvasInfo written = info;
        out << &written;
        QCOMPARE(bytes, QByteArray::fromHex("0000025800000320"));
        QDataStream in(bytes);
        KelvCanvasInfo *read = nullptr;
        in >> &read;
        QVERIFY(read);
        QCOMPARE(read->height, 600);
        QCOMPARE(read->width, 800);
        delete read;
    }

private:
    KelvCanvasFixture m_fixture;
};

QTEST_MAIN(TestKelvCanvasExport)
#include "tst_kelvcanvasexport.moc"
