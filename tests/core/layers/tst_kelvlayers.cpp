/*
 * Checks raster layers, their masks, the layer manager and the stream format of both, with pixel
 * patterns that the tests can recognise again. Most tests build a layer over a host memory buffer,
 * activate it so that textures appear, then change one side and look at the other. The
 * latest-place number ties the two sides together, since it tells which copy of the pixels is
 * current. A fresh document is made current before each test, because manager operations such as
 * deletion consult it. The stream tests also depend on the version numbers in the global settings,
 * which outlive a single test, so each of them sets the versions it needs.
 */
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvPictureHost.h"
#include "KelvTestActions.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// Builds a layer whose byte i is (i * 29 + seed) & 255, so seed 0 gives 0, 29, 58, 87 and so on.
// As 29 is odd, the values repeat only after 256 bytes, which lets shifted or swapped pixels show
// up in a comparison. The depth is in bytes per pixel. The layer comes back as a bare pointer: a
// test either holds it in a unique_ptr or hands it to a manager.
KelvLayer *rasterLayer(const QString &name, int width, int height, unsigned depth = 4, int seed = 0)
{
    auto *layer = new KelvLayer(name);
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), depth);
    for (qint64 i = 0; i < host->byteSize(); ++i)
        host->getData()[i] = quint8((i * 29 + seed) & 255);
    layer->setKelvPictureHost(host);
    return layer;
}

// Takes a deep copy of the host pixels, so the result keeps the old state when the layer changes
// later. The layer must have a picture host, as the pointer is used unchecked.
QByteArray hostBytes(KelvLayerBase *layer)
{
    KelvPictureHost *host = layer->getPictureHost();
    return QByteArray(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()));
}

// Lists the names from stack index 0, the bottom, upwards.
QStringList names(KelvLayerManager &manager)
{
    QStringList list;
    for (KelvLayerBase *layer : manager.getLayers())
        list << layer->getLayerName();
    return list;
}

} // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. A slot ending in
// _data fills the table for the test of the same name, which then runs once per row. The helper
// openDocument() stays out of the slots so that it isn't run as a test itself.
class TestKelvLayers : public QObject
{
    Q_OBJECT

private:
    // A current document for the operations that consult it.
    void openDocument()
    {
        m_context = std::make_unique<KelvContext>();
        // The context has to be registered before it can be made current, because the current one
        // is chosen by its index in the manager.
        KelvContextManager::getInstance()->addContext(m_context.get());
        KelvContextManager::getInstance()->setCurrentContext(
            KelvContextManager::getInstance()->indexOfContext(m_context.get()));
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        // A failure here stops the whole run, since Qt Test skips the other tests when
        // initTestCase() fails.
        QVERIFY(kelvLoadTestActions());
    }
    // Runs before each test function and again before each data row, so no test sees the document
    // of another.
    void init() { openDocument(); }
    void cleanup() { m_context.reset(); }

    void baseProperties()
    {
        KelvLayerBase layer("base");
        layer.setAlpha(1.5f);
        QCOMPARE(layer.getAlpha(), 1.0f);
        layer.setAlpha(-0.2f);
        QCOMPARE(layer.getAlpha(), 0.0f);
        layer.setAlpha(0.5f);
        QCOMPARE(layer.getAlpha(), 0.5f);
        // Positions are rounded to whole pixels, not cut off: -3.6 becomes -4, where truncation
        // would give -3.
        layer.setPosition(QPointF(10.4, -3.6));
        QCOMPARE(layer.getPosition(), QPointF(10, -4));
        QCOMPARE(layer.getWidth(), 0);
        QCOMPARE(layer.getPictureHost(), nullptr);
        QCOMPARE(layer.getThumbTexture(), nullptr);
        // A layer that no manager has taken in carries the permanent index -1.
        QCOMPARE(layer.getPermanentIndex(), -1);

        const QMap<int, QString> modes = KelvLayerBase::getBlendModeList();
        QCOMPARE(modes.size(), 25);
        QCOMPARE(modes.firstKey(), 0);
        QCOMPARE(modes.value(240), QString("Luminosity"));
        QCOMPARE(modes.value(120), QString("Overlay"));
        // Modes 0 and 30 must give the same pair of GL blend factors, though they are separate
        // entries of the mode list.
        unsigned s0, d0, s30, d30;
        layer.setBlendMode(0);
        layer.getGLBlendMode(s0, d0);
        layer.setBlendMode(30);
        layer.getGLBlendMode(s30, d30);
        QVERIFY(s0 == s30 && d0 == d30);

        // The spy is attached after the setters above, so it counts the rename alone.
        QSignalSpy changed(&layer, &KelvLayerBase::layerChanged);
        layer.setLayerName("renamed");
        QCOMPARE(changed.size(), 1);
    }

    void stackOrderActivationAndIndices()
    {
        KelvLayerManager manager;
        KelvLayer *a = rasterLayer("A", 8, 8), *b = rasterLayer("B", 8, 8), *c = rasterLayer("C", 8, 8);
        manager.addLayer(a, true);
        manager.addLayer(b, true);
        manager.addLayer(c, true);
        QCOMPARE(names(manager), (QStringList{"A", "B", "C"}));
        QCOMPARE(manager.getActiveLayer(), c);
        // Permanent indices are handed out in the order of adding, and they stay with a layer
        // while its place in the stack may change.
        QCOMPARE(QList<int>({a->getPermanentIndex(), b->getPermanentIndex(), c->getPermanentIndex()}),
                 QList<int>({0, 1, 2}));
        QCOMPARE(manager.getNextPermanentIndex(), 3);
        QCOMPARE(manager.getSelectedLayers(), QVector<KelvLayerBase *>{c});

        // A new layer goes directly above the active one, not on top of the stack. With A active
        // at index 0, D lands at index 1, pushes B and C up and becomes active itself.
        manager.setActiveLayer(0);
        KelvLayer *d = rasterLayer("D", 8, 8);
        manager.addLayer(d, false);
        QCOMPARE(names(manager), (QStringList{"A", "D", "B", "C"}));
        QCOMPARE(manager.getActiveLayer(), d);
        QVERIFY(d->isActive() && !a->isActive());

        // The number is an offset upwards, not a target index: as a target, 1 would have put C
        // below D. A then climbs from index 0 by 2, past D and B.
        manager.moveLayer(c, 1, false); // the top stays
        QCOMPARE(names(manager), (QStringList{"A", "D", "B", "C"}));
        manager.moveLayer(a, 2, false);
        QCOMPARE(names(manager), (QStringList{"D", "B", "A", "C"}));
        // C is found by its permanent index 2 although it now stands at stack index 3.
        QCOMPARE(manager.getLayerByPermanentIndex(2), c);
        manager.activeLayerByPermanentIndex(1);
        QCOMPARE(manager.getActiveLayer(), b);

        QSignalSpy active(&manager, &KelvLayerManager::layerActive);
        // Index 5 lies beyond the four layers. No layerActive signal goes out, yet B doesn't stay
        // active: the layer at index 0, which is D after the moves, takes over.
        manager.setActiveLayer(5);
        QCOMPARE(active.size(), 0);
        QCOMPARE(manager.getActiveLayer(), d); // the first call activates index 0
    }

    void deletingKeepsLayersForUndo()
    {
        KelvLayerManager manager;
        KelvLayer *a = rasterLayer("A", 4, 4), *b = rasterLayer("B", 4, 4), *c = rasterLayer("C", 4, 4);
        for (KelvLayer *layer : {a, b, c})
            manager.addLayer(layer, false);
        // C was added last and is active at this point. Deleting A makes B active, the layer that
        // slides into index 0, and deleting B does the same for C.
        manager.deleteLayer(a, false);
        QCOMPARE(manager.getActiveLayer(), b);
        manager.deleteLayer(b, false);
        QCOMPARE(manager.getActiveLayer(), c);
        manager.deleteLayer(c, false);
        QCOMPARE(manager.getLayerCount(), 0);
        QCOMPARE(manager.getActiveLayer(), nullptr);
        // Deleted layers leave the stack but stay in getAllLayers(), so an undo step can put them
        // back. They still count as known to the manager, hence isNewLayer() is false.
        QCOMPARE(manager.getAllLayers().size(), 3);
        QVERIFY(!manager.isNewLayer(a));
    }

    void batchDeletesAtOnce()
    {
        KelvLayerManager manager;
        KelvLayer *a = rasterLayer("A", 4, 4), *b = rasterLayer("B", 4, 4);
        manager.addLayer(a, false);
        manager.addLayer(b, false);
        // The manager sees this flag through the current context, which is why init() has to open
        // a document first. During a batch a deleted layer isn't kept for undo: it leaves
        // getAllLayers() as well, and no list signal is sent.
        m_context->setApplyingBatch(true);
        QSignalSpy list(&manager, &KelvLayerManager::layerListChanged);
        manager.deleteLayer(b, false);
        QCOMPARE(manager.getAllLayers().size(), 1);
        QCOMPARE(list.size(), 0);
        m_context->setApplyingBatch(false);
    }

    void renameSignals()
    {
        KelvLayerManager manager;
        KelvLayer *a = rasterLayer("A", 4, 4), *b = rasterLayer("B", 4, 4);
        manager.addLayer(a, false);
        manager.addLayer(b, false);
        QSignalSpy change(&manager, &KelvLayerManager::layerChange);
        QSignalSpy list(&manager, &KelvLayerManager::layerListChanged);
        b->setLayerName("B2");
        QCOMPARE(change.size(), 1);
        // The first signal argument is the stack index of the renamed layer, 1 for B.
        QCOMPARE(change.at(0).at(0).toInt(), 1);
        QCOMPARE(list.size(), 1);
    }

    void textureDropRule()
    {
        // The free memory is 1 GiB in KiB, while the texture size is in bytes. 10000 x 10000 x 4
        // is 400,000,000 bytes or 390,625 KiB, about 37 percent of it, and calls for a drop. 5000
        // x 5000 x 4 is about 97,656 KiB, some 9 percent, and doesn't.
        const qint64 freeKiB = 1048576;
        QVERIFY(KelvLayerManager::dropsPreviousTexture(qint64(10000) * 10000 * 4, freeKiB));
        QVERIFY(!KelvLayerManager::dropsPreviousTexture(qint64(5000) * 5000 * 4, freeKiB));
        QVERIFY(KelvLayerManager::dropsPreviousTexture(16, -1)); // unknown: always drop
    }

    void renderTargets_data()
    {
        // The rows stand on both sides of the limits. 4098 square is cut into four targets, but
        // one column less keeps a single one. A width of 6000 is cut even at a height of 10, while
        // 5999x2799 stays whole. The four parts run top left, top right, bottom right, bottom
        // left, and the order counts in the comparison.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVector<QRect>>("regions");
        QTest::newRow("4098 square") << QSize(4098, 4098)
                                     << QVector<QRect>{QRect(0, 0, 2049, 2049), QRect(2049, 0, 2049, 2049),
                                                       QRect(2049, 2049, 2049, 2049), QRect(0, 2049, 2049, 2049)};
        QTest::newRow("4097x4098") << QSize(4097, 4098) << QVector<QRect>{QRect(0, 0, 4097, 4098)};
        QTest::newRow("6000x10") << QSize(6000, 10)
                                 << QVector<QRect>{QRect(0, 0, 3000, 5), QRect(3000, 0, 3000, 5),
                                                   QRect(3000, 5, 3000, 5), QRect(0, 5, 3000, 5)};
        QTest::newRow("5999x2799") << QSize(5999, 2799) << QVector<QRect>{QRect(0, 0, 5999, 2799)};
        // Odd sizes leave the extra pixel to the right and bottom parts. QRect takes both corner
        // points as inclusive, so the columns are 3000 and 3001 wide and the rows 50 and 51 high,
        // which add up to 6001 and 101 without gap or overlap.
        QTest::newRow("6001x101") << QSize(6001, 101)
                                  << QVector<QRect>{QRect(QPoint(0, 0), QPoint(2999, 49)),
                                                    QRect(QPoint(3000, 0), QPoint(6000, 49)),
                                                    QRect(QPoint(3000, 50), QPoint(6000, 100)),
                                                    QRect(QPoint(0, 50), QPoint(2999, 100))};
    }
    void renderTargets()
    {
        QFETCH(QSize, size);
        // The regions follow from the two numbers alone, so no layer is built here.
        QTEST(KelvLayer::fboRegions(size.width(), size.height()), "regions");
    }

    void activationFollowsLatestPlace_data()
    {
        QTest::addColumn<unsigned>("depth");
        QTest::newRow("8-bit") << 4u;
        QTest::newRow("16-bit") << 8u;
    }
    void activationFollowsLatestPlace()
    {
        QFETCH(unsigned, depth);
        std::unique_ptr<KelvLayer> layer(rasterLayer("L", 1001, 7, depth));
        layer->active();
        QVERIFY(layer->isActive());
        // Place 2 means that host memory and texture agree. Place 1 marks the texture as the newer
        // copy and place 0 the host. Code that changes one side has to set the place, or the other
        // side keeps old pixels.
        QCOMPARE(layer->getLatestPlace(), 2);
        QVERIFY(layer->getEntireTexture());
        // Each reduced size is rounded up, so no side reaches zero. For 1001x7 the half is 500.5 x
        // 3.5, giving 501x4, the quarter 250.25 x 1.75, giving 251x2, and the eighth 125.125 x
        // 0.875, giving 126x1.
        QCOMPARE(QSize(layer->getHalfTexture()->getWidth(), layer->getHalfTexture()->getHeight()), QSize(501, 4));
        QCOMPARE(QSize(layer->getQuarterTexture()->getWidth(), layer->getQuarterTexture()->getHeight()),
                 QSize(251, 2));
        QCOMPARE(QSize(layer->getOcativeTexture()->getWidth(), layer->getOcativeTexture()->getHeight()),
                 QSize(126, 1));
        // Render targets keep the layer's depth.
        const QVector<KelvLayer::FboTexture> targets = layer->getFboTextureList();
        QCOMPARE(targets.size(), 1);
        QCOMPARE(targets[0].first->getFormat(), depth == 8 ? unsigned(GL_RGBA16) : unsigned(GL_BGRA));

        // Pixels changed on the GPU come back on deactivation.
        const QByteArray before = hostBytes(layer.get());
        // The buffer is sized by the host, so it fits both depths: 28,028 bytes at 4 bytes per
        // pixel and 56,056 at 8.
        std::vector<unsigned char> changed(size_t(layer->getPictureHost()->byteSize()), 0x5A);
        layer->getEntireTexture()->load(1001, 7, reinterpret_cast<unsigned *>(changed.data()), true);
        // Loading the texture directly doesn't go through the layer, so the test itself says that
        // the GPU copy is now the newer one. Deactivation then reads it back into the host and
        // sets the place to 2.
        layer->setLatestPlace(1);
        layer->disactive(false);
        QCOMPARE(layer->getLatestPlace(), 2);
        QVERIFY(layer->getEntireTexture());
        QCOMPARE(hostBytes(layer.get()), QByteArray(int(changed.size()), 0x5A));
        // disactive(false) frees the render targets but keeps the entire texture, which makes the
        // next activation cheap.
        QVERIFY(layer->getFboTextureList().isEmpty());

        // Reactivating with current textures rebuilds nothing.
        KelvGLTexture2D *entire = layer->getEntireTexture();
        layer->active();
        QCOMPARE(layer->getEntireTexture(), entire);
        // The copy taken before the change must differ, which proves that the host really received
        // new pixels.
        QVERIFY(before != hostBytes(layer.get()));

        layer->setLatestPlace(1);
        layer->deleteFullTexture(); // the active layer keeps it
        QVERIFY(layer->getEntireTexture());
        // With true the entire texture goes too. The place falls to 0, because host memory then
        // holds the only copy.
        layer->disactive(true);
        QCOMPARE(layer->getLatestPlace(), 0);
        QCOMPARE(layer->getEntireTexture(), nullptr);
    }

    // A layer given another picture in place of its own is as a new layer holding it:
    // its size, texture and render targets follow, it sits at the origin, and an
    // inactive layer drops its textures till it is activated.
    void replacedPictureStartsOver()
    {
        std::unique_ptr<KelvLayer> layer(rasterLayer("L", 40, 30));
        layer->setPosition(QPointF(12, -5));
        layer->active();
        QVERIFY(layer->getHalfTexture());
        // Seed 7 and the other size give a picture that can't be mistaken for the first one.
        std::unique_ptr<KelvLayer> other(rasterLayer("O", 23, 51, 4, 7));
        const QByteArray picture = hostBytes(other.get());
        // The pixels are copied into a host of their own, because the layer keeps the very pointer
        // it is given, while the host of the other layer stays with that layer.
        auto *host = new KelvPictureHost(23, 51, 4);
        memcpy(host->getData(), picture.constData(), size_t(picture.size()));
        layer->replacePicture(host);
        QCOMPARE(layer->getPictureHost(), host);
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(23, 51));
        QCOMPARE(layer->getPosition(), QPointF(0, 0));
        QCOMPARE(layer->getLatestPlace(), 2);
        QByteArray texels(picture.size(), 0);
        // write() copies the texels out of the texture into the buffer. Starting from zeros, the
        // buffer can match the picture only if the new pixels were uploaded.
        layer->getEntireTexture()->write(reinterpret_cast<unsigned *>(texels.data()));
        QCOMPARE(texels, picture);
        QCOMPARE(layer->getFboTextureList().first().second, QRect(0, 0, 23, 51));
        QCOMPARE(QSize(layer->getHalfTexture()->getWidth(), layer->getHalfTexture()->getHeight()), QSize(12, 26));

        // A null picture is ignored and the layer keeps its present one.
        layer->replacePicture(nullptr);
        QCOMPARE(layer->getPictureHost(), host);

        // disactive(false) leaves the 23x51 texture in place, so the null texture checked below
        // comes from replacePicture() itself.
        layer->disactive(false);
        auto *small = new KelvPictureHost(8, 8, 4);
        memset(small->getData(), 0x40, size_t(small->byteSize()));
        layer->replacePicture(small);
        QCOMPARE(layer->getWidth(), 8);
        QCOMPARE(layer->getEntireTexture(), nullptr);
        QCOMPARE(layer->getLatestPlace(), 0);
        layer->active();
        QVERIFY(layer->getEntireTexture());
    }

    // Without reduced copies a layer filters and rebuilds its textures alike, only the
    // half, quarter and eighth stay away; kept again, they come back with the textures.
    void reducedCopiesCanBeLeftOut()
    {
        std::unique_ptr<KelvLayer> layer(rasterLayer("L", 64, 32));
        layer->active();
        // Switching the copies off drops the existing ones at once, before any refresh.
        layer->setKeepsReducedCopies(false);
        QCOMPARE(layer->getHalfTexture(), nullptr);
        layer->refresh();
        layer->updateMipmaps();
        QVERIFY(layer->getEntireTexture());
        QCOMPARE(layer->getHalfTexture(), nullptr);
        QCOMPARE(layer->getQuarterTexture(), nullptr);
        QCOMPARE(layer->getOcativeTexture(), nullptr);
        layer->setKeepsReducedCopies(true);
        // The reduced copies are checked after a refresh, which rebuilds them from the current
        // picture.
        layer->refresh();
        QVERIFY(layer->getHalfTexture() && layer->getQuarterTexture() && layer->getOcativeTexture());
    }

    // An inactive layer keeps its entire texture; pixels changed in host memory (an undo
    // step) reach it when it is refreshed, before it counts as current.
    void refreshUpdatesAnInactiveLayersTexture()
    {
        std::unique_ptr<KelvLayer> layer(rasterLayer("L", 33, 9));
        layer->active();
        layer->disactive(false);
        QVERIFY(layer->getEntireTexture());
        KelvPictureHost *host = layer->getPictureHost();
        memset(host->getData(), 0x3C, size_t(host->byteSize()));
        // Writing to the host buffer directly doesn't tell the layer anything. Place 0 marks the
        // texture as out of date, and refresh() uploads the pixels and sets the place to 2.
        layer->setLatestPlace(0);
        layer->refresh();
        QCOMPARE(layer->getLatestPlace(), 2);
        QByteArray texels(int(host->byteSize()), 0);
        layer->getEntireTexture()->write(reinterpret_cast<unsigned *>(texels.data()));
        QCOMPARE(texels, hostBytes(layer.get()));
    }

    void maskFlags()
    {
        std::unique_ptr<KelvLayer> layer(rasterLayer("L", 5, 3));
        // Without a mask the request to edit one is ignored, so the flag can't be on with nothing
        // to edit.
        layer->setEdittingMask(true);
        QVERIFY(!layer->isEdittingMask());
        QVERIFY(!layer->needShaderBlending());
        layer->createLayerMask();
        QVERIFY(layer->hasLayerMask());
        QCOMPARE(layer->getLayerMask()->getWidth(), 5);
        layer->setEdittingMask(true);
        QVERIFY(layer->isEdittingMask());
        QVERIFY(layer->needShaderBlending());
        // The pointer is fetched before the removal, because removeLayerMask() only detaches the
        // mask and ends mask editing. The caller then owns the mask and has to delete it.
        KelvLayerMask *mask = layer->getLayerMask();
        layer->removeLayerMask();
        QVERIFY(!layer->isEdittingMask());
        delete mask;
    }

    void workingRect()
    {
        std::unique_ptr<KelvLayer> layer(rasterLayer("L", 300, 200));
        // With neither rectangle given, the working area is the whole layer, in the layer's own
        // coordinates.
        QCOMPARE(layer->getWorkingRect(nullptr, nullptr), QRectF(0, 0, 300, 200));
        layer->setPosition(QPointF(50, 0));
        // This rectangle is in document coordinates. The layer sits at x = 50, so its left edge of
        // 100 becomes 50 inside the layer, while y stays 50.
        QRectF a(100, 50, 100, 100);
        QCOMPARE(layer->getWorkingRect(&a, nullptr), QRectF(50, 50, 100, 100));
    }

    void fixTransparentEdges()
    {
        std::unique_ptr<KelvLayer> layer(rasterLayer("L", 12, 1));
        unsigned char *p = layer->getPictureHost()->getData();
        // 12 pixels of 4 bytes are 48 bytes, all cleared to transparent black.
        memset(p, 0, 48);
        p[0] = 10, p[1] = 20, p[2] = 30, p[3] = 255; // pixel 0 visible
        layer->fixTransparentBlackEdge();
        // Transparent pixels near a visible one take over its colour but keep alpha 0, so they
        // stay invisible and no longer bring in black when pixels are blended by filtering.
        for (int x = 1; x <= 5; ++x)
            QCOMPARE(QList<int>({p[x * 4], p[x * 4 + 1], p[x * 4 + 2], p[x * 4 + 3]}), QList<int>({10, 20, 30, 0}));
        QCOMPARE(int(p[6 * 4]), 0); // beyond the radius of 5
    }

    void recordRoundTrip_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
    }
    void recordRoundTrip()
    {
        QFETCH(int, version);
        // The settings are a singleton and keep their values from test to test, so both versions
        // are set here for each row. Writer and reader have to agree on the layout.
        KelvGlobalSettings::getInstance()->setKvdVersion(version);
        KelvGlobalSettings::getInstance()->setKvdDocVersion(version);
        std::unique_ptr<KelvLayer> layer(rasterLayer("Layer 1", 6, 3, 8, 5));
        layer->setAlpha(0.25f);
        layer->setPosition(QPointF(-3, 4));
        layer->setPermanentIndex(7);
        layer->setBlendMode(120);
        layer->setVisible(false);
        layer->createLayerMask();
        // A single marked byte shows that the mask pixels themselves travel, not just the fact
        // that there is a mask.
        layer->getLayerMask()->getData()[2] = 9;
        layer->setLayerMaskVisible(true);
        layer->setLayerMaskLocked(true);
        layer->setLayerMaskPosition(QPointF(1, 2));

        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Both ends must use the same stream version, as it fixes how Qt types are encoded.
            out.setVersion(QDataStream::Qt_4_7);
            out << layer.get();
        }
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_7);
        KelvLayer *read = nullptr;
        in >> read;
        // Ownership is taken before the first check, because a failing QVERIFY returns from the
        // function and the layer would leak.
        std::unique_ptr<KelvLayer> owned(read);
        QVERIFY(read);
        QCOMPARE(read->getAlpha(), 0.25f);
        QCOMPARE(read->getLayerName(), QString("Layer 1"));
        QCOMPARE(read->getPosition(), QPointF(-3, 4));
        QCOMPARE(read->getPermanentIndex(), 7);
        QCOMPARE(read->getBlendMode(), 120);
        QVERIFY(!read->isVisible());
        QCOMPARE(hostBytes(read), hostBytes(layer.get()));
        QVERIFY(read->hasLayerMask());
        QCOMPARE(int(read->getLayerMask()->getData()[2]), 9);
        QVERIFY(read->isLayerMaskVisible());
        // Version 1 has no room for the mask lock and the mask position. They come back as
        // unlocked and (0, 0), although the written layer had them set.
        QCOMPARE(read->isLayerMaskLocked(), version > 1);
        QCOMPARE(read->getLayerMaskPosition(), version > 1 ? QPointF(1, 2) : QPointF());
        // A layer that was just read has its pixels in host memory only, so its textures have to
        // be made on activation.
        QCOMPARE(read->getLatestPlace(), 0);
    }

    void versionTwoRecordIsSeventeenBytesLonger()
    {
        std::unique_ptr<KelvLayer> layer(rasterLayer("L", 2, 2));
        QByteArray v1, v2;
        KelvGlobalSettings::getInstance()->setKvdVersion(1);
        QDataStream first(&v1, QIODevice::WriteOnly);
        first << layer.get();
        KelvGlobalSettings::getInstance()->setKvdVersion(2);
        QDataStream second(&v2, QIODevice::WriteOnly);
        second << layer.get();
        // 17 bytes fit one byte for the mask lock plus 16 for the mask position, a QPointF stored
        // as two doubles. The layer has no mask here, so the fields are written even then.
        QCOMPARE(v2.size() - v1.size(), 17);
    }

    void managerRoundTripAndRefusals()
    {
        KelvGlobalSettings::getInstance()->setKvdVersion(2);
        KelvGlobalSettings::getInstance()->setKvdDocVersion(2);
        KelvLayerManager manager;
        // Width and seed differ for each layer, so a swapped order or mixed-up pixels would be
        // noticed.
        for (int i = 0; i < 3; ++i)
            manager.addLayer(rasterLayer(QString("L%1").arg(i), 5 + i, 4, 4, i), false);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_7);
            out << &manager;
        }
        {
            QDataStream in(bytes);
            in.setVersion(QDataStream::Qt_4_7);
            KelvLayerManager *read = nullptr;
            in >> read;
            std::unique_ptr<KelvLayerManager> owned(read);
            QVERIFY(read);
            QCOMPARE(names(*read), (QStringList{"L0", "L1", "L2"}));
            // The last layer added was active, and so is the layer at index 2 after reading.
            QCOMPARE(read->getActiveLayer(), read->getLayer(2));
            QCOMPARE(read->getNextPermanentIndex(), 3);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(read->getLayer(i)->getPermanentIndex(), i);
                QCOMPARE(hostBytes(read->getLayer(i)), hostBytes(manager.getLayer(i)));
            }
        }
        // Every shorter prefix, a crafted count and an unknown tag are refused cleanly.
        for (int length = 0; length < bytes.size(); length += qMax(1, bytes.size() / 97)) {
            // The length stays below the full size, so each of these streams ends too early. The
            // step is a 97th of the data, which keeps the number of rounds about the same for
            // larger data, and at least 1, since a step of 0 would never finish.
            QDataStream in(bytes.left(length));
            KelvLayerManager *read = nullptr;
            in >> read;
            QVERIFY2(!read, qPrintable(QString("prefix of %1 bytes").arg(length)));
        }
        QByteArray crafted = bytes;
        // QDataStream writes integers with the high byte first, so byte 7 is the low byte of the
        // second 32-bit number. With 0x7f there the stream announces at least 127 entries, while
        // three layers follow.
        crafted[7] = char(0x7f); // a count far beyond the data
        QDataStream craftedIn(crafted);
        KelvLayerManager *read = nullptr;
        craftedIn >> read;
        QVERIFY(!read);
        QByteArray unknown;
        {
            QDataStream out(&unknown, QIODevice::WriteOnly);
            // The class name in front of a record decides what is read. The 64 bytes after it keep
            // the stream from ending right at the name.
            out << qint32(1) << qint32(1) << QString("KelvShape") << QByteArray(64, 1);
        }
        QDataStream unknownIn(unknown);
        // The pointer is still null here, as the check above would have left the function
        // otherwise.
        unknownIn >> read;
        QVERIFY(!read);
    }

private:
    // Owns the document of the running test, while the context manager gets only the raw pointer.
    // init() fills it and cleanup() destroys it.
    std::unique_ptr<KelvContext> m_context;
};

// Supplies main() with an application object. The moc file has to be included after it, because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKelvLayers)
#include "tst_kelvlayers.moc"
