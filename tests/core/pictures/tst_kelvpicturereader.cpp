/*
 * Checks how picture files and images become hosts of 4-byte pixels: which formats are read, what
 * happens to damaged files, and how pictures over the size limits are reduced or refused. The
 * helpers build test files byte by byte or with libpng and libtiff, so that the reader meets data
 * the toolkit did not write. Each test runs between init, which makes a fresh directory, reloads
 * the settings and opens a current document, and cleanup, which drops them. Handlers set on the
 * message sink stand in for the user and answer dialogs and messages.
 */
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGlobalSettings.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvReadImageResizeWidget.h"
#include "KelvTestDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <png.h>
#include <tiffio.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Computes the CRC-32 that PNG requires, one bit at a time from the lowest. An empty input gives
// 0, since the start value is simply inverted again.
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // extended and flip the upper 24 bits too.
        crc ^= quint8(c);
        // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores numbers with the highest byte first: 60000 is 0xEA60 and becomes 00 00 EA 60.
QByteArray bigEndian32(quint32 value)
{
    return QByteArray(1, char(value >> 24)) + char((value >> 16) & 0xFF) + char((value >> 8) & 0xFF)
           + char(value & 0xFF);
}

// Expects the four-letter type followed by the data. The length field counts the data alone, hence
// the - 4, while the checksum covers type and data. "IEND" by itself gives a length of 0.
QByteArray pngChunk(const QByteArray &typeAndData)
{
    return bigEndian32(quint32(typeAndData.size() - 4)) + typeAndData + bigEndian32(crc32Of(typeAndData));
}

// A small PNG that declares a picture of the given size and holds a few bytes of pixels.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    // qCompress puts a four-byte length before the zlib data. PNG wants the bare zlib stream, so
    // mid(4) drops it. The chunk checksums are right, which leaves the declared size as the reason
    // to refuse a huge picture.
    return QByteArray::fromHex("89504e470d0a1a0a")
           + pngChunk("IHDR" + bigEndian32(width) + bigEndian32(height) + QByteArray::fromHex("0806000000"))
           + pngChunk("IDAT" + qCompress(QByteArray(64, 0)).mid(4)) + pngChunk("IEND");
}

// A 29-byte JPEG of one grey component whose header declares the given size.
QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    // A JPEG frame header gives the height before the width, each with its high byte first, so the
    // order here is the reverse of the parameters.
    QByteArray sof = QByteArray::fromHex("ffd8ffc0000b08");
    sof += char(height >> 8);
    sof += char(height & 0xFF);
    sof += char(width >> 8);
    sof += char(width & 0xFF);
    return sof + QByteArray::fromHex("010111" "00" "ffda000801010000" "3f00" "0000ffd9");
}

// A small picture with a distinct colour at every pixel.
QImage pattern(int width, int height)
{
    // At 13 columns red runs from 0 to 240 without wrapping, so columns and rows can be told
    // apart. In larger pictures the values wrap and colours come back, red after 64 columns.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 20 % 256, y * 30 % 256, (x + y) * 10 % 256, 255));
    return image;
}

// A picture of gentle gradients, which JPEG keeps close.
QImage smooth(int width, int height)
{
    // At 13 x 7 red stays within 60 to 108, green within 90 to 120 and blue within 120 to 156. In
    // wider pictures qRgba keeps only the low eight bits, so red drops from 252 to 0 at column 49.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(60 + x * 4, 90 + y * 5, 120 + (x + y) * 2, 255));
    return image;
}

// Writes a GIF (the toolkit reads GIF but cannot write it): a four-colour palette and
// image data whose LZW codes stay 3 bits wide because a clear code precedes every
// two pixels.
bool writeGif(const QString &path, const QImage &image, const QList<QRgb> &palette)
{
    // The palette must hold at least four colours, and every pixel of the image must be one of the
    // first four, because a pixel is written as its palette index.
    QByteArray gif("GIF89a");
    // GIF stores 16-bit numbers with the low byte first.
    auto word = [&gif](int value) { gif.append(char(value & 255)).append(char(value >> 8)); };
    word(image.width());
    word(image.height());
    gif.append(char(0x81)).append(char(0)).append(char(0)); // global table of 4 colours
    for (int i = 0; i < 4; ++i)
        gif.append(char(qRed(palette[i]))).append(char(qGreen(palette[i]))).append(char(qBlue(palette[i])));
    gif.append(',');
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    gif.append(char(0)).append(char(2)); // no local table; minimum code size 2

    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Packs 3-bit codes from the lowest bit up and moves out each full byte. Codes 4, 1, 2 give 4
    // + (1 << 3) + (2 << 6) = 140 in nine bits: byte 140 is stored and one bit waits for the next
    // code.
    auto emitCode = [&](int code) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            codes.append(char(bits & 255));
            bits >>= 8;
            count -= 8;
        }
    };
    int index = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, ++index) {
            // With code size 2 the colours are 0 to 3, clear is 4 and end is 5. The second pixel
            // after a clear adds table entry 6, and a third would add 7 and widen the codes to 4
            // bits. The index runs on over row ends, so pairs may span two rows.
            if (index % 2 == 0)
                emitCode(4); // clear
            emitCode(int(palette.indexOf(image.pixel(x, y))));
        }
    }
    emitCode(5); // end
    // The remaining bits go out in a last byte. A 13 x 7 picture has 91 pixels, 46 clears and one
    // end code: 138 codes or 414 bits, which fill 51 bytes and leave 6 bits.
    if (count > 0)
        codes.append(char(bits & 255));
    // GIF splits image data into blocks that begin with their length in one byte, so a block holds
    // at most 255 bytes. The block of length 0 written after the loop ends the data.
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append(char(0)).append(';');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size();
}

// Writes an 8-bit RGB TIFF with libtiff itself, not through the toolkit.
bool writeTiff(const QString &path, const QImage &image)
{
    TIFF *tiff = TIFFOpen(path.toLocal8Bit().constData(), "w");
    if (!tiff)
        return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, image.width());
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, image.height());
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1);
    bool ok = true;
    QByteArray row(image.width() * 3, 0);
    // The loop stops at the first row that fails. The file is closed in either case, which also
    // writes out the TIFF directory.
    for (int y = 0; y < image.height() && ok; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row[3 * x] = char(qRed(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qBlue(pixel));
        }
        ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) >= 0;
    }
    TIFFClose(tiff);
    return ok;
}

// Writes an 8-bit RGBA PNG with libpng itself, interlaced (Adam7) when asked: the
// toolkit writes no interlaced files.
bool writePng(const QString &path, const QImage &image, bool interlaced)
{
    FILE *file = fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // This format lays the bytes out as red, green, blue, alpha, the order PNG expects. The row
    // pointers below point into this image, so it must live until png_write_png has returned.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<png_bytep> rows(size_t(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgba.constScanLine(y));
    // libpng reports an error by jumping back to this setjmp, which then returns a nonzero value.
    // The writing is skipped on that second pass, and the same lines below free the structures and
    // close the file.
    const bool written = !setjmp(png_jmpbuf(png));
    if (written) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8, PNG_COLOR_TYPE_RGBA,
                     interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_rows(png, info, rows.data());
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    fclose(file);
    return written;
}

// The first `fraction` of a file's bytes in another file.
bool writeCut(const QString &from, const QString &to, double fraction)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    QFile target(to);
    // The length is rounded down, so half of 1001 bytes is 500.
    const QByteArray cut = bytes.left(qsizetype(bytes.size() * fraction));
    return target.open(QIODevice::WriteOnly) && target.write(cut) == cut.size();
}

// Compares whole rows of four bytes per pixel. The host must have that depth and the image's
// width, and the rows must exist in both. Host rows follow each other without gaps, while the
// image's rows are looked up one by one.
bool rowsEqual(const KelvPictureHost &host, const QImage &image, int firstRow, int rows)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = firstRow; y < firstRow + rows; ++y)
        if (memcmp(host.getData() + qint64(y) * host.getWidth() * 4, argb.constScanLine(y), size_t(argb.width()) * 4))
            return false;
    return true;
}

} // namespace

class TestKelvPictureReader : public QObject
{
    Q_OBJECT

private:
    // Registers a new context and makes it the current one. The reader gives no host without a
    // current document, so nearly every test depends on this.
    void openDocument()
    {
        m_context = std::make_unique<KelvContext>();
        KelvContextManager::getInstance()->addContext(m_context.get());
        KelvContextManager::getInstance()->setCurrentContext(
            KelvContextManager::getInstance()->indexOfContext(m_context.get()));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        KelvGlobalSettings::getInstance()->load(); // limits 7200 x 7200 and 40 Mi pixels
        openDocument();
    }
    // Runs after every test, failed ones included. Dialog handlers may refer to locals of the
    // finished test, so the handler goes first.
    void cleanup()
    {
        KelvMessageSink::getInstance()->setDialogHandler({});
        m_context.reset();
        m_dir.reset();
    }

    void readsCommonFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("exact");
        QTest::newRow("BMP") << "bmp" << true;
        QTest::newRow("PNG") << "png" << true;
        QTest::newRow("GIF") << "gif" << true;
        QTest::newRow("TIFF") << "tiff" << true;
        QTest::newRow("JPEG") << "jpg" << false;
    }
    void readsCommonFormats()
    {
        QFETCH(QString, format);
        QFETCH(bool, exact);
        const QList<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 128, 255), qRgb(10, 20, 30), qRgb(250, 240, 230)};
        QImage source = format == "jpg" ? smooth(13, 7) : pattern(13, 7);
        // Replaces the gradient by palette colours, since writeGif can store nothing else.
        // Neighbours in a row always differ, because the index moves on by 3 modulo 4.
        if (format == "gif") {
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 13; ++x)
                    source.setPixel(x, y, palette[(x * 3 + y) % 4]);
        }
        const QString path = m_dir->filePath("picture.bin"); // the format comes from the content
        if (format == "tiff")
            QVERIFY(writeTiff(path, source));
        else if (format == "gif")
            QVERIFY(writeGif(path, source, palette));
        else
            QVERIFY(source.save(path, format.toLatin1().constData(), 100));

        KelvPictureReader reader;
        std::unique_ptr<KelvPictureHost> host(reader.ReadPictureToHost(path));
        QVERIFY(host);
        QCOMPARE(host->getWidth(), 13);
        QCOMPARE(host->getHeight(), 7);
        QCOMPARE(host->getPixelWidth(), 4);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 13; ++x) {
                const Pixel8bit pixel = host->getPixel8bit(x, y);
                const QRgb expected = source.pixel(x, y);
                // The lossless formats must match exactly. JPEG at quality 100 may still differ a
                // little in each channel, and 8 steps are allowed.
                const int tolerance = exact ? 0 : 8;
                QVERIFY(qAbs(pixel.red - qRed(expected)) <= tolerance);
                QVERIFY(qAbs(pixel.green - qGreen(expected)) <= tolerance);
                QVERIFY(qAbs(pixel.blue - qBlue(expected)) <= tolerance);
                QCOMPARE(int(pixel.alpha), 255);
            }
        }
    }

    void jpegMatchesTheToolkitsDecode_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("colour") << QImage::Format_ARGB32;
        QTest::newRow("grey") << QImage::Format_Grayscale8;
    }
    void jpegMatchesTheToolkitsDecode()
    {
        // JPEG files within the limits take a direct decoder: same pixels as the toolkit's.
        QFETCH(QImage::Format, format);
        const QString path = m_dir->filePath("photo.jpg");
        // Neither side is a multiple of 8, so the last JPEG blocks of each row and column are only
        // partly used, and the decoders must crop them alike.
        QVERIFY(pattern(301, 203).convertToFormat(format).save(path, "JPEG", 85));
        KelvPictureReader reader;
        std::unique_ptr<KelvPictureHost> host(reader.ReadPictureToHost(path));
        QVERIFY(host);
        const QImage expected = KelvPictureReader::loadImage(path).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(QSize(host->getWidth(), host->getHeight()), expected.size());
        for (int y = 0; y < expected.height(); ++y)
            QVERIFY(memcmp(host->getData() + y * 301 * 4, expected.constScanLine(y), 301 * 4) == 0);

        // A damaged JPEG goes the toolkit's way and is refused like any unreadable file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(m_dir->write("damaged.jpg", file.read(300)));
        std::unique_ptr<KelvPictureHost> damaged(reader.ReadPictureToHost(m_dir->filePath("damaged.jpg")));
        if (damaged) // the toolkit may still give a grey-filled picture; then the size is right
            QCOMPARE(damaged->getWidth(), 301);
    }

    // A caller that takes damaged pictures gets a file cut short as far as it reads and
    // is told: a JPEG's missing part grey, a PNG's transparent; an intact file is not
    // called damaged. Without the question a cut PNG stays unreadable, as before.
    void damagedPicturesReadAsFarAsTheyGo_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("interlaced");
        QTest::addColumn<double>("kept");
        QTest::addColumn<bool>("whole");
        QTest::newRow("JPEG cut in half") << "jpg" << false << 0.5 << false;
        QTest::newRow("PNG cut in half") << "png" << false << 0.5 << false;
        QTest::newRow("PNG without its last rows") << "png" << false << 0.9 << false;
        QTest::newRow("interlaced PNG, last pass cut") << "png" << true << 0.8 << false;
        // Only the end marker is cut: every pixel is there, nothing is missing.
        QTest::newRow("PNG without its end") << "png" << false << 0.995 << true;
    }
    void damagedPicturesReadAsFarAsTheyGo()
    {
        QFETCH(QString, format);
        QFETCH(bool, interlaced);
        QFETCH(double, kept);
        QFETCH(bool, whole);
        const QImage picture = format == "jpg" ? smooth(300, 200) : pattern(300, 200);
        const QString intactFile = m_dir->filePath("whole." + format), cut = m_dir->filePath("cut." + format);
        QVERIFY(format == "jpg" ? picture.save(intactFile, "JPEG", 90) : writePng(intactFile, picture, interlaced));
        QVERIFY(writeCut(intactFile, cut, kept));
        const QImage decoded = KelvPictureReader::loadImage(intactFile);

        KelvPictureReader reader;
        // Starts as true so that the check after the intact file proves the reader sets it to
        // false. The cut file then has to change it back.
        bool damaged = true;
        std::unique_ptr<KelvPictureHost> intact(reader.ReadPictureToHost(intactFile, &damaged));
        QVERIFY(intact);
        QVERIFY(!damaged);
        std::unique_ptr<KelvPictureHost> host(reader.ReadPictureToHost(cut, &damaged));
        QVERIFY(host);
        QCOMPARE(damaged, !whole);
        QCOMPARE(QSize(host->getWidth(), host->getHeight()), QSize(300, 200));
        const Pixel8bit last = host->getPixel8bit(150, 199);
        if (whole) {
            QVERIFY(rowsEqual(*host, decoded, 0, 200));
        } else if (interlaced) {
            // Six of seven passes came whole: every pixel shows, the first as it is.
            const Pixel8bit first = host->getPixel8bit(0, 0);
            QCOMPARE(qRgba(first.red, first.green, first.blue, first.alpha), decoded.pixel(0, 0));
            QCOMPARE(int(last.alpha), 255);
        } else {
            // The first 16 rows come well before any of the cuts and must equal the intact file as
            // the toolkit decodes it, not the source, as JPEG changes the values.
            QVERIFY(rowsEqual(*host, decoded, 0, 16));
            if (format == "jpg")
                QVERIFY(qAbs(int(last.red) - 128) <= 2 && qAbs(int(last.blue) - 128) <= 2);
            else if (kept < 0.9)
                QCOMPARE(int(last.alpha), 0);
        }
        // Leaving out the second argument means the caller does not accept damage, and the same
        // file then gives null.
        if (format == "png" && !whole)
            QCOMPARE(reader.ReadPictureToHost(cut), nullptr);
    }

    // The toolkit's road (here a JPEG over the size limits, reduced for a batch) tells of
    // the damage too.
    void damagedJpegOverTheLimits()
    {
        // The limits force the picture to be reduced, and applying a batch lets this happen
        // without a dialog. The factor 1/3 turns 300 x 200 into 100 x 66, the fraction of 66.67
        // being dropped.
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(100, 100));
        m_context->setApplyingBatch(true);
        const QString whole = m_dir->filePath("big.jpg"), cut = m_dir->filePath("big-cut.jpg");
        QVERIFY(smooth(300, 200).save(whole, "JPEG", 90));
        QVERIFY(writeCut(whole, cut, 0.5));
        KelvPictureReader reader;
        bool damaged = true;
        std::unique_ptr<KelvPictureHost> intact(reader.ReadPictureToHost(whole, &damaged));
        QVERIFY(intact);
        QVERIFY(!damaged);
        std::unique_ptr<KelvPictureHost> host(reader.ReadPictureToHost(cut, &damaged));
        QVERIFY(host);
        QCOMPARE(QSize(host->getWidth(), host->getHeight()), QSize(100, 66));
        QVERIFY(damaged);
    }

    void refusals()
    {
        KelvPictureReader reader;
        QCOMPARE(reader.ReadPictureToHost(QString()), nullptr);
        QVERIFY(m_dir->write("not-a-picture.png", "plain text"));
        QCOMPARE(reader.ReadPictureToHost(m_dir->filePath("not-a-picture.png")), nullptr);
        QVERIFY(m_dir->write("truncated.png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")));
        QCOMPARE(reader.ReadPictureToHost(m_dir->filePath("truncated.png")), nullptr);

        // The image itself is valid, so only the lack of a document can cause the refusal.
        m_context.reset(); // no current document
        QImage image = pattern(4, 4);
        QCOMPARE(reader.ReadImageToHost(image), nullptr);
    }

    // A few bytes may declare gigabytes: the size is read first and a picture that
    // would not fit the memory budget is refused with a message, before decoding.
    void declaredSizeOverTheBudgetIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        // At four bytes per pixel 60000 x 60000 would need 14.4 billion bytes. The entry named
        // .bin shows that the check follows the content, not the file name.
        QTest::newRow("JPEG of 29 bytes") << jpegDeclaring(60000, 60000) << "huge.jpg";
        QTest::newRow("PNG header") << pngDeclaring(60000, 60000) << "huge.png";
        QTest::newRow("JPEG named otherwise") << jpegDeclaring(60000, 50000) << "huge.bin";
    }
    void declaredSizeOverTheBudgetIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        QVERIFY(m_dir->write(name, file));
        QStringList messages;
        KelvMessageSink::getInstance()->setMessageHandler([&messages](const KelvMessageSink::Message &message) {
            messages << message.text;
            return QMessageBox::Ok;
        });
        qint64 largestRequest = 0;
        KelvMemory::getInstance()->setHeap([&largestRequest](size_t size) {
            largestRequest = qMax(largestRequest, qint64(size));
            return malloc(size);
        });
        KelvPictureReader reader;
        KelvPictureHost *host = reader.ReadPictureToHost(m_dir->filePath(name));
        // Both hooks refer to locals, and a failing check returns from the function at once, so
        // they are taken out before the first check.
        KelvMemory::getInstance()->setHeap({});
        KelvMessageSink::getInstance()->setMessageHandler({});
        QCOMPARE(host, nullptr);
        // Exactly one message is expected, and it must name the declared side. The largest request
        // shows that no oversized buffer was asked for on the way.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains("60000"), qPrintable(messages.first()));
        QVERIFY(largestRequest <= KelvMemory::getInstance()->getBudget());
    }

    void proposedSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QSize>("proposed");
        QTest::newRow("6000x6000 within") << QSize(6000, 6000) << false << QSize(6000, 6000);
        // The width limit gives the factor 7200 / 8000 = 0.9, and 7200 x 5400 is then within the
        // pixel limit too. For 7000 x 7000 the sides fit but 49,000,000 pixels do not, and the
        // square root of 41,943,040, cut down, is 6476.
        QTest::newRow("8000x6000 by width") << QSize(8000, 6000) << true << QSize(7200, 5400);
        QTest::newRow("7000x7000 by pixels") << QSize(7000, 7000) << true << QSize(6476, 6476);
        QTest::newRow("7200 wide at the pixel limit") << QSize(7200, 5825) << false << QSize(7200, 5825);
        QTest::newRow("tall") << QSize(100, 9000) << true << QSize(80, 7200);
    }
    void proposedSizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, over);
        QFETCH(QSize, proposed);
        // This is 41,943,040 pixels. 7200 x 5825 = 41,940,000 stays just below it, and 1024 x
        // 40960 in the last check meets it exactly.
        const qint64 pixels = qint64(40) << 20;
        QCOMPARE(KelvPictureReader::isOverLimits(size, QSize(7200, 7200), pixels), over);
        QCOMPARE(KelvPictureReader::proposedSize(size, QSize(7200, 7200), pixels), proposed);
        // Exactly at the pixel limit is not over.
        QVERIFY(!KelvPictureReader::isOverLimits(QSize(1 << 10, 40 << 10), QSize(7200, 50000), pixels));
    }

    void dialogProposesAndKeepsProportions()
    {
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(800, 600));
        QImage image = pattern(1600, 1000);
        QStringList seen;
        // The handler plays the user. It notes the proposal before typing, because changing the
        // width rewrites the height at once.
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *dialog) {
            auto *width = dialog->findChild<QLineEdit *>("widthEdit");
            auto *height = dialog->findChild<QLineEdit *>("heightEdit");
            seen << dialog->windowTitle() << width->text() << height->text();
            width->setText("400"); // the height follows the picture's proportions
            seen << height->text();
            return int(QDialog::Accepted);
        });
        KelvPictureReader reader;
        std::unique_ptr<KelvPictureHost> host(reader.ReadImageToHost(image));
        // The tighter side decides: 800 / 1600 = 0.5 against 600 / 1000 = 0.6, so 800 x 500 is
        // proposed. Typing 400 gives 400 * 1000 / 1600 = 250.
        QCOMPARE(seen, (QStringList{"Resize Image", "800", "500", "250"}));
        QVERIFY(host);
        QCOMPARE(QSize(host->getWidth(), host->getHeight()), QSize(400, 250));
        // The image is passed by reference and is itself reduced, so the caller's copy has the new
        // size afterwards.
        QCOMPARE(image.size(), QSize(400, 250));
    }

    void typingThreeThousandSetsTheHeight()
    {
        KelvReadImageResizeWidget dialog;
        // The first size is the picture's and sets the proportions, the second is the proposal
        // shown. Typing 3000 gives 3000 * 6000 / 8000 = 2250.
        dialog.setSizes(QSize(8000, 6000), QSize(7200, 5400));
        auto *width = dialog.findChild<QLineEdit *>("widthEdit");
        auto *height = dialog.findChild<QLineEdit *>("heightEdit");
        QCOMPARE(height->text(), QString("5400"));
        width->clear();
        QTest::keyClicks(width, "3000");
        QCOMPARE(height->text(), QString("2250"));
        QCOMPARE(dialog.typedSize(QSize(7200, 7200)), QSize(3000, 2250));
        // Text that is no number counts as a width of 1, so the typed size never gets an empty
        // side this way.
        width->setText("abc");
        QCOMPARE(dialog.typedSize(QSize(7200, 7200)).width(), 1);
    }

    void cancelAllocatesNothing()
    {
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(100, 100));
        QImage image = pattern(300, 200);
        KelvMessageSink::getInstance()->setDialogHandler([](QDialog *) { return int(QDialog::Rejected); });
        // Cancelling must leave the booked memory as it was and the image at its full size, so
        // that the caller can go on with it.
        const qint64 used = KelvMemory::getInstance()->getUsed();
        KelvPictureReader reader;
        QCOMPARE(reader.ReadImageToHost(image), nullptr);
        QCOMPARE(KelvMemory::getInstance()->getUsed(), used);
        QCOMPARE(image.size(), QSize(300, 200));
    }

    void batchReducesWithoutAsking_data()
    {
        QTest::addColumn<bool>("batching");
        QTest::newRow("recording a batch") << true;
        QTest::newRow("applying a batch") << false;
    }
    void batchReducesWithoutAsking()
    {
        QFETCH(bool, batching);
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(100, 100));
        // Either state, recording or applying, is enough to reduce the picture without a question.
        if (batching)
            m_context->setBatching(true);
        else
            m_context->setApplyingBatch(true);
        bool asked = false;
        // If the dialog did appear, this would note it and refuse, so a wrong question shows up in
        // the flag.
        KelvMessageSink::getInstance()->setDialogHandler([&](QDialog *) {
            asked = true;
            return int(QDialog::Rejected);
        });
        QImage image = pattern(300, 200);
        KelvPictureReader reader;
        std::unique_ptr<KelvPictureHost> host(reader.ReadImageToHost(image));
        QVERIFY(!asked);
        QVERIFY(host);
        QCOMPARE(QSize(host->getWidth(), host->getHeight()), QSize(100, 66));
    }

private:
    // Both are made anew in init and dropped in cleanup, so no test sees the files or the document
    // of another. A test may drop the context earlier, as refusals does.
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvContext> m_context;
};

QTEST_MAIN(TestKelvPictureReader)
#include "tst_kelvpicturereader.moc"
