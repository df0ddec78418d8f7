/*
 * Checks a painter that blurs or sharpens under a brush tip, comparing pixels, mask bytes and
 * saved undo values with numbers worked out from the kernel. The painting tests open a document
 * with openDocument(), which also takes the snapshot the painter reads; mask tests then call
 * maskWithDip() to turn the painter to a mask. A KelvStroke supplies the coverage map and the
 * picture that receives the old values. One painter serves all the tests, so init() puts its
 * settings back before each row and cleanup() detaches the snapshots.
 */
#include "KelvBlurSharpenPainter.h"
#include "KelvBrush.h"
#include "KelvCanvasFixture.h"
#include "KelvGLTestContext.h"
#include "KelvLayerMask.h"
#include "KelvMessageRecorder.h"
#include "KelvPaintTestHost.h"
#include "KelvSelection.h"
#include "KelvSparsePicture.h"
#include "KelvStroke.h"
#include "KelvStrokeCoverageMap.h"
#include "KelvTestActions.h"

#include <QTest>

#include <memory>

namespace {

constexpr int kWidth = 48, kHeight = 40;

// Blue 200 in the first column, 0 elsewhere; green and red a flat 90, opaque.
QImage edgeImage()
{
    QImage image = solidImage(kWidth, kHeight, QColor(90, 90, 0));
    for (int y = 0; y < kHeight; ++y)
        image.setPixel(0, y, qRgba(90, 90, 200, 255));
    return image;
}

// Copies the whole buffer, so the result keeps the old bytes when a later dab writes to the host.
// The const_cast only serves to call getData(); nothing is written through the pointer.
QByteArray bytesOf(const KelvPictureHost *host)
{
    return QByteArray(reinterpret_cast<const char *>(const_cast<KelvPictureHost *>(host)->getData()),
                      int(host->byteSize()));
}

} // namespace

// The blur and sharpen dab on 8- and 16-bit layers and on layer masks of a current
// document, each reading a snapshot taken before the dab: flat areas, the repeated
// border, the strength, the current channel, rounding, a missing snapshot.
class TestKelvBlurSharpenPainter : public QObject
{
    Q_OBJECT

private:
    KelvContext *document() { return m_fixture.document(); }

    // depth is 4 for an 8-bit layer and 8 for a 16-bit one. The snapshot is taken before any dab
    // and serves some tests as the reference for the old pixels. A test that wants another source
    // must call setSourcePicture() after this.
    KelvLayer *openDocument(const QImage &image, int depth)
    {
        KelvLayer *layer = kelvTestOpenLayer(m_fixture, image, depth);
        m_snapshot = std::make_unique<KelvPictureHost>(layer->getPictureHost());
        m_painter.setSourcePicture(m_snapshot.get());
        return layer;
    }
    // A hard tip: its value is 1 well inside.
    void useTip(int diameter)
    {
        m_tip.reset(KelvBrush::createRoundBrush(diameter, 1.0f));
        m_painter.setBrush(m_tip.get());
    }
    // A new stroke for each call means that a second dab gets its own coverage map and undo
    // picture, not those of the first.
    void dab(KelvLayer *layer, QPointF centre)
    {
        KelvStroke stroke(layer, 0);
        m_painter.paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(), centre);
    }
    // A mask of 200 with one byte of 100 at (20, 20), snapshotted; the painter targets it.
    KelvLayerMask *maskWithDip(KelvLayer *layer)
    {
        layer->createLayerMask();
        KelvLayerMask *mask = layer->getLayerMask();
        std::fill(mask->getData(), mask->getData() + mask->byteSize(), uchar(200));
        mask->getData()[20 * mask->getPaddedWidth() + 20] = 100;
        // Taken after the dip is written: the painter reads its source values here, and an earlier
        // snapshot would lack the dip on which the expected numbers rest.
        m_channelSnapshot = std::make_unique<KelvChannel>(mask);
        m_painter.setSourceChannel(m_channelSnapshot.get());
        m_painter.setTarget(true, mask);
        return mask;
    }
    // Needs maskWithDip() first, since the host is null here and the painter knows its target only
    // from setTarget().
    void maskDab(KelvLayer *layer, QPointF centre)
    {
        KelvStroke stroke(layer, 1);
        m_painter.paintDab(stroke.getCoverageMap(), nullptr, stroke.getPicture(), centre);
    }
    static int maskByte(KelvLayerMask *mask, int x, int y) { return mask->getData()[y * mask->getPaddedWidth() + x]; }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }
    // Qt Test calls this before each data row. Tests rely on these defaults where they set nothing
    // themselves: borderRepeats() on full strength, missingSnapshot() on there being no source
    // channel.
    void init()
    {
        m_painter.setPaintStrength(1.0f);
        m_painter.setBlurMode(true);
        m_painter.setTarget(false, nullptr);
        m_painter.setSourceChannel(nullptr);
        useTip(15);
    }
    // Runs after each row. A recorded message fails the row even if its values were right, so
    // missingSnapshot() also shows that a refused dab stays silent. The painter holds plain
    // pointers, which are cleared before the snapshots behind them go.
    void cleanup()
    {
        QVERIFY(m_messages.messages.isEmpty());
        m_painter.setSourcePicture(nullptr);
        m_painter.setSourceChannel(nullptr);
        m_painter.setTarget(false, nullptr);
        m_channelSnapshot.reset();
        m_fixture.close();
        m_snapshot.reset();
    }

    void modeNames() { QCOMPARE(KelvBlurSharpenPainter::getModeNames(), QStringList{"Normal"}); }

    // A flat area: blurring and sharpening leave it exactly as it is, at both depths.
    void flatAreaUnchanged_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("blur");
        QTest::newRow("sharpen, 8-bit") << 4 << false;
        QTest::newRow("sharpen, 16-bit") << 8 << false;
        QTest::newRow("blur, 8-bit") << 4 << true;
        QTest::newRow("blur, 16-bit") << 8 << true;
    }
    void flatAreaUnchanged()
    {
        QFETCH(int, depth);
        QFETCH(bool, blur);
        KelvLayer *layer = openDocument(solidImage(kWidth, kHeight, QColor(13, 128, 251, 180)), depth);
        const QByteArray before = bytesOf(layer->getPictureHost());
        m_painter.setBlurMode(blur);
        // At 0.6 each result is a mix of the old and the new value, so kernel weights that didn't
        // add up to 1, or a mix rounded down, could shift a byte. The comparison covers the whole
        // buffer, alpha and unpainted pixels included.
        m_painter.setPaintStrength(0.6f);
        dab(layer, QPointF(20.5, 20.5));
        dab(layer, QPointF(3.2, 37.9)); // by the border too
        QCOMPARE(bytesOf(layer->getPictureHost()), before);
    }

    // At the left border the kernel's columns -3..0 all read column 0: blue 200 there
    // becomes 200 × 0.66634323 = 133.27 (34250.04 at 16 bits), rounded; column 1 sees
    // columns -2..-1 clamped and 0: 200 × 0.33365688 = 66.73. Sharpening raises the
    // border and clears the next column.
    void borderRepeats_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("blur");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("next");
        QTest::newRow("blur, 8-bit") << 4 << true << 133 << 67;
        QTest::newRow("blur, 16-bit") << 8 << true << 34250 << 17150;
        // Sharpening takes twice the old value minus the blur: 2 × 200 - 133.27 = 266.73 is cut to
        // 255, and 2 × 0 - 66.73 is raised to 0.
        QTest::newRow("sharpen, 8-bit") << 4 << false << 255 << 0;
        QTest::newRow("sharpen, 16-bit") << 8 << false << 65535 << 0;
    }
    void borderRepeats()
    {
        QFETCH(int, depth);
        QFETCH(bool, blur);
        QFETCH(int, border);
        QFETCH(int, next);
        KelvLayer *layer = openDocument(edgeImage(), depth);
        m_painter.setBlurMode(blur);
        // Every row of the image is the same, so the vertical weights change nothing and only the
        // horizontal sums count. Columns 0 and 1 lie well inside the 15-wide tip, where its value
        // is 1, so the full result shows.
        dab(layer, QPointF(2.5, 20.5));
        const KelvPictureHost *host = layer->getPictureHost();
        QCOMPARE(kelvTestComponent(host, 0, 20, 0), border);
        QCOMPARE(kelvTestComponent(host, 1, 20, 0), next);
        // Green, red and alpha are flat or untouched.
        const int scale = depth == 4 ? 1 : 257;
        // An 8-bit value is multiplied by 257 for 16 bits, as 255 × 257 = 65535; green 90 is then
        // 23130.
        QCOMPARE(kelvTestComponent(host, 0, 20, 1), 90 * scale);
        QCOMPARE(kelvTestComponent(host, 0, 20, 3), 255 * scale);
    }

    // Strength 0 changes neither pixels nor mask bytes, though the touched values are
    // still saved for the undo step.
    void zeroStrength_data()
    {
        QTest::addColumn<bool>("blur");
        QTest::addColumn<bool>("mask");
        QTest::newRow("blur, pixels") << true << false;
        QTest::newRow("sharpen, pixels") << false << false;
        QTest::newRow("blur, mask") << true << true;
        QTest::newRow("sharpen, mask") << false << true;
    }
    void zeroStrength()
    {
        QFETCH(bool, blur);
        QFETCH(bool, mask);
        KelvLayer *layer = openDocument(KelvGLTest::patternImage(kWidth, kHeight), 4);
        m_painter.setBlurMode(blur);
        m_painter.setPaintStrength(0.0f);
        if (mask) {
            KelvLayerMask *channel = maskWithDip(layer);
            const QByteArray before(reinterpret_cast<const char *>(channel->getData()), int(channel->byteSize()));
            // The stroke is opened here and not in maskDab(), because its saved values are read
            // after the dab. The tip covers about 177 cells (π × 7.5²), so more than 100 saved
            // values show that the dab ran and wasn't just skipped.
            KelvStroke stroke(layer, 1);
            m_painter.paintDab(stroke.getCoverageMap(), nullptr, stroke.getPicture(), QPointF(20.5, 20.5));
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(channel->getData()), int(channel->byteSize())), before);
            QVERIFY(stroke.getPicture()->getChannelData()->size() > 100);
        } else {
            const QByteArray before = bytesOf(layer->getPictureHost());
            KelvStroke stroke(layer, 0);
            m_painter.paintDab(stroke.getCoverageMap(), layer->getPictureHost(), stroke.getPicture(),
                               QPointF(20.5, 20.5));
            QCOMPARE(bytesOf(layer->getPictureHost()), before);
            QVERIFY(stroke.getPicture()->getData8bit()->size() > 100);
        }
    }

    // With one colour channel current only that one changes; alpha never does.
    void currentChannel_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("blur");
        QTest::newRow("blur, 8-bit") << 4 << true;
        QTest::newRow("sharpen, 16-bit") << 8 << false;
    }
    void currentChannel()
    {
        QFETCH(int, depth);
        QFETCH(bool, blur);
        KelvLayer *layer = openDocument(layerImage(kWidth, kHeight, 3), depth);
        document()->setCurrentChannel(4); // blue
        m_painter.setBlurMode(blur);
        dab(layer, QPointF(20.5, 20.5));
        int changed = 0;
        // The square from 10 to 29 holds the whole dab and a rim around it. Blue must differ in
        // more than 100 of its 400 pixels, of which the tip covers about 177.
        for (int y = 10; y < 30; ++y) {
            for (int x = 10; x < 30; ++x) {
                for (int c = 1; c < 4; ++c)
                    QCOMPARE(kelvTestComponent(layer->getPictureHost(), x, y, c),
                             kelvTestComponent(m_snapshot.get(), x, y, c));
                changed += kelvTestComponent(layer->getPictureHost(), x, y, 0)
                           != kelvTestComponent(m_snapshot.get(), x, y, 0);
            }
        }
        QVERIFY(changed > 100);
        document()->setCurrentChannel(7);
    }

    // Mask bytes: with the dip of 100 among 200s, B there is 200 - 100 × 0.33268625² =
    // 188.93. Blurring gives 189; sharpening 2 × 100 - 188.93 = 11.07, darker, and the
    // neighbour beside it (B = 192.17) brightens to 208. Half strength goes half way.
    void maskValues_data()
    {
        QTest::addColumn<bool>("blur");
        QTest::addColumn<float>("strength");
        QTest::addColumn<int>("dip");
        QTest::addColumn<int>("beside");
        QTest::newRow("blur") << true << 1.0f << 189 << 192;
        QTest::newRow("sharpen") << false << 1.0f << 11 << 208;
        // 100 + 0.5 × (11.07 - 100) = 55.53 is stored as 56, and 200 + 0.5 × (207.83 - 200) =
        // 203.92 as 204.
        QTest::newRow("sharpen, half") << false << 0.5f << 56 << 204;
    }
    void maskValues()
    {
        QFETCH(bool, blur);
        QFETCH(float, strength);
        QFETCH(int, dip);
        QFETCH(int, beside);
        KelvLayer *layer = openDocument(KelvGLTest::patternImage(kWidth, kHeight), 4);
        const QByteArray pixels = bytesOf(layer->getPictureHost());
        KelvLayerMask *mask = maskWithDip(layer);
        m_painter.setBlurMode(blur);
        m_painter.setPaintStrength(strength);
        maskDab(layer, QPointF(20.5, 20.5));
        QCOMPARE(maskByte(mask, 20, 20), dip);
        QCOMPARE(maskByte(mask, 21, 20), beside);
        QCOMPARE(maskByte(mask, 10, 10), 200);
        QCOMPARE(bytesOf(layer->getPictureHost()), pixels);
    }

    // Outside the selection nothing changes.
    void selection()
    {
        KelvLayer *layer = openDocument(edgeImage(), 4);
        unsigned char *mask = document()->getSelection()->getMask();
        const int stride = document()->getSelection()->getPaddedWidth();
        for (int y = 0; y < kHeight; ++y)
            mask[y * stride] = 0;
        dab(layer, QPointF(2.5, 20.5));
        QCOMPARE(kelvTestComponent(layer->getPictureHost(), 0, 20, 0), 200);
        // Column 1 still becomes 67 (200 × 0.33365688 = 66.73): the selection limits what is
        // written, but the kernel goes on reading the unselected column 0.
        QCOMPARE(kelvTestComponent(layer->getPictureHost(), 1, 20, 0), 67);
    }

    // Without a snapshot of the target, or with one of another size or depth, a dab
    // paints nothing and records nothing.
    void missingSnapshot_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no picture") << 0;
        QTest::newRow("picture of another depth") << 1;
        QTest::newRow("picture of another size") << 2;
        QTest::newRow("mask without a channel snapshot") << 3;
    }
    void missingSnapshot()
    {
        QFETCH(int, kind);
        KelvLayer *layer = openDocument(edgeImage(), 4);
        const QByteArray before = bytesOf(layer->getPictureHost());
        // Kinds 1 and 2 differ from the layer in one property each, so depth and size are tested
        // separately. This host lives only as long as the function, so cleanup() has to take it
        // off the painter before another dab.
        KelvPictureHost other(kind == 2 ? kWidth + 1 : kWidth, kHeight, kind == 1 ? 8 : 4);
        m_painter.setSourcePicture(kind == 0 ? nullptr : &other);
        if (kind == 3) {
            layer->createLayerMask();
            // The picture snapshot is valid here, so the missing channel snapshot alone must stop
            // the dab; a picture can't stand in for it.
            m_painter.setSourcePicture(m_snapshot.get());
            m_painter.setTarget(true, layer->getLayerMask());
        }
        KelvStroke stroke(layer, kind == 3 ? 1 : 0);
        m_painter.paintDab(stroke.getCoverageMap(), kind == 3 ? nullptr : layer->getPictureHost(), stroke.getPicture(),
                           QPointF(2.5, 20.5));
        QCOMPARE(bytesOf(layer->getPictureHost()), before);
        QCOMPARE(int(stroke.getPicture()->getData8bit()->size() + stroke.getPicture()->getChannelData()->size()), 0);
    }

private:
    KelvCanvasFixture m_fixture;
    KelvBlurSharpenPainter m_painter;
    std::unique_ptr<KelvBrush> m_tip;
    std::unique_ptr<KelvPictureHost> m_snapshot;
    std::unique_ptr<KelvChannel> m_channelSnapshot;
    KelvMessageRecorder m_messages;
};

// Qt Test finds the slots through the meta-object, so the moc output for this .cpp is included
// below; without it the members that Q_OBJECT declares would have no definition.
KELV_SHARED_GL_TEST_MAIN(TestKelvBlurSharpenPainter)

#include "tst_kelvblursharpenpainter.moc"
