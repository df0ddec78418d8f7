#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvTestActions.h"

#include <QTest>

// The view-resolution thumbnails of raster layers: which part of the layer they hold,
// at which reduction, filled from which copy, and how they follow the view.
class TestKelvLayerThumbs : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    // A layer that is in no document's list: it never gets a full-size texture, so its
    // thumbnail comes from host memory.
    static std::unique_ptr<KelvLayer> looseLayer(const QImage &image)
    {
        auto layer = std::make_unique<KelvLayer>(QStringLiteral("loose"));
        auto *host = new KelvPictureHost(unsigned(image.width()), unsigned(image.height()), 4);
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        memcpy(host->getData(), argb.constBits(), size_t(argb.sizeInBytes()));
        layer->setKelvPictureHost(host);
        return layer;
    }

    // A smooth picture: neighbouring pixels differ little, so resampling paths agree.
    static QImage gradient(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgba(x * 2 % 256, y * 2 % 256, (x + y) % 256, 255));
        }
        return image;
    }

    static QImage thumbImage(KelvLayer *layer)
    {
        KelvGLTexture2D *thumb = layer->getThumbTexture();
        return thumb->toQImage().copy(0, 0, int(thumb->getActualWidth()), int(thumb->getActualHeight()));
    }

    // The view's scale as given, snapped to whole screen pixels of the document's width.
    void setScale(float scale) { canvas()->setScale(scale, false); }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY(canvas());
    }
    void init() { m_fixture.open(QSize(3000, 3000), QSize(300, 300)); }
    void cleanup() { m_fixture.close(); }
    void cleanupTestCase() { delete canvas(); }

    void uncoveredParts()
    {
        QCOMPARE(KelvLayer::getCompRegions(QRectF(0, 0, 100, 100), QRectF(10, 20, 50, 30)),
                 (QVector<QRectF>{QRectF(0, 0, 100, 20), QRectF(0, 50, 100, 50), QRectF(0, 20, 10, 30),
                                  QRectF(60, 20, 40, 30)}));
        QVERIFY(KelvLayer::getCompRegions(QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100)).isEmpty());
    }

    void sizeAndPlacement()
    {
        auto layer = looseLayer(gradient(1000, 600));
        layer->setPosition(QPointF(100, 50));
        setScale(3);
        layer->updateVisibleRect(QRectF(0, 0, 3000, 3000));
        QCOMPARE(layer->getThumbRegion(), QRectF(0, 0, 1000, 600));
        QCOMPARE(layer->getThumbScale(), 3.0f);
        KelvGLTexture2D *thumb = layer->getThumbTexture();
        QCOMPARE(QSize(thumb->getWidth(), thumb->getHeight()), QSize(334, 200));
        QCOMPARE(thumb->getActualWidth(), 1000 / 3.0);

        // Only the visible part, in layer coordinates; the quad in framebuffer pixels.
        setScale(2);
        layer->updateVisibleRect(QRectF(115, 56, 100, 50));
        QCOMPARE(layer->getThumbRegion(), QRectF(15, 6, 100, 50));
        QCOMPARE(layer->getThumbQuadOnFbo(QPointF(115, 56), 2).boundingRect(), QRectF(0, 0, 50, 25));
        QCOMPARE(layer->getThumbTexCoord(), QRectF(0.015f, 0.01f, 0.1f, 50 / 600.0f));
        QCOMPARE(layer->getThumbRegionCoord(QRectF(140, 56, 50, 100)), QRectF(0.25, 0, 0.5, 1));

        // Zoomed in beyond 200 % the thumbnail keeps layer resolution.
        setScale(0.25f);
        layer->updateVisibleRect(QRectF(100, 50, 40, 30));
        QCOMPARE(layer->getThumbScale(), 1.0f);
        QCOMPARE(layer->getThumbTexture()->getWidth(), 40);
    }

    // The thumbnail samples the smallest copy with at least its resolution.
    void sourceCopy_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("eighth from 8") << 8.0f << QColor(Qt::green);
        QTest::newRow("quarter below 8") << 7.5f << QColor(Qt::blue);
        QTest::newRow("half from 2") << 2.0f << QColor(Qt::yellow);
        QTest::newRow("entire below 2") << 1.5f << QColor(Qt::red);
    }

    void sourceCopy()
    {
        QFETCH(float, scale);
        QFETCH(QColor, colour);
        m_fixture.open(QSize(1000, 1000), QSize(300, 300));
        KelvLayer *layer = m_fixture.addLayer(solidImage(1000, 1000, Qt::red));
        QVERIFY(layer->getOcativeTexture() && layer->getQuarterTexture() && layer->getHalfTexture());
        fillTexture(layer->getOcativeTexture(), Qt::green);
        fillTexture(layer->getQuarterTexture(), Qt::blue);
        fillTexture(layer->getHalfTexture(), Qt::yellow);
        setScale(scale);
        layer->updateVisibleRect(QRectF(0, 0, 1000, 1000));
        layer->updateThumb(); // as after a filter: refilled at the same region and scale
        const QImage thumb = thumbImage(layer);
        QCOMPARE(thumb.pixel(thumb.width() / 2, thumb.height() / 2), colour.rgba());
    }

    void unchangedRegionKeepsTheThumbnail()
    {
        auto layer = looseLayer(gradient(200, 200));
        setScale(2);
        layer->updateVisibleRect(QRectF(0, 0, 100, 100));
        KelvGLTexture2D *thumb = layer->getThumbTexture();
        layer->updateThumb(QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100), 2, 2);
        QCOMPARE(layer->getThumbTexture(), thumb);
        layer->updateVisibleRect(QRectF(0, 0, 100, 100));
        QCOMPARE(layer->getThumbTexture(), thumb);
    }

    // A deferred thumbnail follows none of the view's changes till the deferral ends;
    // then it is the one drawn for the view as it is, and only once.
    void deferredThumbnailIsDrawnAtTheEnd()
    {
        const QImage picture = gradient(300, 300);
        auto deferred = looseLayer(picture), fresh = looseLayer(picture);
        setScale(2);
        deferred->updateVisibleRect(QRectF(0, 0, 300, 300));
        KelvGLTexture2D *before = deferred->getThumbTexture();
        const QImage shown = thumbImage(deferred.get());
        deferred->setThumbDeferred(true);
        setScale(1);
        deferred->updateVisibleRect(QRectF(20, 30, 120, 100));
        deferred->updateThumb();
        deferred->updateThumbRegion(QRect(0, 0, 10, 10));
        QCOMPARE(deferred->getThumbTexture(), before);
        QCOMPARE(thumbImage(deferred.get()), shown);
        QCOMPARE(deferred->getThumbRegion(), QRectF(20, 30, 120, 100));

        deferred->setThumbDeferred(false);
        fresh->updateVisibleRect(QRectF(20, 30, 120, 100));
        QCOMPARE(thumbImage(deferred.get()), thumbImage(fresh.get()));
        KelvGLTexture2D *after = deferred->getThumbTexture();
        deferred->setThumbDeferred(true);
        deferred->setThumbDeferred(false); // nothing came due
        QCOMPARE(deferred->getThumbTexture(), after);
    }

    // Scrolling reuses the overlap and draws only the strips that came into view; the
    // result is the thumbnail drawn from scratch.
    void incrementalUpdates_data()
    {
        QTest::addColumn<float>("oldScale");
        QTest::addColumn<QRectF>("oldVisible");
        QTest::addColumn<float>("newScale");
        QTest::addColumn<QRectF>("newVisible");
        QTest::newRow("scroll") << 2.0f << QRectF(20, 40, 200, 160) << 2.0f << QRectF(60, 10, 200, 160);
        QTest::newRow("scroll at 100 %") << 1.0f << QRectF(0, 0, 120, 100) << 1.0f << QRectF(30, 20, 120, 100);
        QTest::newRow("zoom out") << 1.0f << QRectF(40, 40, 100, 100) << 2.0f << QRectF(0, 0, 200, 200);
        QTest::newRow("zoom in from reduced") << 4.0f << QRectF(0, 0, 300, 300) << 2.0f << QRectF(50, 50, 100, 100);
        // Magnified from a full-resolution thumbnail, with a part that was not shown.
        QTest::newRow("zoom in past the old region") << 1.0f << QRectF(0, 0, 60, 60) << 0.5f
                                                     << QRectF(30, 30, 60, 60);
    }

    void incrementalUpdates()
    {
        QFETCH(float, oldScale);
        QFETCH(QRectF, oldVisible);
        QFETCH(float, newScale);
        QFETCH(QRectF, newVisible);
        const QImage picture = gradient(300, 300);
        auto updated = looseLayer(picture), fresh = looseLayer(picture);
        setScale(oldScale);
        updated->updateVisibleRect(oldVisible);
        setScale(newScale);
        updated->updateVisibleRect(newVisible);
        fresh->updateVisibleRect(newVisible);
        QCOMPARE(updated->getThumbRegion(), fresh->getThumbRegion());
        const QImage a = thumbImage(updated.get()), b = thumbImage(fresh.get());
        QCOMPARE(a.size(), b.size());
        // Edge texels may sample beyond the part a copy came from.
        const QRect inner = a.rect().adjusted(1, 1, -1, -1);
        QVERIFY2(KelvGLTest::maxDifference(a.copy(inner), b.copy(inner)) <= 3,
                 qPrintable(QString::number(KelvGLTest::maxDifference(a.copy(inner), b.copy(inner)))));
    }

    void paintedRegionIsRedrawn()
    {
        auto layer = looseLayer(gradient(64, 64));
        setScale(1);
        layer->updateVisibleRect(QRectF(0, 0, 64, 64));
        KelvPictureHost *host = layer->getPictureHost();
        for (int y = 10; y < 20; ++y) {
            for (int x = 5; x < 15; ++x)
                reinterpret_cast<QRgb *>(host->getData())[y * 64 + x] = qRgba(1, 2, 3, 255);
        }
        layer->updateThumbRegion(QRect(QPoint(5, 10), QPoint(14, 19)));
        const QImage thumb = thumbImage(layer.get());
        QCOMPARE(thumb.pixel(5, 10), qRgba(1, 2, 3, 255));
        QCOMPARE(thumb.pixel(14, 19), qRgba(1, 2, 3, 255));
        QCOMPARE(thumb.pixel(20, 20), gradient(64, 64).pixel(20, 20));
    }

private:
    KelvCanvasFixture m_fixture;
};

QTEST_MAIN(TestKelvLayerThumbs)
#include "tst_kelvlayerthumbs.moc"
