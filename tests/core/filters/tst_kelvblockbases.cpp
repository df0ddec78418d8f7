#include "KelvFilterFixture.h"
#include "KelvHistory.h"
#include "KelvTestDerivedFilters.h"

#include <QTest>

// The block-divided base (blocks equal one quad, progress) and the defog base (the
// CPU-processed copy in previews and the full application).
class TestKelvBlockBases : public KelvFilterTestCase
{
    Q_OBJECT

private slots:
    // Blocks of 512 (the last column 176, the last row 188 wide) give the same picture
    // as one quad; 6 of 12 counted blocks show 50, the end 100.
    void blocksEqualOneQuad_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("1200 x 700") << 1200 << 700 << QList<int>{50, 100};
        QTest::newRow("1024 x 100") << 1024 << 100 << QList<int>{100};
    }
    void blocksEqualOneQuad()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, shown);
        m_fixture->open(KelvGLTest::patternImage(width, height));
        const QByteArray before = m_fixture->pixels();
        KelvTestBlockInvertFilter tool;
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        tool.ok();
        QVERIFY(m_fixture->pixels() == KelvFilterFixture::inverted(before, 4));
        QCOMPARE(tool.getProgressShown(), shown);
        // Undo brings the picture back.
        m_fixture->document()->getHistory()->stepBackward();
        QVERIFY(m_fixture->pixels() == before);
    }

    void replayShowsNoProgress()
    {
        m_fixture->open(KelvGLTest::patternImage(600, 40));
        const QByteArray before = m_fixture->pixels();
        KelvTestBlockInvertFilter tool;
        tool.applyEntire(true);
        QVERIFY(tool.getProgressShown().isEmpty());
        QVERIFY(m_fixture->pixels() == KelvFilterFixture::inverted(before, 4));
    }

    // The CPU step sees the layer at its own depth: 16-bit layers come back exactly
    // inverted, not on the 8-bit grid.
    void defogPreviewAndApply_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("8-bit") << 4;
        QTest::newRow("16-bit") << 8;
    }
    void defogPreviewAndApply()
    {
        QFETCH(int, depth);
        m_fixture->open(KelvGLTest::patternImage(40, 30), depth);
        const QByteArray before = m_fixture->pixels();
        KelvTestDefogFilter tool;
        tool.active(m_fixture->document());
        QVERIFY(tool.isActive());
        KelvGLTexture2D *thumb = m_fixture->layer()->getThumbTexture();
        const QByteArray thumbBefore = KelvFilterFixture::texels(thumb, 4);
        tool.actuallyApply();
        QVERIFY(KelvFilterFixture::texels(thumb, 4) == KelvFilterFixture::inverted(thumbBefore, 4));
        tool.ok();
        QVERIFY(m_fixture->pixels() == KelvFilterFixture::inverted(before, depth));
        QVERIFY(m_fixture->messages().isEmpty());
    }
};

QTEST_MAIN(TestKelvBlockBases)
#include "tst_kelvblockbases.moc"
