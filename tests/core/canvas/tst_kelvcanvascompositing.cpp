#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvTestActions.h"

#include <QTest>

// The canvas view composites documents into its framebuffer without a window; what it
// reads back is compared with the same compositing done on the CPU.
class TestKelvCanvasCompositing : public QObject
{
    Q_OBJECT

private:
    KelvCanvas *canvas() { return KelvCanvasFixture::canvas(); }

    void compareWithReference(const QImage &drawn, const QImage &expected, int tolerance = 2)
    {
        QCOMPARE(drawn.size(), expected.size());
        QPoint where;
        const int difference = KelvBlendReference::maxDifference(drawn, expected, &where);
        QVERIFY2(difference <= tolerance,
                 qPrintable(QString("off by %1 at (%2, %3): %4 instead of %5")
                                .arg(difference)
                                .arg(where.x())
                                .arg(where.y())
                                .arg(drawn.pixel(where), 0, 16)
                                .arg(expected.pixel(where), 0, 16)));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
        QVERIFY(canvas());
    }
    void cleanup()
    {
        m_fixture.close();
        canvas()->setPreviewWhenApply(true);
    }
    void cleanupTestCase() { delete canvas(); }

    void blendModes_data()
    {
        QTest::addColumn<int>("mode");
        const QMap<int, QString> modes = KelvLayerBase::getBlendModeList();
        for (auto it = modes.begin(); it != modes.end(); ++it) {
            if (it.key() != 10) // Dissolve has a test of its own
                QTest::newRow(qPrintable(it.value())) << it.key();
        }
    }

    // Three layers: an opaque bottom, a translucent layer in the mode at 80 %, and a
    // masked one in the mode at 60 %, partly off the document.
    void blendModes()
    {
        QFETCH(int, mode);
        m_fixture.open(QSize(64, 48), QSize(64, 48));
        m_fixture.addLayer(layerImage(64, 48, 1, true));
        m_fixture.addLayer(layerImage(40, 30, 2), QPoint(10, 5), mode, 0.8);
        m_fixture.addLayer(layerImage(40, 40, 3), QPoint(30, 20), mode, 0.6, maskImage(40, 40));
        m_fixture.show(1, QPointF(0, 0));
        compareWithReference(KelvCanvasFixture::framebuffer(), m_fixture.reference(QSize(64, 48)));
    }

    void dissolveShowsTheLayerOrNothingPerPixel()
    {
        m_fixture.open(QSize(64, 64), QSize(64, 64));
        m_fixture.addLayer(solidImage(64, 64, Qt::red));
        m_fixture.addLayer(solidImage(64, 64, Qt::blue), QPoint(), 10, 0.25);
        m_fixture.show(1, QPointF(0, 0));
        const QImage drawn = KelvCanvasFixture::framebuffer();
        int blue = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb pixel = drawn.pixel(x, y);
                QVERIFY(pixel == qRgb(255, 0, 0) || pixel == qRgb(0, 0, 255));
                blue += pixel == qRgb(0, 0, 255);
            }
        }
        QVERIFY2(qAbs(blue / 4096.0 - 0.25) < 0.05, qPrintable(QString::number(blue)));
    }

    // The bottom layer always blends normally, through the program only with a mask.
    void bottomLayer_data()
    {
        QTest::addColumn<bool>("masked");
        QTest::newRow("plain") << false;
        QTest::newRow("masked") << true;
    }

    void bottomLayer()
    {
        QFETCH(bool, masked);
        m_fixture.open(QSize(40, 40), QSize(40, 40));
        KelvLayer *layer = m_fixture.addLayer(layerImage(30, 30, 4), QPoint(5, 5), 30, 0.9,
                                              masked ? maskImage(30, 30) : QImage());
        QCOMPARE(layer->needShaderBlending(), masked);
        m_fixture.show(1, QPointF(0, 0));
        compareWithReference(KelvCanvasFixture::framebuffer(), m_fixture.reference(QSize(40, 40)));
    }

    void hiddenAndSkippedLayersAreLeftOut()
    {
        m_fixture.open(QSize(32, 32), QSize(32, 32));
        m_fixture.addLayer(layerImage(32, 32, 5, true));
        KelvLayer *hidden = m_fixture.addLayer(solidImage(32, 32, Qt::green), QPoint(), 30);
        KelvLayer *skipped = m_fixture.addLayer(solidImage(32, 32, Qt::blue));
        hidden->setVisible(false);
        skipped->setSkipRendering(true);
        m_fixture.show(1, QPointF(0, 0));
        QVector<KelvBlendReference::Layer> bottom{m_fixture.layers().first()};
        compareWithReference(KelvCanvasFixture::framebuffer(), KelvBlendReference::composite(bottom, QSize(32, 32)));
    }

    // A scrolled view: layers partly outside the visible part, the blended and masked one
    // included, land where the reference puts them.
    void scrolledView()
    {
        m_fixture.open(QSize(96, 64), QSize(40, 30));
        m_fixture.addLayer(layerImage(96, 64, 6, true));
        m_fixture.addLayer(layerImage(50, 40, 7), QPoint(10, 5), 120, 0.7, maskImage(50, 40));
        m_fixture.addLayer(layerImage(30, 30, 8), QPoint(45, 30), 0, 0.5);
        m_fixture.show(1, QPointF(-20, -12));
        const QRectF visible = canvas()->getVisibleRect();
        QCOMPARE(visible, QRectF(20, 12, 41, 31));
        compareWithReference(KelvCanvasFixture::framebuffer(), m_fixture.reference(QSize(41, 31), QPoint(20, 12)));
    }

    // At 25 % a layer at y = 41 has its top edge at framebuffer row 10.25: row 10 is drawn
    // and must blend with row 10 of what lies below, not with row 11.
    void fractionalTopRowBlendsWithItsOwnRow()
    {
        const QColor below(200, 100, 50), further(20, 220, 120), layerColour(128, 64, 255);
        m_fixture.open(QSize(256, 256), QSize(64, 64));
        QImage bottom = solidImage(256, 256, further);
        for (int y = 0; y < 44; ++y) {
            for (int x = 0; x < 256; ++x)
                bottom.setPixel(x, y, below.rgb());
        }
        m_fixture.addLayer(bottom);
        m_fixture.addLayer(solidImage(256, 100, layerColour), QPoint(0, 41), 30);
        m_fixture.show(4, QPointF(0, 0));
        QCOMPARE(canvas()->getFboScale(), 4.0f);
        const QImage drawn = KelvCanvasFixture::framebuffer();
        const QRgb expected = KelvBlendReference::over(below.rgb(), layerColour.rgb(), 1, 30);
        const QRgb next = KelvBlendReference::over(further.rgb(), layerColour.rgb(), 1, 30);
        for (int x : {0, 17, 40, 63}) {
            const QRgb pixel = drawn.pixel(x, 10);
            QVERIFY2(qAbs(qRed(pixel) - qRed(expected)) <= 2 && qAbs(qGreen(pixel) - qGreen(expected)) <= 2
                         && qAbs(qBlue(pixel) - qBlue(expected)) <= 2,
                     qPrintable(QString("%1 instead of %2").arg(pixel, 0, 16).arg(expected, 0, 16)));
            QVERIFY(qAbs(qGreen(drawn.pixel(x, 12)) - qGreen(next)) <= 2);
        }
    }

    // While the preview switch is off (Ctrl held under a filter) the active layer shows
    // its full-size texture instead of the thumbnail the filter draws into.
    void previewSwitchShowsTheUnfilteredLayer()
    {
        m_fixture.open(QSize(32, 32), QSize(32, 32));
        KelvLayer *layer = m_fixture.addLayer(layerImage(32, 32, 9, true));
        m_fixture.show(1, QPointF(0, 0));
        QVERIFY(layer->getEntireTexture());
        fillTexture(layer->getThumbTexture(), QColor(10, 20, 30));
        canvas()->Render(nullptr);
        QCOMPARE(KelvCanvasFixture::framebuffer().pixel(5, 5), qRgb(10, 20, 30));
        canvas()->setPreviewWhenApply(false);
        canvas()->Render(nullptr);
        compareWithReference(KelvCanvasFixture::framebuffer(), m_fixture.reference(QSize(32, 32)));
    }

    void channelView_data()
    {
        QTest::addColumn<int>("channels");
        QTest::newRow("red as grey") << 1;
        QTest::newRow("blue as grey") << 4;
        QTest::newRow("green and blue") << 6;
    }

    void channelView()
    {
        QFETCH(int, channels);
        m_fixture.open(QSize(32, 32), QSize(32, 32));
        m_fixture.addLayer(layerImage(32, 32, 10, true));
        m_fixture.document()->setVisibleChannel(channels);
        m_fixture.show(1, QPointF(0, 0));
        const QImage drawn = KelvCanvasFixture::framebuffer();
        const QImage composite = m_fixture.reference(QSize(32, 32));
        QImage expected(composite.size(), QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb c = composite.pixel(x, y);
                const int r = channels & 1 ? qRed(c) : 0, g = channels & 2 ? qGreen(c) : 0,
                          b = channels & 4 ? qBlue(c) : 0;
                const int grey = r + g + b;
                expected.setPixel(x, y, channels == 6 ? qRgb(0, g, b) : qRgb(grey, grey, grey));
            }
        }
        compareWithReference(drawn, expected);
    }

    // A shown layer mask reddens the composite where the mask hides the layer.
    void visibleMaskOverlay()
    {
        m_fixture.open(QSize(32, 32), QSize(32, 32));
        m_fixture.addLayer(layerImage(32, 32, 11, true));
        KelvLayer *masked = m_fixture.addLayer(layerImage(20, 20, 12), QPoint(6, 6), 0, 1, maskImage(20, 20));
        masked->setLayerMaskVisible(true);
        m_fixture.show(1, QPointF(0, 0));
        const QImage drawn = KelvCanvasFixture::framebuffer();
        QImage expected = m_fixture.reference(QSize(32, 32));
        const QImage mask = maskImage(20, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const double shown = 0.5 * (1 - qRed(mask.pixel(x, y)) / 255.0);
                const QRgb c = expected.pixel(x + 6, y + 6);
                expected.setPixel(x + 6, y + 6, KelvBlendReference::toRgb({(1 - shown) * qRed(c) / 255.0 + shown,
                                                                           (1 - shown) * qGreen(c) / 255.0,
                                                                           (1 - shown) * qBlue(c) / 255.0}));
            }
        }
        compareWithReference(drawn, expected);
    }

    // The quick redraw of a rectangle: each layer covers only its own part of it.
    void partialRender()
    {
        m_fixture.open(QSize(96, 64), QSize(40, 30));
        m_fixture.addLayer(layerImage(96, 64, 13, true));
        KelvLayer *top = m_fixture.addLayer(layerImage(30, 30, 14), QPoint(40, 20), 0, 1.0);
        m_fixture.show(1, QPointF(-20, -12));
        const QImage before = KelvCanvasFixture::framebuffer();
        top->setAlpha(0.4f);
        const QRectF rect(30, 15, 25, 20); // the top layer covers its lower right part
        canvas()->Render(m_fixture.document(), rect);
        QVERIFY(canvas()->isUpdatePending());
        QCOMPARE(canvas()->getUpdateRect(), rect);

        QVector<KelvBlendReference::Layer> layers = m_fixture.layers();
        layers[1].opacity = 0.4;
        const QImage after = KelvBlendReference::composite(layers, before.size(), QPoint(20, 12));
        QImage expected = before;
        const QRect inside = rect.toRect().translated(-20, -12);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                expected.setPixel(x, y, after.pixel(x, y));
        }
        compareWithReference(KelvCanvasFixture::framebuffer(), expected);
        canvas()->Render(nullptr);
        QVERIFY(!canvas()->isUpdatePending());
    }

    // While rendering is deferred the framebuffer keeps what it showed, however often
    // the document asks; the end of the deferral composites it once, as it is then.
    void deferredRenderingCompositesAtTheEnd()
    {
        m_fixture.open(QSize(32, 24), QSize(32, 24));
        KelvLayer *layer = m_fixture.addLayer(layerImage(32, 24, 21, true));
        m_fixture.show(1, QPointF(0, 0));
        const QImage before = KelvCanvasFixture::framebuffer();
        canvas()->setRenderDeferred(true);
        QVERIFY(canvas()->isRenderDeferred());
        layer->setVisible(false);
        canvas()->Render(nullptr);
        canvas()->Render(m_fixture.document(), QRectF(0, 0, 10, 10));
        QCOMPARE(KelvCanvasFixture::framebuffer(), before);
        canvas()->setRenderDeferred(false);
        QVERIFY(KelvCanvasFixture::framebuffer() != before);
        compareWithReference(KelvCanvasFixture::framebuffer(), KelvBlendReference::composite({}, QSize(32, 24)));

        // Nothing asked for while deferred: nothing drawn at the end.
        layer->setVisible(true);
        const QImage empty = KelvCanvasFixture::framebuffer();
        canvas()->setRenderDeferred(true);
        canvas()->setRenderDeferred(false);
        QCOMPARE(KelvCanvasFixture::framebuffer(), empty);
    }

    // A scale changed while rendering is deferred, without the view laid out again (a
    // batch resize snaps it to the new width only), is the scale the deferred composite
    // is made for: the layer covers the whole view with no background at its right or
    // bottom edge, as a composite of the view laid out anew shows it.
    void deferredRenderingFollowsTheScale_data()
    {
        QTest::addColumn<float>("before");
        QTest::addColumn<float>("after");
        QTest::newRow("zoomed out further") << 3.0f << 3.2f;
        QTest::newRow("snapped by a column") << 3.0f << 3.04f;
        QTest::newRow("zoomed in") << 3.2f << 2.5f;
    }
    void deferredRenderingFollowsTheScale()
    {
        QFETCH(float, before);
        QFETCH(float, after);
        m_fixture.open(QSize(100, 60), QSize(100, 100));
        m_fixture.addLayer(solidImage(100, 60, Qt::red));
        m_fixture.show(before, QPointF(0, 0));
        canvas()->setRenderDeferred(true);
        canvas()->setScale(after, false);
        canvas()->Render(nullptr);
        canvas()->setRenderDeferred(false);
        const QImage drawn = KelvCanvasFixture::framebuffer();
        const double f = canvas()->getFboScale();
        QCOMPARE(drawn.size(), QSize(int(std::ceil(100 / f)), int(std::ceil(60 / f))));
        // Every pixel the layer wholly covers (a last part-covered one may show the grey).
        const QImage whole = drawn.copy(0, 0, int(100 / f), int(60 / f));
        const QImage red = solidImage(whole.width(), whole.height(), Qt::red).convertToFormat(QImage::Format_RGB32);
        compareWithReference(whole, red, 0);
        canvas()->setOrigin(QPointF(0, 0), true);
        canvas()->Render(nullptr);
        QCOMPARE(drawn, KelvCanvasFixture::framebuffer());
    }

    void nothingWithoutADocument()
    {
        m_fixture.open(QSize(16, 16), QSize(16, 16));
        m_fixture.addLayer(solidImage(16, 16, Qt::red));
        m_fixture.show(1, QPointF(0, 0));
        const QImage drawn = KelvCanvasFixture::framebuffer();
        m_fixture.close();
        canvas()->Render(nullptr);
        canvas()->postRender(nullptr);
        QCOMPARE(KelvCanvasFixture::framebuffer(), drawn);
    }

private:
    KelvCanvasFixture m_fixture;
};

QTEST_MAIN(TestKelvCanvasCompositing)
#include "tst_kelvcanvascompositing.moc"
