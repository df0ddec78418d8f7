/*
 * Checks a JPEG encoder and decoder by building small synthetic pictures, passing them through
 * files or memory and comparing the bytes that come out. Pictures start as QImage objects, become
 * padded blue, green, red rows in bgrRows, and go to the codec's encoder or to QImage's own JPEG
 * writer. Three of the tests read back through decode, which asks the file for its size before it
 * reserves a buffer. Tests that need files share one directory, made before the first test runs,
 * so file names must not collide. Damaged and mismatched input is tested beside the good cases.
 */
#include "KelvJpegCodec.h"
#include "KelvJpegFastReader.h"
#include "KelvPictureHost.h"
#include "KelvTestDir.h"
#include "KelvTestJpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Gentle gradients, which JPEG keeps close (up to 64 pixels a side).
QImage smooth(int width, int height)
{
    // At 64 by 64 the largest channel values are 186, 216 and 246. From x = 98 on, red would reach
    // 256 and wrap to 0 in qRgb, a sharp edge that the tolerance in roundTrip does not allow for.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(60 + x * 2, 90 + y * 2, 120 + x + y));
    return image;
}

// Pseudo-random pixels, which JPEG cannot make small.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The seed is fixed, so calls with the same size give the same picture and a failure can be
    // repeated.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The generator relies on unsigned 32-bit wrapping; with a signed state the overflow
            // would be undefined.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, state >> 8);
        }
    return image;
}

// The picture as padded blue, green, red rows, with every pad byte set to pad.
std::vector<unsigned char> bgrRows(const QImage &image, unsigned char pad = 0xEE)
{
    // The stride comes from the codec, so the rows lie where encode expects them. For width 5 it
    // is 16: 15 colour bytes, then one pad byte that the loop leaves alone.
    const qint64 stride = KelvJpegCodec::rowBytes(image.width());
    std::vector<unsigned char> rows(size_t(stride * image.height()), pad);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            unsigned char *at = rows.data() + stride * y + x * 3;
            // The order is the reverse of qRgb's arguments: qRgb(60, 90, 120) is stored as 120,
            // 90, 60.
            at[0] = uchar(qBlue(pixel));
            at[1] = uchar(qGreen(pixel));
            at[2] = uchar(qRed(pixel));
        }
    return rows;
}

// The luma component's sampling byte of the frame header (SOF0): 0x11, 0x21 or 0x22.
int lumaSampling(const QByteArray &jpeg)
{
    // The fields before the sampling byte take 2 + 2 + 1 + 2 + 2 + 1 + 1 = 11 bytes, hence the
    // offset below. A stream without the marker gives -1, which equals none of the expected
    // factors.
    const int frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    // marker, length, precision, height, width, component count, then id and sampling
    return frame < 0 ? -1 : uchar(jpeg.at(frame + 11));
}

} // namespace

class TestKelvJpegCodec : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files stay between tests; a test with several data rows
    // overwrites its own file.
    std::unique_ptr<KelvTestDir> m_dir;

    // Decodes a file the codec's way, checking its parameters first.
    std::vector<unsigned char> decode(const QString &path, KelvJpegCodec::Params *params)
    {
        // Failure gives an empty vector, so callers must check the size before they index into the
        // result.
        if (!KelvJpegCodec::readParams(path, params))
            return {};
        // 0xEE is also the default pad of bgrRows, so comparing whole buffers shows whether the
        // decoder wrote into the padding.
        std::vector<unsigned char> rows(size_t(KelvJpegCodec::rowBytes(params->width) * params->height), 0xEE);
        if (!KelvJpegCodec::readWhole(path, rows.data(), params->width, params->height))
            return {};
        return rows;
    }

private slots:
    void initTestCase() { m_dir = std::make_unique<KelvTestDir>(); }

    void rowPadding_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rowBytes");
        QTest::addColumn<int>("pad");
        // Rows are rounded up to a multiple of four bytes: width 5 needs 15 and takes 16, width 7
        // needs 21 and takes 24. The widths cover every pad count from 0 to 3.
        QTest::newRow("1") << 1 << 4 << 1;
        QTest::newRow("4") << 4 << 12 << 0;
        QTest::newRow("5") << 5 << 16 << 1;
        QTest::newRow("6") << 6 << 20 << 2;
        QTest::newRow("7") << 7 << 24 << 3;
    }
    void rowPadding()
    {
        QFETCH(int, width);
        QFETCH(int, rowBytes);
        QFETCH(int, pad);
        QCOMPARE(KelvJpegCodec::rowBytes(width), qint64(rowBytes));
        QCOMPARE(KelvJpegCodec::padBytes(width), pad);
    }

    // Encoded and decoded again, pixels stay close; the rows of a 5-pixel-wide picture
    // are 16 bytes apart and the decoder leaves their pad byte alone.
    void roundTrip_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("sampling");
        QTest::newRow("5 wide, no subsampling") << QSize(5, 9) << int(KelvJpegCodec::SamplingNone);
        QTest::newRow("odd sizes, 4:2:2") << QSize(37, 23) << int(KelvJpegCodec::Sampling422);
        QTest::newRow("odd sizes, 4:2:0") << QSize(41, 29) << int(KelvJpegCodec::Sampling420);
    }
    void roundTrip()
    {
        QFETCH(QSize, size);
        QFETCH(int, sampling);
        const QImage image = smooth(size.width(), size.height());
        const std::vector<unsigned char> source = bgrRows(image);
        QByteArray jpeg;
        QVERIFY(KelvJpegCodec::encode(source.data(), size.width(), size.height(), 95,
                                      KelvJpegCodec::Sampling(sampling), &jpeg));
        const QString path = m_dir->filePath(QStringLiteral("round.jpg"));
        QVERIFY(m_dir->write(QStringLiteral("round.jpg"), jpeg));

        KelvJpegCodec::Params params;
        const std::vector<unsigned char> decoded = decode(path, &params);
        QCOMPARE(QSize(params.width, params.height), size);
        QCOMPARE(params.channels, 3);
        // Must hold before the loops below, which index decoded by the source's layout; an empty
        // result from a failed decode stops here at the latest.
        QCOMPARE(decoded.size(), source.size());
        const qint64 stride = KelvJpegCodec::rowBytes(size.width());
        for (int y = 0; y < size.height(); ++y) {
            // JPEG is lossy, so a colour byte may be off by up to 12.
            for (qint64 i = 0; i < size.width() * 3; ++i)
                QVERIFY2(qAbs(int(decoded[size_t(stride * y + i)]) - int(source[size_t(stride * y + i)])) <= 12,
                         qPrintable(QStringLiteral("row %1 byte %2").arg(y).arg(i)));
            // The pad runs from width * 3 to the stride: byte 15 alone for 5 pixels, byte 111
            // alone for 37.
            for (qint64 i = size.width() * 3; i < stride; ++i)
                QCOMPARE(int(decoded[size_t(stride * y + i)]), 0xEE);
        }
    }

    // The decode gives what the toolkit's reader gives, byte for byte.
    void decodeMatchesTheToolkit()
    {
        const QString path = m_dir->filePath(QStringLiteral("toolkit.jpg"));
        // Noise brings out differences in colour conversion or upsampling that a smooth picture
        // could hide, which matters here because no tolerance is allowed.
        QVERIFY(noise(83, 61).save(path, "JPEG", 80));
        KelvJpegCodec::Params params;
        const std::vector<unsigned char> decoded = decode(path, &params);
        // Without this, two failures would compare equal, since bgrRows of a null image is empty
        // too.
        QVERIFY(!decoded.empty());
        // 83 pixels fill 249 bytes of a 252-byte row, so three pad bytes a row take part in the
        // comparison and must still be 0xEE.
        const std::vector<unsigned char> expected = bgrRows(QImage(path), 0xEE);
        QVERIFY(decoded == expected);
    }

    void samplingInTheFrameHeader_data()
    {
        QTest::addColumn<int>("sampling");
        QTest::addColumn<int>("factors");
        // The high four bits are the horizontal factor and the low four the vertical one, so 0x21
        // means two across and one down.
        QTest::newRow("none") << int(KelvJpegCodec::SamplingNone) << 0x11;
        QTest::newRow("4:2:2") << int(KelvJpegCodec::Sampling422) << 0x21;
        QTest::newRow("4:2:0") << int(KelvJpegCodec::Sampling420) << 0x22;
    }
    void samplingInTheFrameHeader()
    {
        QFETCH(int, sampling);
        QFETCH(int, factors);
        const std::vector<unsigned char> source = bgrRows(smooth(32, 16));
        // Both ends and the middle of the range, because the chosen sampling must hold whatever
        // the quality.
        for (int quality : {0, 50, 100}) {
            QByteArray jpeg;
            QVERIFY(KelvJpegCodec::encode(source.data(), 32, 16, quality, KelvJpegCodec::Sampling(sampling), &jpeg));
            // A complete stream opens with FF D8 and closes with FF D9, so one that lost its tail
            // fails here.
            QVERIFY(jpeg.startsWith(QByteArray("\xFF\xD8", 2)));
            QVERIFY(jpeg.endsWith(QByteArray("\xFF\xD9", 2)));
            QCOMPARE(lumaSampling(jpeg), factors);
        }
    }

    // More quality, more bytes; a picture larger than the first output block grows it.
    void qualityAndLength()
    {
        const QImage image = noise(300, 200);
        const std::vector<unsigned char> source = bgrRows(image);
        QByteArray low, high;
        QVERIFY(KelvJpegCodec::encode(source.data(), 300, 200, 10, KelvJpegCodec::SamplingNone, &low));
        QVERIFY(KelvJpegCodec::encode(source.data(), 300, 200, 100, KelvJpegCodec::SamplingNone, &high));
        QVERIFY(low.size() < high.size());
        // The raw rows are 300 * 3 * 200 = 180000 bytes. If the encoded picture fitted in 64 KiB,
        // the test would no longer exercise the growing output.
        QVERIFY(high.size() > 64 * 1024);
        QImage decoded;
        QVERIFY(decoded.loadFromData(high, "JPEG"));
        QCOMPARE(decoded.size(), image.size());
    }

    // Greyscale reports one channel and decodes to three equal ones; CMYK reports four
    // and is left to the toolkit.
    void channelCounts()
    {
        // Columns rise in steps of 13 up to 234 at x = 18, which still fits a byte.
        QImage grey(19, 7, QImage::Format_Grayscale8);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 19; ++x)
                grey.scanLine(y)[x] = uchar(x * 13);
        const QString greyPath = m_dir->filePath(QStringLiteral("grey.jpg"));
        QVERIFY(grey.save(greyPath, "JPEG", 90));
        KelvJpegCodec::Params params;
        const std::vector<unsigned char> decoded = decode(greyPath, &params);
        QCOMPARE(params.channels, 1);
        QVERIFY(!decoded.empty());
        // Expected values come from the toolkit's decode of the same file and not from the source
        // picture, so the loss from encoding plays no part and the comparison can be exact.
        const QImage expected = QImage(greyPath).convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 19; ++x) {
                // 19 pixels are 57 bytes in a row of 60, so rows are stepped by rowBytes and not
                // by 19 * 3.
                const unsigned char *pixel = decoded.data() + KelvJpegCodec::rowBytes(19) * y + x * 3;
                QCOMPARE(int(pixel[0]), int(expected.constScanLine(y)[x]));
                QCOMPARE(int(pixel[1]), int(pixel[0]));
                QCOMPARE(int(pixel[2]), int(pixel[0]));
            }

        QVERIFY(m_dir->write(QStringLiteral("cmyk.jpg"), kelvTestCmykJpeg(8, 8)));
        const QString cmykPath = m_dir->filePath(QStringLiteral("cmyk.jpg"));
        // The parameters can be read although the pixels cannot, so a caller can tell from the
        // channel count that another decoder is needed.
        QVERIFY(KelvJpegCodec::readParams(cmykPath, &params));
        QCOMPARE(params.channels, 4);
        std::vector<unsigned char> rows(size_t(KelvJpegCodec::rowBytes(8) * 8));
        QVERIFY(!KelvJpegCodec::readWhole(cmykPath, rows.data(), 8, 8));
    }

    // Rows of four bytes a pixel (whatever the fourth byte, however far apart) encode to
    // the bytes their three colour bytes give.
    void fourBytePixelsEncodeAlike_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("sampling");
        QTest::newRow("noise, none") << QSize(83, 61) << 90 << int(KelvJpegCodec::SamplingNone);
        QTest::newRow("smooth, 4:2:2") << QSize(37, 23) << 60 << int(KelvJpegCodec::Sampling422);
        QTest::newRow("noise, 4:2:0") << QSize(300, 200) << 30 << int(KelvJpegCodec::Sampling420);
    }
    void fourBytePixelsEncodeAlike()
    {
        QFETCH(QSize, size);
        QFETCH(int, quality);
        QFETCH(int, sampling);
        // The width picks the picture: 37 gives the smooth one and any other width gives noise,
        // whatever the row's name says.
        QImage image = (size.width() == 37 ? smooth(37, 23) : noise(size.width(), size.height()))
                           .convertToFormat(QImage::Format_ARGB32);
        // Alpha bytes of every value, and rows padded beyond the pixels.
        QImage padded(size.width() + 3, size.height(), QImage::Format_ARGB32);
        // The loop below does not reach the three extra pixels of each row, so they get a known
        // value here.
        padded.fill(Qt::transparent);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                padded.setPixel(x, y, (image.pixel(x, y) & 0xFFFFFFu) | (uint(x * 7 + y) & 0xFF) << 24);
        const std::vector<unsigned char> rows = bgrRows(image);
        QByteArray expected, encoded;
        const auto chosen = KelvJpegCodec::Sampling(sampling);
        QVERIFY(KelvJpegCodec::encode(rows.data(), size.width(), size.height(), quality, chosen, &expected));
        // Each row is 12 bytes longer than its pixels, so an encoder that stepped by width * 4
        // would produce different bytes.
        QVERIFY(KelvJpegCodec::encodeFourBytePixels(padded.constBits(), padded.bytesPerLine(), size.width(),
                                                    size.height(), quality, chosen, &encoded));
        QCOMPARE(encoded, expected);
        // A stride one byte shorter than a row, such as 331 for 83 pixels, is refused because the
        // rows would overlap.
        QVERIFY(!KelvJpegCodec::encodeFourBytePixels(padded.constBits(), size.width() * 4 - 1, size.width(),
                                                     size.height(), quality, chosen, &encoded));
    }

    // A whole file held in memory decodes to what the file decodes to; damaged, cut and
    // foreign bytes give nothing.
    void decodesFilesHeldInMemory()
    {
        for (const QImage &image : {noise(83, 61), smooth(37, 23).convertToFormat(QImage::Format_Grayscale8)}) {
            const QString path = m_dir->filePath(QStringLiteral("held.jpg"));
            QVERIFY(image.save(path, "JPEG", 85));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QCOMPARE(KelvJpegFastReader::probe(bytes), image.size());
            // The caller owns what read returns, hence the unique_ptr around each result.
            std::unique_ptr<KelvPictureHost> fromFile(KelvJpegFastReader::read(path));
            std::unique_ptr<KelvPictureHost> held(KelvJpegFastReader::read(bytes));
            QVERIFY(fromFile && held);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(held->getData()), int(held->byteSize())),
                     QByteArray(reinterpret_cast<const char *>(fromFile->getData()), int(fromFile->byteSize())));
            for (const QByteArray &damaged : {bytes.left(bytes.size() / 2), QByteArray("not a picture"), QByteArray(),
                                             QByteArray("\xFF\xD8\xFF", 3)}) {
                QVERIFY(!std::unique_ptr<KelvPictureHost>(KelvJpegFastReader::read(damaged)));
                // Only the three short samples go to probe; half a file may still hold a whole
                // header, from which a size could be found.
                if (damaged.size() < 100)
                    QVERIFY(KelvJpegFastReader::probe(damaged).isEmpty());
            }
        }
    }

    // Damaged, foreign, missing and mismatched files fail without a crash.
    void failures()
    {
        const QString good = m_dir->filePath(QStringLiteral("good.jpg"));
        QVERIFY(smooth(64, 48).save(good, "JPEG", 90));
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(m_dir->write(QStringLiteral("cut.jpg"), bytes.left(bytes.size() / 2)));
        QByteArray scrambled = bytes;
        // Every seventh byte from the middle on becomes FF, but the last two are spared, so the
        // file keeps its end marker and has to be refused for its contents.
        for (qsizetype i = bytes.size() / 2; i < bytes.size() - 2; i += 7)
            scrambled[i] = char(0xFF);
        QVERIFY(m_dir->write(QStringLiteral("scrambled.jpg"), scrambled));
        QVERIFY(m_dir->write(QStringLiteral("text.jpg"), "not a picture at all"));

        std::vector<unsigned char> rows(size_t(KelvJpegCodec::rowBytes(64) * 48));
        // Without the optional damaged argument a damaged file is a plain failure;
        // damagedFilesReadAsFarAsTheyGo passes it and gets the readable part.
        for (const char *name : {"cut.jpg", "scrambled.jpg"}) {
            const QString path = m_dir->filePath(QString::fromLatin1(name));
            QVERIFY2(!KelvJpegCodec::readWhole(path, rows.data(), 64, 48), name);
        }
        KelvJpegCodec::Params params;
        for (const char *name : {"text.jpg", "missing.jpg"}) {
            const QString path = m_dir->filePath(QString::fromLatin1(name));
            QVERIFY2(!KelvJpegCodec::readParams(path, &params), name);
            QVERIFY2(!KelvJpegCodec::readWhole(path, rows.data(), 64, 48), name);
        }
        // A buffer for another size is never written past.
        QVERIFY(!KelvJpegCodec::readWhole(good, rows.data(), 32, 48));
        QVERIFY(!KelvJpegCodec::readWhole(good, nullptr, 64, 48));

        QByteArray out;
        QVERIFY(!KelvJpegCodec::encode(nullptr, 4, 4, 90, KelvJpegCodec::SamplingNone, &out));
        QVERIFY(!KelvJpegCodec::encode(rows.data(), 0, 4, 90, KelvJpegCodec::SamplingNone, &out));
    }

    // A caller that takes damaged pictures gets a file cut short as far as it reads, the
    // rest grey, and is told; an intact file is not called damaged.
    void damagedFilesReadAsFarAsTheyGo()
    {
        const QImage picture = smooth(64, 48);
        const QString good = m_dir->filePath(QStringLiteral("whole.jpg"));
        QVERIFY(picture.save(good, "JPEG", 90));
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The headers whole, half of the picture data.
        const qsizetype scan = bytes.indexOf(QByteArray("\xFF\xDA", 2));
        QVERIFY(scan > 0);
        // The cut is measured from the scan marker so that the headers survive: with the marker at
        // 600 in a file of 1000 bytes, 800 bytes are kept.
        QVERIFY(m_dir->write(QStringLiteral("half.jpg"), bytes.left(scan + (bytes.size() - scan) / 2)));

        const qint64 stride = KelvJpegCodec::rowBytes(64);
        // The 0x11 fill is far from the grey expected below, so a last row left unwritten would be
        // noticed.
        std::vector<unsigned char> whole(size_t(stride * 48)), half(size_t(stride * 48), 0x11);
        // Starts as true, so the check after the first read proves that readWhole cleared it.
        bool damaged = true;
        QVERIFY(KelvJpegCodec::readWhole(good, whole.data(), 64, 48, &damaged));
        QVERIFY(!damaged);
        QVERIFY(KelvJpegCodec::readWhole(m_dir->filePath(QStringLiteral("half.jpg")), half.data(), 64, 48, &damaged));
        QVERIFY(damaged);
        // The first row of blocks came whole; the last row is the decoder's grey.
        QVERIFY(memcmp(whole.data(), half.data(), size_t(stride * 8)) == 0);
        // In the intact picture the green bytes of this row are near 90 + 47 * 2 = 184, so values
        // within 2 of 128 cannot be decoded picture data.
        const unsigned char *last = half.data() + stride * 47;
        for (int x = 0; x < 64 * 3; ++x)
            QVERIFY2(qAbs(int(last[x]) - 128) <= 2, qPrintable(QString::number(last[x])));
    }
};

QTEST_GUILESS_MAIN(TestKelvJpegCodec)
#include "tst_kelvjpegcodec.moc"
