/*
 * Checks that saved pixels change places with those of a picture or channel, so that one swap
 * undoes an edit and the next redoes it. Sparse objects hold a list of packed positions with a
 * value each, while blocked ones copy a rectangle when they are constructed. The tests fill a
 * buffer with a known pattern, save part of it, edit it, then swap twice and compare whole
 * buffers. Saving has to come before the edit, since the saved bytes are what the first swap
 * brings back.
 */
#include "KelvBlockedSparseChannel.h"
#include "KelvBlockedSparsePicture.h"
#include "KelvChannel.h"
#include "KelvGLTestContext.h"
#include "KelvPictureHost.h"
#include "KelvSparsePicture.h"

#include <QTest>

#include <memory>

namespace {

// The factor 37 is odd, so the values repeat only after 256 bytes and a pixel written to the wrong
// place shows up. Another seed changes each byte, which tells two fills apart.
void fill(KelvPictureHost &host, int seed)
{
    for (qint64 i = 0; i < host.byteSize(); ++i)
        host.getData()[i] = quint8((i * 37 + seed) & 255);
}

// byteSize() counts the row padding, so the pattern covers it too: a 5 x 3 channel gets 24 bytes,
// not 15.
void fill(KelvChannel &channel, int seed)
{
    for (qint64 i = 0; i < channel.byteSize(); ++i)
        channel.getData()[i] = quint8((i * 11 + seed) & 255);
}

// A deep copy, so the snapshot stays as it was while the host is edited or swapped.
QByteArray bytesOf(const KelvPictureHost &host)
{
    return QByteArray(reinterpret_cast<const char *>(host.getData()), int(host.byteSize()));
}

// The padding is part of the snapshot, so comparing two of them also catches a stray write past
// the visible width.
QByteArray bytesOf(KelvChannel &channel)
{
    return QByteArray(reinterpret_cast<const char *>(channel.getData()), int(channel.byteSize()));
}

} // namespace

class TestKelvSparsePicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KELV_REQUIRE_GL(); } // channels keep a texture

    void positions()
    {
        // The row sits in the upper 16 bits and the column in the lower 16, so 2 * 65536 + 3 is x
        // = 3, y = 2.
        QCOMPARE(positionX(2 * 65536 + 3), 3);
        QCOMPARE(positionY(2 * 65536 + 3), 2);
        QCOMPARE(packPosition(3, 2), quint32(2 * 65536 + 3));
    }

    void pixelExchangeUndoesAndRedoes_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("4 bytes") << 4;
        QTest::newRow("8 bytes") << 8;
    }
    void pixelExchangeUndoesAndRedoes()
    {
        QFETCH(int, depth);
        KelvPictureHost host(6, 4, unsigned(depth));
        fill(host, 1);
        const QByteArray before = bytesOf(host);
        KelvSparsePicture sparse(6, 4, depth);
        // Record two pixels, then edit them.
        for (QPoint p : {QPoint(1, 2), QPoint(5, 3)}) {
            // With 4 bytes a pixel, (1, 2) starts at (2 * 6 + 1) * 4 = 52 and (5, 3) at 92, the
            // last pixel of the 96 bytes.
            unsigned char *pixel = host.getData() + (p.y() * 6 + p.x()) * depth;
            if (depth == 4) {
                CoordPixel8bit saved;
                saved.position = packPosition(p.x(), p.y());
                memcpy(&saved.pixel, pixel, 4);
                sparse.getData8bit()->push_back(saved);
            } else {
                CoordPixel16bit saved;
                saved.position = packPosition(p.x(), p.y());
                memcpy(saved.pixel, pixel, 8);
                sparse.getData16bit()->push_back(saved);
            }
            // Must follow the memcpy above, or the saved entry would hold the edited value and the
            // swap would restore nothing.
            memset(pixel, 0xEE, size_t(depth));
        }
        const QByteArray edited = bytesOf(host);
        // The swap writes the old pixels and keeps the edited ones in the same entries. A plain
        // copy would pass this comparison but fail the one after the second swap.
        sparse.swapToPicture(&host);
        QCOMPARE(bytesOf(host), before);
        sparse.swapToPicture(&host);
        QCOMPARE(bytesOf(host), edited);

        // A host of another size or depth is left alone.
        KelvPictureHost other(6, 5, unsigned(depth));
        // Both recorded positions also lie inside 6 x 5, so a range check on them would not stop
        // this swap; the differing height has to.
        fill(other, 9);
        const QByteArray untouched = bytesOf(other);
        sparse.swapToPicture(&other);
        QCOMPARE(bytesOf(other), untouched);
        // An entry is a 4-byte position plus the pixel: 8 bytes at depth 4 and 12 at depth 8,
        // hence 16 or 24 for two.
        QCOMPARE(sparse.memoryTaken(), qint64(2 * (depth == 4 ? 8 : 12)));
    }

    void outOfRangePositionsAreSkipped()
    {
        KelvChannel channel(5, 3);
        fill(channel, 2);
        KelvSparsePicture sparse(5, 3, 4);
        CoordPixel inside{packPosition(4, 2), 9};
        CoordPixel pastWidth{packPosition(5, 0), 9}; // lands in the padding otherwise
        // Row 3 would start at byte 3 * 8 = 24, just past the end of the 24-byte buffer.
        CoordPixel pastHeight{packPosition(0, 3), 9};
        sparse.getChannelData()->insert(sparse.getChannelData()->end(), {inside, pastWidth, pastHeight});
        const QByteArray before = bytesOf(channel);
        sparse.swapToChannel(&channel);
        // Rows are 8 bytes apart, so (4, 2) is byte 20. It held (20 * 11 + 2) & 255 = 222, which
        // the second swap has to bring back.
        QCOMPARE(int(channel.getData()[2 * 8 + 4]), 9);
        QByteArray expected = before;
        expected[2 * 8 + 4] = char(9);
        QCOMPARE(bytesOf(channel), expected);
        sparse.swapToChannel(&channel);
        QCOMPARE(bytesOf(channel), before);

        // After the channel shrank, positions outside its new size are skipped.
        channel.resize(2, 2, false);
        // Even (4, 2), valid a moment ago, is now outside. The resized channel is 8 bytes of 255,
        // two rows of 4, and none of them may change.
        sparse.swapToChannel(&channel);
        QCOMPARE(bytesOf(channel), QByteArray(8, char(255)));

        KelvPictureHost host(2, 2, 4);
        KelvSparsePicture pixels(2, 2, 4);
        // Unchecked, (7, 7) would address byte (7 * 2 + 7) * 4 = 84 of a 16-byte host.
        pixels.getData8bit()->push_back({packPosition(7, 7), 0});
        fill(host, 3);
        const QByteArray hostBefore = bytesOf(host);
        pixels.swapToPicture(&host);
        QCOMPARE(bytesOf(host), hostBefore);
    }

    void rectangleOfPicture()
    {
        KelvPictureHost host(10, 6, 8);
        fill(host, 4);
        const QByteArray before = bytesOf(host);
        KelvBlockedSparsePicture blocked(QRect(2, 1, 5, 3), &host);
        QCOMPARE(blocked.memoryTaken(), qint64(5 * 3 * 8));
        // Zeroes exactly the saved rectangle, columns 2 to 6 of rows 1 to 3, so one swap must
        // restore the whole host.
        for (int y = 1; y <= 3; ++y)
            memset(host.getData() + (y * 10 + 2) * 8, 0, 5 * 8);
        const QByteArray edited = bytesOf(host);
        blocked.swapToPicture(&host);
        QCOMPARE(bytesOf(host), before);
        blocked.swapToPicture(&host);
        QCOMPARE(bytesOf(host), edited);
    }

    void rectangleOfChannel()
    {
        // Width 5, padded 8: left 1, top 1, right 3, bottom 2 touches bytes 9-11 and 17-19.
        KelvChannel channel(5, 3);
        fill(channel, 5);
        KelvBlockedSparseChannel blocked(QRect(QPoint(1, 1), QPoint(3, 2)), &channel);
        // Clears the padding as well, so a nonzero byte after the swap can only have come from the
        // saved rectangle.
        memset(channel.getData(), 0, 24);
        blocked.swapToMask(&channel);
        for (int i = 0; i < 24; ++i) {
            const bool touched = (i >= 9 && i <= 11) || (i >= 17 && i <= 19);
            QCOMPARE(int(channel.getData()[i]), touched ? (i * 11 + 5) & 255 : 0);
        }
    }

    void rectangleAfterResize()
    {
        // The target shrank: the part still inside exchanges, the rest stays saved, and
        // the second exchange gives back exactly what the first took.
        KelvChannel channel(8, 8);
        fill(channel, 6);
        KelvBlockedSparseChannel blocked(QRect(4, 4, 4, 4), &channel);
        channel.resize(6, 6, false);
        fill(channel, 7);
        const QByteArray before = bytesOf(channel);
        blocked.swapToMask(&channel);
        // Rows are still 8 bytes apart at width 6. Byte 36 was 146 under seed 6 and 147 under seed
        // 7, so 146 proves that the saved value came in.
        QCOMPARE(int(channel.getData()[4 * 8 + 4]), ((4 * 8 + 4) * 11 + 6) & 255);
        blocked.swapToMask(&channel);
        QCOMPARE(bytesOf(channel), before);

        KelvPictureHost host(6, 6, 4);
        fill(host, 8);
        // Of the saved pixels 3 to 5 each way, the 4 x 4 host has only (3, 3). Two swaps must
        // still cancel out.
        KelvBlockedSparsePicture picture(QRect(3, 3, 3, 3), &host);
        KelvPictureHost smaller(4, 4, 4);
        fill(smaller, 9);
        const QByteArray small = bytesOf(smaller);
        picture.swapToPicture(&smaller);
        picture.swapToPicture(&smaller);
        QCOMPARE(bytesOf(smaller), small);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class, for the program to link.
QTEST_MAIN(TestKelvSparsePicture)
#include "tst_kelvsparsepicture.moc"
