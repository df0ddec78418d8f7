/*
 * Checks a picture held as one block of bytes and divided into strips of at most 2048 rows. Most
 * transfer tests follow one path: fill a host with a known pattern, send it through a copy, a
 * stream or a GL texture into a second host, and compare the bytes of both. Other tests pin down
 * borders, channel order, refusal of malformed streams and what reaches the log. The log file
 * named in initTestCase is shared by the tests that read it, so these look only at what was added
 * since they began. The memory manager is shared too, and its heap hook must be put back after
 * use.
 */
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvLog.h"
#include "KelvMemory.h"
#include "KelvPictureBlock.h"
#include "KelvPictureHost.h"
#include "KelvSequentialBuffer.h"
#include "KelvStreamCapture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Fills a host with a pattern that differs at every pixel and channel.
void fill(KelvPictureHost &host)
{
    // Multiplying by 131 alone would repeat every 256 bytes. The i / 7 term moves the values on by
    // 36 or 37 over that distance, so data displaced by 256 bytes does not compare equal.
    unsigned char *bytes = host.getData();
    for (qint64 i = 0; i < host.byteSize(); ++i)
        bytes[i] = quint8((i * 131 + i / 7) & 255);
}

// The QByteArray constructor copies the bytes, so a result taken earlier keeps its value when the
// host is changed later.
QByteArray bytesOf(const KelvPictureHost &host)
{
    return QByteArray(reinterpret_cast<const char *>(host.getData()), int(host.byteSize()));
}

} // namespace

class TestKelvPictureHost : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;

    // Gives the whole log so far, or an empty array when the file cannot be opened. Callers note
    // its size first and later take mid(before), which leaves only the lines their own steps
    // added.
    QByteArray logText() const
    {
        QFile file(m_logDir.filePath(QStringLiteral("log.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(m_logDir.isValid());
        KelvLog::Instance()->SetLogFileName(qPrintable(m_logDir.filePath(QStringLiteral("log.txt"))));
    }

    void strips_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("rows");
        // Full strips come first and the last one takes the remainder: 5000 = 2048 + 2048 + 904.
        // One row more than a full strip makes a second strip of a single row, and no rows make no
        // strips.
        QTest::newRow("5000") << 5000 << QList<int>{2048, 2048, 904};
        QTest::newRow("2048") << 2048 << QList<int>{2048};
        QTest::newRow("2049") << 2049 << QList<int>{2048, 1};
        QTest::newRow("0") << 0 << QList<int>{};
    }
    void strips()
    {
        QFETCH(int, height);
        QFETCH(QList<int>, rows);
        KelvPictureHost host(100, unsigned(height), 4);
        QCOMPARE(host.getBlockRows(), rows.size());
        QCOMPARE(host.getBlockColumns(), 1);
        int top = 0;
        for (int i = 0; i < rows.size(); ++i) {
            KelvPictureBlock *block = host.getBlock(0, unsigned(i));
            QVERIFY(block);
            QCOMPARE(block->getRegion(), QRect(0, top, 100, rows[i]));
            // A strip points into the host's own buffer and holds no copy. For the second strip of
            // the 5000-row picture the offset is 2048 * 100 * 4 = 819200 bytes.
            QCOMPARE(block->getData(), host.getData() + qint64(top) * 100 * 4);
            top += rows[i];
        }
        // One past the last strip or column gives null. With height 0 this asks for strip 0, so
        // even the first index is refused on an empty picture.
        QCOMPARE(host.getBlock(0, unsigned(rows.size())), nullptr);
        QCOMPARE(host.getBlock(1, 0), nullptr);
    }

    void blockOfPoint()
    {
        KelvPictureHost host(10, 5000, 4);
        // Row 2048 is the first row of the second strip. The fractional point below must be cut
        // down, not rounded: 9.9 would round to column 10, outside the picture, and 2047.9 to the
        // next strip.
        QCOMPARE(host.getBlockOfPoint(3, 2048), host.getBlock(0, 1));
        QCOMPARE(host.getBlockOfPoint(QPointF(9.9, 2047.9)), host.getBlock(0, 0));
        QCOMPARE(host.getBlockOfPoint(QPoint(10, 0)), nullptr);
        QCOMPARE(host.getBlockOfPoint(0, -1), nullptr);
        QCOMPARE(host.getBlockOfPoint(0, 5000), nullptr);
    }

    void pixelsAndFills()
    {
        KelvPictureHost host(3, 2, 4);
        QColor white(255, 255, 255, 255), clear(0, 0, 0, 0), red(255, 0, 0, 255);
        host.initHostData(white);
        QCOMPARE(bytesOf(host), QByteArray(24, char(255)));
        host.initHostData(red); // any other colour leaves the buffer
        QCOMPARE(bytesOf(host), QByteArray(24, char(255)));
        host.initHostData(clear);
        QCOMPARE(bytesOf(host), QByteArray(24, 0));
        // Byte 4 starts pixel (1, 0), at 4 bytes per pixel. The values 1 to 4 show the order in
        // memory: blue, green, red, alpha.
        host.getData()[4] = 1, host.getData()[5] = 2, host.getData()[6] = 3, host.getData()[7] = 4;
        const Pixel8bit p = host.getPixel8bit(1, 0);
        QCOMPARE(QList<int>({p.blue, p.green, p.red, p.alpha}), QList<int>({1, 2, 3, 4}));
        // Points left of, right of and below the picture give a pixel of zeros, so a caller gets
        // no error for a point outside.
        for (QPoint outside : {QPoint(-1, 0), QPoint(3, 0), QPoint(0, 2)}) {
            const Pixel8bit zero = host.getPixel8bit(outside.x(), outside.y());
            QCOMPARE(zero.blue + zero.green + zero.red + zero.alpha, 0);
        }

        KelvPictureHost wide(2, 1, 8);
        // Each 16-bit channel is reduced to its high byte, so 0x12AB reads as 0x12 and the low
        // byte 0xAB is dropped. The differing low bytes would show up if the wrong half were
        // taken.
        const quint16 channels[4] = {0x12AB, 0x34CD, 0x56EF, 0x7801};
        memcpy(wide.getData() + 8, channels, 8);
        const Pixel8bit high = wide.getPixel8bit(1, 0);
        QCOMPARE(QList<int>({high.blue, high.green, high.red, high.alpha}), QList<int>({0x12, 0x34, 0x56, 0x78}));

        KelvPictureHost odd(2, 2, 3); // an unknown depth becomes 4
        QCOMPARE(odd.getPixelWidth(), 4);
    }

    void copiesAndRawTransfers()
    {
        KelvPictureHost host(7, 3, 8);
        fill(host);
        KelvPictureHost copy(&host);
        QCOMPARE(bytesOf(copy), bytesOf(host));
        QVERIFY(copy.getData() != host.getData());
        // write copies the host out to plain memory and read copies plain memory in. Neither is
        // given a length, so the buffer must hold byteSize() bytes, here 7 * 3 * 8 = 168.
        std::vector<unsigned char> out(size_t(host.byteSize()));
        host.write(out.data());
        KelvPictureHost back(7, 3, 8);
        back.read(out.data());
        QCOMPARE(bytesOf(back), bytesOf(host));
    }

    void blockRegionsAndRects()
    {
        // With a null data pointer the block has a buffer of its own that starts as zeros, here 4
        // * 3 * 4 = 48 bytes. Each byte then gets its own offset as value, so a value read later
        // tells where it came from.
        KelvPictureBlock block(QRect(0, 0, 4, 3), 4, nullptr);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(block.getData()), 48), QByteArray(48, 0));
        for (int i = 0; i < 48; ++i)
            block.getData()[i] = quint8(i);
        // Moving the block keeps the overlap at its place.
        block.setRegion(QRect(2, 1, 4, 3));
        // The block now covers columns 2 to 5 and rows 1 to 3, so its first pixel is the old (2,
        // 1), at offset 24. The next check finds picture point (3, 2) at local (1, 1), with old
        // offset 47 for its last byte. Point (4, 1) lay outside the old region and is zero.
        QCOMPARE(int(block.getData()[0]), (1 * 4 + 2) * 4);          // old (2, 1)
        QCOMPARE(int(block.getData()[(1 * 4 + 1) * 4 + 3]), (2 * 4 + 3) * 4 + 3); // old (3, 2)
        QCOMPARE(int(block.getData()[(0 * 4 + 2) * 4]), 0);           // (4, 1): new
        // write/read exchange the part of a rectangle inside the block.
        std::vector<unsigned char> outside(size_t(3 * 2 * 4), 9);
        // The rectangle covers columns 1 to 3, the block columns 2 to 5. The first outside pixel,
        // column 1, therefore keeps its 9, and the second one, at byte 4, receives the block's
        // first pixel.
        block.write(outside.data(), QRect(1, 1, 3, 2)); // columns 2..3 are inside
        QCOMPARE(int(outside[0]), 9);
        QCOMPARE(int(outside[4]), int(block.getData()[0]));
        std::fill(outside.begin(), outside.end(), 77);
        block.read(outside.data(), QRect(1, 1, 3, 2));
        QCOMPARE(int(block.getData()[0]), 77);
        // Byte 32 is local row 2, which is picture row 3. It lies below the rectangle, and it was
        // zeroed when the block moved.
        QCOMPARE(int(block.getData()[4 * 4 * 2]), 0); // row 3 untouched
    }

    // A block as an image: 4-byte pixels as they are, 8-byte pixels narrowed to the high
    // byte of each channel, on a strip below the first one and on a block of its own.
    void blockImages_data()
    {
        QTest::addColumn<unsigned>("depth");
        QTest::newRow("8-bit") << 4u;
        QTest::newRow("16-bit") << 8u;
    }
    void blockImages()
    {
        QFETCH(unsigned, depth);
        // Three rows more than a full strip leave a second strip of exactly three rows. Its image
        // counts rows from 0, so the comparison adds kStripRows to reach the same pixel in the
        // host.
        KelvPictureHost host(5, KelvPictureHost::kStripRows + 3, depth);
        fill(host);
        const KelvPictureBlock *strip = host.getBlock(0, 1);
        QVERIFY(strip);
        const QImage image = strip->toQimage();
        QCOMPARE(image.size(), QSize(5, 3));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                const Pixel8bit p = host.getPixel8bit(x, KelvPictureHost::kStripRows + y);
                QCOMPARE(image.pixel(x, y), qRgba(p.red, p.green, p.blue, p.alpha));
            }
        }

        // Only the second pixel is written, at byte 8 or 4 depending on the depth. The first stays
        // transparent black, and both depths must give the same colour for the second.
        KelvPictureBlock own(QRect(0, 0, 2, 1), depth, nullptr);
        const quint16 wide[4] = {0x12AB, 0x34CD, 0x56EF, 0x7801};
        const quint8 narrow[4] = {0x12, 0x34, 0x56, 0x78};
        if (depth == 8)
            memcpy(own.getData() + 8, wide, 8);
        else
            memcpy(own.getData() + 4, narrow, 4);
        QCOMPARE(own.toQimage().pixel(0, 0), qRgba(0, 0, 0, 0));
        QCOMPARE(own.toQimage().pixel(1, 0), qRgba(0x56, 0x34, 0x12, 0x78));
    }

    void streamRoundTrip_data()
    {
        QTest::addColumn<unsigned>("depth");
        QTest::newRow("4 bytes") << 4u;
        QTest::newRow("8 bytes") << 8u;
    }
    void streamRoundTrip()
    {
        QFETCH(unsigned, depth);
        KelvPictureHost host(5, 3, depth);
        fill(host);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Writer and reader set the same stream version, since QDataStream's encoding of some
            // types depends on it.
            out.setVersion(QDataStream::Qt_4_7);
            out << &host;
        }
        // The stream is a header of three 32-bit numbers, width, height and bytes per pixel,
        // followed by the raw pixels. For depth 4 that makes 12 + 5 * 3 * 4 = 72 bytes.
        QCOMPARE(bytes.size(), 12 + int(host.byteSize()));
        QCOMPARE(bytes.mid(12), bytesOf(host));
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_7);
        KelvPictureHost *read = nullptr;
        in >> &read;
        // The extraction operator hands back a new host that the caller owns.
        std::unique_ptr<KelvPictureHost> owned(read);
        QVERIFY(read);
        QCOMPARE(read->getWidth(), 5);
        QCOMPARE(read->getHeight(), 3);
        QCOMPARE(read->getPixelWidth(), int(depth));
        QCOMPARE(bytesOf(*read), bytesOf(host));
        QCOMPARE(read->getBlockRows(), 1);
    }

    void craftedStreamsAreRefused_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("payload");
        QTest::addColumn<bool>("pipe");
        // This header asks for 60000 * 60000 * 8 bytes, 28.8 billion, with 16 bytes behind it. In
        // "depth 3" the 12 payload bytes match 2 * 2 * 3 exactly, so the depth itself must be
        // refused, although the constructor turns 3 into 4. "truncated" is one byte short of 64.
        QTest::newRow("huge sides") << 60000 << 60000 << 8 << 16 << false;
        QTest::newRow("too wide") << 70000 << 1 << 4 << 16 << false;
        QTest::newRow("negative") << -4 << 4 << 4 << 64 << false;
        QTest::newRow("depth 3") << 2 << 2 << 3 << 12 << false;
        QTest::newRow("truncated") << 4 << 4 << 4 << 63 << false;
        QTest::newRow("no header") << 0 << 0 << 0 << -1 << false;
        // A pipe cannot say what is left: a header alone must not buy gigabytes.
        QTest::newRow("pipe, huge sides") << 60000 << 60000 << 8 << 0 << true;
        QTest::newRow("pipe, over the budget") << 20000 << 20000 << 4 << 16 << true;
        QTest::newRow("pipe, truncated") << 4 << 4 << 4 << 63 << true;
    }
    void craftedStreamsAreRefused()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, depth);
        QFETCH(int, payload);
        QFETCH(bool, pipe);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            if (payload >= 0) {
                out << qint32(width) << qint32(height) << qint32(depth);
                out.writeRawData(QByteArray(payload, 'p').constData(), payload);
            } else {
                out << qint32(4); // not even a whole header
            }
        }
        const qint64 used = KelvMemory::getInstance()->getUsed();
        qint64 largestRequest = 0;
        // The hook notes the largest single request made through the memory manager and then
        // allocates as usual. This catches a huge request even if it is released again before the
        // final check.
        KelvMemory::getInstance()->setHeap([&largestRequest](size_t size) {
            largestRequest = qMax(largestRequest, qint64(size));
            return malloc(size);
        });
        KelvSequentialBuffer sequential(bytes);
        QBuffer file(&bytes);
        file.open(QIODevice::ReadOnly);
        QDataStream in(pipe ? static_cast<QIODevice *>(&sequential) : &file);
        // Starts as a pointer that is not null, so the null check below proves that a failed read
        // sets it. The value is never dereferenced here.
        KelvPictureHost *read = reinterpret_cast<KelvPictureHost *>(this);
        in >> &read;
        // The hook holds a reference to a local variable, and a failing QCOMPARE returns at once.
        // It is therefore removed before the first check.
        KelvMemory::getInstance()->setHeap({});
        QCOMPARE(read, nullptr);
        QVERIFY(in.status() != QDataStream::Ok);
        QCOMPARE(KelvMemory::getInstance()->getUsed(), used);
        QVERIFY(largestRequest <= KelvMemory::getInstance()->getBudget());
    }

    void entireTextureRoundTrip_data()
    {
        QTest::addColumn<unsigned>("depth");
        QTest::newRow("8-bit") << 4u;
        QTest::newRow("16-bit") << 8u;
    }
    void entireTextureRoundTrip()
    {
        QFETCH(unsigned, depth);
        KelvPictureHost host(33, 17, depth);
        fill(host);
        std::unique_ptr<KelvGLTexture2D> texture(host.getEntireTexture());
        QCOMPARE(texture->getWidth(), 33);
        // The depth decides the texture format: 8 bytes per pixel give GL_RGBA16, 4 bytes give
        // GL_BGRA.
        QCOMPARE(texture->getFormat(), depth == 8 ? unsigned(GL_RGBA16) : unsigned(GL_BGRA));
        KelvPictureHost back(33, 17, depth);
        back.readEntireTexture(texture.get());
        QCOMPARE(bytesOf(back), bytesOf(host));

        // writeEntireTexture reloads an existing texture at the host's size.
        KelvGLTexture2D other(2, 2, host.textureFormat(), true);
        host.writeEntireTexture(&other);
        QCOMPARE(other.getWidth(), 33);
        KelvPictureHost again(33, 17, depth);
        again.readEntireTexture(&other);
        QCOMPARE(bytesOf(again), bytesOf(host));
    }

    // A read-back logs a GL error only when one is pending: every picture is read back
    // many times a session, and a line for no error hides the real ones.
    void readBackLogsOnlyRealErrors()
    {
        KelvPictureHost host(8, 8, 4);
        fill(host);
        std::unique_ptr<KelvGLTexture2D> texture(host.getEntireTexture());
        KelvPictureHost back(8, 8, 4);
        const qsizetype before = logText().size();
        back.readEntireTexture(texture.get());
        QVERIFY(!logText().mid(before).contains("GL Error"));

        // GL keeps an error pending until someone asks for it, so this one is still there when the
        // read-back starts. The 1280 expected in the log is GL_INVALID_ENUM in decimal.
        glEnable(0x7FFF); // no such capability: GL_INVALID_ENUM
        back.readEntireTexture(texture.get());
        const QByteArray added = logText().mid(before);
        // The text since the start spans both read-backs, so a count of one also means the first
        // added no error line. The pixels must still arrive whole.
        QCOMPARE(added.count("GL Error"), 1);
        QVERIFY2(added.contains("GL Error before readEntireTexture:1280\n"), added.constData());
        QCOMPARE(bytesOf(back), bytesOf(host));
    }

    // A read-back's time and a host picture's memory bookings are lines of the log file
    // only: a session reads pictures back and books memory many times, and standard
    // output got a line for each.
    void readBackAndMemoryLinesOnlyInTheLog()
    {
        const qsizetype before = logText().size();
        KelvStreamCapture output(stdout);
        {
            // The scope ends the host's life before the log is read, as the release line is
            // written only then. Its buffer is 8 * 8 * 4 = 256 bytes, the size looked for below.
            KelvPictureHost host(8, 8, 4);
            fill(host);
            std::unique_ptr<KelvGLTexture2D> texture(host.getEntireTexture());
            host.readEntireTexture(texture.get());
        }
        const QByteArray printed = output.finish();
        QVERIFY2(!printed.contains("readEntireTexture") && !printed.contains("Memory"), printed.constData());
        const QByteArray logged = logText().mid(before);
        for (const char *line : {"readEntireTexture Time:", "Memory Allocation: Size(256)", "Memory Release: Size(256)"})
            QVERIFY2(logged.contains(line), logged.constData());
    }

    void stripTransfersAcrossStrips()
    {
        // Rows 2000 to 2100 span the first two strips; the texture sits at origin (1, 1990).
        KelvPictureHost host(3, 2200, 4);
        fill(host);
        // The 101 rows divide into 48 in the first strip (2000 to 2047) and 53 in the second.
        // Texel (tx, ty) stands for picture point (tx - 1, ty + 1990), so the texture reaches past
        // the rectangle on all four sides.
        const QRect rect(0, 2000, 3, 101);
        const QPoint origin(-1, 1990);
        KelvGLTexture2D texture(5, 120, GL_RGBA8, false);
        std::vector<unsigned> blank(5 * 120, 0x11223344u);
        texture.load(5, 120, blank.data(), false);
        host.writeTexture(&texture, rect, origin);

        std::vector<unsigned> texels(5 * 120);
        texture.write(texels.data());
        const auto *pixels = reinterpret_cast<const unsigned *>(host.getData());
        for (int ty = 0; ty < 120; ++ty) {
            for (int tx = 0; tx < 5; ++tx) {
                const int x = tx + origin.x(), y = ty + origin.y();
                // Texels outside the rectangle must keep the marker colour they were loaded with,
                // which shows that the upload touches nothing else.
                const unsigned expected = rect.contains(x, y) ? pixels[y * 3 + x] : 0x11223344u;
                QCOMPARE(texels[size_t(ty * 5 + tx)], expected);
            }
        }

        // And back: a fresh host takes the texels of the same rectangle.
        KelvPictureHost back(3, 2200, 4);
        QColor clear(0, 0, 0, 0);
        back.initHostData(clear);
        back.readTexture(&texture, rect, origin);
        const auto *backPixels = reinterpret_cast<const unsigned *>(back.getData());
        // Every seventh row is sampled. That still meets both strips inside the rectangle, for
        // example rows 2002 and 2051, and the cleared rows around it.
        for (int y = 0; y < 2200; y += 7) {
            for (int x = 0; x < 3; ++x)
                QCOMPARE(backPixels[y * 3 + x], rect.contains(x, y) ? pixels[y * 3 + x] : 0u);
        }
    }

    // A wide 16-bit strip goes into a texture and back without changing a channel.
    void sixteenBitStripTransfersAreExact()
    {
        KelvPictureHost host(3001, 5, 8);
        fill(host);
        const QRect rect(0, 0, 3001, 5);
        // Picture point (0, 0) lands on texel (2, 1). The picture then ends at column 3002 and row
        // 5, inside the 3004 x 7 texture.
        const QPoint origin(-2, -1);
        KelvGLTexture2D texture(3004, 7, GL_RGBA16, true);
        host.writeTexture(&texture, rect, origin);
        KelvPictureHost back(3001, 5, 8);
        back.readTexture(&texture, rect, origin);
        QVERIFY(bytesOf(back) == bytesOf(host));
    }

    void partAndThumbTextures()
    {
        KelvPictureHost host(8, 8, 4);
        QColor white(255, 255, 255, 255);
        host.initHostData(white);
        // The texture is as wide as the whole picture, not as the 4 x 4 part, so texels are
        // addressed in picture coordinates: 3 * 8 + 3 is point (3, 3).
        std::unique_ptr<KelvGLTexture2D> part(host.getPartTexture(QRect(2, 2, 4, 4)));
        QCOMPARE(part->getWidth(), 8);
        std::vector<unsigned> texels(64);
        part->write(texels.data());
        QCOMPARE(texels[0], 0xFFFFFFFFu);
        QCOMPARE(texels[3 * 8 + 3], 0xFFFFFFFFu);

        // The two factors divide the sides separately: 8 / 2.0 gives 4 columns and 8 / 4.0 gives 2
        // rows, hence eight texels.
        std::unique_ptr<KelvGLTexture2D> thumb(host.getThumbTexture(QRect(0, 0, 8, 8), 2.0, 4.0));
        QCOMPARE(thumb->getWidth(), 4);
        QCOMPARE(thumb->getHeight(), 2);
        std::vector<unsigned> small(8);
        thumb->write(small.data());
        for (unsigned texel : small)
            QCOMPARE(texel, 0xFFFFFFFFu);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included at the end
// for the program to link.
QTEST_MAIN(TestKelvPictureHost)
#include "tst_kelvpicturehost.moc"
