#include "KelvFilterFixture.h"
#include "KelvGLTextureLuminance.h"
#include "KelvHistory.h"
#include "KelvLayerMask.h"
#include "KelvTestDerivedFilters.h"

#include <QTest>

// The single-channel base: refusals, previews from the activation copy of the mask,
// restoring on cancel, and OK with the subclass's undo step.
class TestKelvMaskFilter : public KelvFilterTestCase
{
    Q_OBJECT

private:
    // The layer of a new 30 x 20 document with a mask of a ramp (odd width: padded rows).
    KelvLayerMask *openWithMask()
    {
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(30, 20));
        layer->createLayerMask();
        KelvLayerMask *mask = layer->getLayerMask();
        for (int y = 0; y < mask->getHeight(); ++y) {
            for (int x = 0; x < mask->getWidth(); ++x)
                mask->getData()[y * mask->getPaddedWidth() + x] = uchar(x * 8 + y);
        }
        mask->update();
        layer->setEdittingMask(true);
        return mask;
    }
    static QByteArray bytes(KelvChannel *mask)
    {
        return QByteArray(reinterpret_cast<const char *>(mask->getData()), int(mask->byteSize()));
    }
    static QByteArray texels(KelvChannel *mask)
    {
        QByteArray out(int(mask->byteSize()), 0);
        mask->getEntireTexture()->write(reinterpret_cast<uchar *>(out.data()));
        return out;
    }
    // The mask's visible bytes times `gain` (the padding of each row left out).
    static QByteArray scaled(const QByteArray &in, KelvChannel *mask, double gain)
    {
        QByteArray out = in;
        for (int y = 0; y < mask->getHeight(); ++y) {
            for (int x = 0; x < mask->getWidth(); ++x) {
                const int at = y * mask->getPaddedWidth() + x;
                out[at] = char(qRound(uchar(in[at]) * gain));
            }
        }
        return out;
    }
    static bool near(const QByteArray &a, const QByteArray &b, KelvChannel *mask)
    {
        for (int y = 0; y < mask->getHeight(); ++y) {
            for (int x = 0; x < mask->getWidth(); ++x) {
                const int at = y * mask->getPaddedWidth() + x;
                if (std::abs(int(uchar(a[at])) - int(uchar(b[at]))) > 1)
                    return false;
            }
        }
        return true;
    }

private slots:
    void refusals()
    {
        m_fixture->open(KelvGLTest::patternImage(30, 20));
        KelvTestMaskGainFilter tool;
        tool.active(m_fixture->document());
        QVERIFY(!tool.isActive());
        QCOMPARE(m_fixture->messages(), QStringList{"Error: Current layer doesn't have a mask!"});
    }

    // Two previews give what the second alone gives; cancel restores bytes and texture.
    void previewsDoNotCompound()
    {
        KelvLayerMask *mask = openWithMask();
        const QByteArray original = bytes(mask);
        KelvTestMaskGainFilter tool;
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        QCOMPARE(tool.getMask(), mask);
        tool.setGain(0.5);
        tool.actuallyApply();
        tool.setGain(0.25);
        tool.actuallyApply();
        QVERIFY(near(texels(mask), scaled(original, mask, 0.25), mask));
        QCOMPARE(bytes(mask), original); // bytes untouched until OK
        tool.cancel();
        QVERIFY(!tool.isActive());
        QCOMPARE(bytes(mask), original);
        QVERIFY(near(texels(mask), original, mask));
    }

    void okAppliesWithUndo()
    {
        KelvLayerMask *mask = openWithMask();
        const QByteArray original = bytes(mask);
        KelvTestMaskGainFilter tool;
        tool.active(m_fixture->document());
        tool.setGain(0.5);
        tool.actuallyApply();
        tool.ok();
        QVERIFY(!tool.isActive());
        QVERIFY(near(bytes(mask), scaled(original, mask, 0.5), mask));
        m_fixture->document()->getHistory()->stepBackward();
        QCOMPARE(bytes(m_fixture->layer()->getLayerMask()), original);
    }

    // Activation after the document of the previous one was closed reads nothing of it.
    void activationAfterClosedDocument()
    {
        KelvTestMaskGainFilter tool;
        openWithMask();
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tool.disActive();
        m_fixture->close();
        QVERIFY(!tool.getMask());

        KelvLayerMask *mask = openWithMask();
        const QByteArray original = bytes(mask);
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        QCOMPARE(tool.getMask(), mask);
        tool.setGain(0.5);
        tool.ok();
        QVERIFY(near(bytes(mask), scaled(original, mask, 0.5), mask));
    }
};

QTEST_MAIN(TestKelvMaskFilter)
#include "tst_kelvmaskfilter.moc"
