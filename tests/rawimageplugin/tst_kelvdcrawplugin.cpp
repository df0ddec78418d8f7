// The raw image-format plug-in: its capabilities, dcraw's identification and PNM output,
// the arguments dcraw receives, the cached thumbnail, and a whole read of a DNG through
// the toolkit's image reader and Debian's dcraw.
#include "KelvConfig.h"
#include "KelvDCRawHandler.h"
#include "KelvDCRawPlugin.h"
#include "KelvFakeDCRaw.h"
#include "KelvProgressIndicator.h"
#include "KelvTestDngWriter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <memory>

namespace {

// Builds a whole PNM stream: pnm("P5", 4, 2, s) gives "P5\n4 2\n255\n" followed by s. Nothing is
// checked against anything else, so tests can pass a zero or negative side, or more or fewer
// samples than the size calls for.
QByteArray pnm(const char *magic, int width, int height, const QByteArray &samples)
{
    return QByteArray(magic) + '\n' + QByteArray::number(width) + ' ' + QByteArray::number(height) + "\n255\n"
           + samples;
}

// Test bytes that expose a shifted row or swapped channel: 11, 48, 85, 122, 159, 196, 233, then
// 270 & 0xFF = 14. Since 37 is odd, no value repeats within 256 bytes.
QByteArray ramp(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    return bytes;
}

// The 24-bit picture whose rows are `samples` of `channels` bytes a pixel, black where
// the samples end.
QImage expectedPicture(int width, int height, int channels, QByteArray samples)
{
    // Works on the by-value copy: short samples are padded with zero bytes, which become the black
    // pixels, and longer ones are cut to the picture.
    samples.resize(qsizetype(width) * height * channels, '\0');
    QImage image(width, height, QImage::Format_RGB888);
    for (int i = 0; i < width * height; ++i) {
        const int x = i % width, y = i / width;
        // For grey, c is ignored, so one byte serves as red, green and blue; for three channels,
        // pixel i starts at byte 3 * i.
        const auto at = [&](int c) { return uchar(samples[i * channels + (channels == 1 ? 0 : c)]); };
        // Going through setPixel keeps scan-line padding out of the reckoning: a 3-pixel RGB888
        // row holds 9 bytes of colour but occupies 12.
        image.setPixel(x, y, qRgb(at(0), at(1), at(2)));
    }
    return image;
}

// Linux reports ru_maxrss in KiB as a high-water mark that never falls, so the difference between
// two calls is the growth of the peak, not the memory in use now.
qint64 peakResidentKiB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Counts the busy indicators shown.
class IndicatorRecorder : public QObject
{
public:
    int shown = 0;

protected:
    // Meant to be installed on the application object, where it sees the events of other objects
    // too; returning false lets each event go on to its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<KelvProgressIndicator *>(watched))
            ++shown;
        return false;
    }
};

} // namespace

// Each test puts a KelvFakeDCRaw on its stack before the plug-in is used, tells it what to answer,
// then checks the result or the recorded calls. The last test does without the fake and runs the
// installed dcraw.
class TestKelvDCRawPlugin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keysAndNamedFormats_data();
    void keysAndNamedFormats();
    void probeByContent_data();
    void probeByContent();
    void developedPnm_data();
    void developedPnm();
    void malformedOutputFails_data();
    void malformedOutputFails();
    void hugeHeaderRefusedWithoutAllocating();
    void namesArriveAsOneArgument_data();
    void namesArriveAsOneArgument();
    void cachedThumbnail_data();
    void cachedThumbnail();
    void hangingDCRawIsKilled();
    void busyIndicatorOnlyOnGuiThread();
    void imageReaderReadsDngThroughDCRaw();

private:
    // Reads path with a handler made by the plug-in.
    bool read(const QString &path, QImage *image);
    QString writeRawFile(const QString &name);

    // Replaced by init() for every data row, which removes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The format is given as "nef" whatever the file is called, so the suffix plays no part here. The
// handler is declared last and therefore destroyed before the plug-in and the file it reads from.
// False means either that the file did not open or that the handler failed.
bool TestKelvDCRawPlugin::read(const QString &path, QImage *image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    KelvDCRawPlugin plugin;
    std::unique_ptr<QImageIOHandler> handler(plugin.create(&file, "nef"));
    return handler->read(image);
}

// The content is only a placeholder, as the fake decides what the "development" yields. The path
// is returned even if the file could not be opened.
QString TestKelvDCRawPlugin::writeRawFile(const QString &name)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("sensor data");
    return path;
}

// QtTest calls this before each test function and each of its data rows, so no row finds files
// left by another.
void TestKelvDCRawPlugin::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestKelvDCRawPlugin::keysAndNamedFormats_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("readable");

    for (const char *key : {"raw", "nef", "cr2", "dng", "orf", "rw2", "pef", "srw", "arw"})
        QTest::newRow(key) << QByteArray(key) << true;
    // The same letters as a key in upper case: the comparison is case-sensitive.
    QTest::newRow("NEF") << QByteArray("NEF") << false;
    QTest::newRow("jpg") << QByteArray("jpg") << false;
    QTest::newRow("crw, raw but not a key") << QByteArray("crw") << false;
}

// A named format is decided by the key alone: dcraw never runs, and nothing is writable.
void TestKelvDCRawPlugin::keysAndNamedFormats()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, readable);

    KelvFakeDCRaw dcraw;
    QFile file(writeRawFile(QStringLiteral("shot.nef")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    KelvDCRawPlugin plugin;
    const QImageIOPlugin::Capabilities capabilities = plugin.capabilities(&file, format);
    QCOMPARE(capabilities, readable ? QImageIOPlugin::CanRead : QImageIOPlugin::Capabilities());
    QCOMPARE(dcraw.calls(), QStringList());
    QCOMPARE(KelvDCRawPlugin::keys().size(), 9);
    QCOMPARE(KelvDCRawPlugin::keys().first(), QStringLiteral("raw"));

    // A handler is made for the unreadable rows as well, since create() is called without regard
    // to the capabilities. The static_cast below relies on it being a KelvDCRawHandler.
    std::unique_ptr<QImageIOHandler> handler(plugin.create(&file, format));
    QVERIFY(!handler->write(QImage(4, 4, QImage::Format_RGB32)));
    QVERIFY(!handler->supportsOption(QImageIOHandler::Size));
    QCOMPARE(static_cast<KelvDCRawHandler *>(handler.get())->name(), QByteArray("KelvDCRawHandler"));
}

void TestKelvDCRawPlugin::probeByContent_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("identifyCode");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("calls");

    QTest::newRow("identified file") << QStringLiteral("file") << 0 << true << 1;
    QTest::newRow("unidentified file") << QStringLiteral("file") << 1 << false << 1;
    // This row and the two after it use identify code 0, which would mean success if dcraw ran;
    // the refusal must therefore come before any call, hence 0 calls.
    QTest::newRow("file not open") << QStringLiteral("closed") << 0 << false << 0;
    QTest::newRow("buffer") << QStringLiteral("buffer") << 0 << false << 0;
    QTest::newRow("no dcraw") << QStringLiteral("no dcraw") << 0 << false << 0;
}

void TestKelvDCRawPlugin::probeByContent()
{
    QFETCH(QString, device);
    QFETCH(int, identifyCode);
    QFETCH(bool, readable);
    QFETCH(int, calls);

    KelvFakeDCRaw dcraw;
    dcraw.setIdentifyCode(identifyCode);
    // Declared after the fake so that it is destroyed first and the two setups are undone in
    // reverse order.
    std::unique_ptr<KelvNoDCRaw> none;
    if (device == QLatin1String("no dcraw"))
        none = std::make_unique<KelvNoDCRaw>();
    QFile file(writeRawFile(QStringLiteral("shot.nef")));
    QBuffer buffer;
    buffer.setData("sensor data");
    QIODevice *probed = &file;
    if (device == QLatin1String("buffer")) {
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        probed = &buffer;
    } else if (device != QLatin1String("closed")) {
        QVERIFY(file.open(QIODevice::ReadOnly));
    }

    KelvDCRawPlugin plugin;
    // An empty format asks the plug-in to judge by the device itself rather than by a key.
    QCOMPARE(plugin.capabilities(probed, QByteArray()),
             readable ? QImageIOPlugin::CanRead : QImageIOPlugin::Capabilities());
    QCOMPARE(dcraw.calls().size(), calls);
    // A recorded call is the argument count followed by each argument in brackets, which shows
    // where one argument ends and the next begins.
    if (calls)
        QCOMPARE(dcraw.calls().first(), QStringLiteral("2 [-i] [%1]").arg(file.fileName()));
}

void TestKelvDCRawPlugin::developedPnm_data()
{
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("samples");

    QTest::newRow("P5 4x2 grey") << QByteArray("P5") << 4 << 2 << 1 << ramp(8);
    QTest::newRow("P6 3x2 rows as sent") << QByteArray("P6") << 3 << 2 << 3 << ramp(18);
    // 17 of 36 bytes: the first row takes 12, pixel 4 takes 3, and pixel 5 gets red and green but
    // no blue. The rest is black.
    QTest::newRow("P6 short output, black rest") << QByteArray("P6") << 4 << 3 << 3 << ramp(4 * 3 + 5);
    QTest::newRow("P5 no samples, all black") << QByteArray("P5") << 5 << 4 << 1 << QByteArray();
    QTest::newRow("P6 excess bytes ignored") << QByteArray("P6") << 2 << 2 << 3 << ramp(12 + 40);
}

void TestKelvDCRawPlugin::developedPnm()
{
    QFETCH(QByteArray, magic);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, channels);
    QFETCH(QByteArray, samples);

    KelvFakeDCRaw dcraw;
    dcraw.setDevelopment(pnm(magic.constData(), width, height, samples));
    QImage image;
    QVERIFY(read(writeRawFile(QStringLiteral("shot.nef")), &image));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image, expectedPicture(width, height, channels, samples.left(qsizetype(width) * height * channels)));
}

void TestKelvDCRawPlugin::malformedOutputFails_data()
{
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no header lines") << QByteArray("P6 4 2 255");
    QTest::newRow("P4, one bit a pixel") << pnm("P4", 4, 2, ramp(8));
    // 32 samples are enough for 4 x 2 pixels of 4 channels, so the refusal is due to the magic and
    // not to missing data.
    QTest::newRow("P7") << pnm("P7", 4, 2, ramp(32));
    QTest::newRow("no number after P") << pnm("Px", 4, 2, ramp(8));
    QTest::newRow("not PNM") << pnm("JFIF", 4, 2, ramp(8));
    QTest::newRow("zero width") << pnm("P5", 0, 2, ramp(8));
    QTest::newRow("negative height") << pnm("P5", 4, -2, ramp(8));
    QTest::newRow("one size") << QByteArray("P5\n4\n255\n") + ramp(8);
    QTest::newRow("three sizes") << QByteArray("P5\n4 2 1\n255\n") + ramp(8);
    // Only 70000 bytes of picture, so it is the length of the side that is refused, not the area.
    QTest::newRow("side beyond 16 bits") << pnm("P5", 70000, 1, ramp(8));
    // Both sides fit in 16 bits, but 65535 * 65535 * 3 is about 12.9 GB, so here the area decides.
    QTest::newRow("beyond the picture limit") << pnm("P6", 65535, 65535, ramp(8));
}

void TestKelvDCRawPlugin::malformedOutputFails()
{
    QFETCH(QByteArray, output);

    KelvFakeDCRaw dcraw;
    dcraw.setDevelopment(output);
    // Starts as a real picture so that a failed read can be seen to leave the caller's image at
    // its size.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = writeRawFile(QStringLiteral("shot.nef"));
    QVERIFY(!read(path, &image));
    QCOMPARE(image.size(), QSize(2, 2));
    QVERIFY(!QFile::exists(KelvConfig::getInstance()->getCacheFileName(path)));
}

// 100000 x 100000 would be 30 GB: refused from the header, so the peak memory of the
// process hardly moves.
void TestKelvDCRawPlugin::hugeHeaderRefusedWithoutAllocating()
{
    QImage image;
    const qint64 before = peakResidentKiB();
    QVERIFY(!KelvDCRawHandler::parsePnm(pnm("P6", 100000, 100000, ramp(64)), &image));
    // 100000 * 100000 is 10^10 and does not fit a 32-bit int, so one byte a pixel also tests the
    // size arithmetic.
    QVERIFY(!KelvDCRawHandler::parsePnm(pnm("P5", 100000, 100000, ramp(64)), &image));
    QVERIFY(image.isNull());
    // 64 * 1024 KiB is 64 MiB, room for ordinary growth yet far below either picture.
    QVERIFY(peakResidentKiB() - before < 64 * 1024);
}

void TestKelvDCRawPlugin::namesArriveAsOneArgument_data()
{
    QTest::addColumn<QString>("name");

    // Two spaces in a row: splitting and rejoining the name would leave only one.
    QTest::newRow("spaces") << QStringLiteral("my  shot 1.nef");
    QTest::newRow("double quotes") << QStringLiteral("say \"cheese\".nef");
    QTest::newRow("single quote and semicolon") << QStringLiteral("it's; rm x.nef");
    // Passed as it stands, this name would look like an option; the absolute path begins with a
    // slash.
    QTest::newRow("leading dash") << QStringLiteral("-c.nef");
    QTest::newRow("option-like") << QStringLiteral("-e -c.nef");
}

// Read through a name relative to the current folder: dcraw gets the absolute path as
// one argument, for the identification and the development alike.
void TestKelvDCRawPlugin::namesArriveAsOneArgument()
{
    QFETCH(QString, name);

    KelvFakeDCRaw dcraw;
    dcraw.setDevelopment(pnm("P5", 2, 1, ramp(2)));
    const QString absolute = writeRawFile(name);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
    QImage image;
    const bool ok = read(name, &image);
    // The current folder belongs to the whole process. It is restored before QVERIFY, which leaves
    // the function on failure.
    QDir::setCurrent(previous);
    QVERIFY(ok);
    QCOMPARE(dcraw.calls(), QStringList({QStringLiteral("2 [-i] [%1]").arg(absolute),
                                         QStringLiteral("2 [-c] [%1]").arg(absolute)}));
}

void TestKelvDCRawPlugin::cachedThumbnail_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("thumbnail");

    // Thumbnails fit a 160 x 120 box with the proportions kept. Here both sides scale by 0.04; for
    // 3000x4000 the height decides, 120 / 4000 = 0.03, giving 90 x 120; 40x10 grows by 4 to 160 x
    // 40.
    QTest::newRow("4000x3000") << QSize(4000, 3000) << QSize(160, 120);
    QTest::newRow("3000x4000") << QSize(3000, 4000) << QSize(90, 120);
    QTest::newRow("small, enlarged to fit") << QSize(40, 10) << QSize(160, 40);
}

void TestKelvDCRawPlugin::cachedThumbnail()
{
    QFETCH(QSize, size);
    QFETCH(QSize, thumbnail);

    KelvFakeDCRaw dcraw;
    // One even grey, so scaling cannot change the value checked at the centre of the thumbnail.
    dcraw.setDevelopment(pnm("P5", size.width(), size.height(), QByteArray(size.width() * size.height(), '\x80')));
    const QString path = writeRawFile(QStringLiteral("shot.nef"));
    QImage image;
    QVERIFY(read(path, &image));
    QCOMPARE(image.size(), size);
    const QImage cached(KelvConfig::getInstance()->getCacheFileName(path));
    QCOMPARE(cached.size(), thumbnail);
    QCOMPARE(cached.pixel(thumbnail.width() / 2, thumbnail.height() / 2), qRgb(0x80, 0x80, 0x80));
}

void TestKelvDCRawPlugin::hangingDCRawIsKilled()
{
    KelvFakeDCRaw dcraw;
    dcraw.setDevelopment(pnm("P5", 2, 1, ramp(2)));
    const QString path = writeRawFile(QStringLiteral("shot.nef"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    KelvDCRawPlugin plugin;
    std::unique_ptr<QImageIOHandler> handler(plugin.create(&file, "nef"));
    QVERIFY(handler->canRead());

    // Set only after canRead() has succeeded, so the failure below belongs to the development and
    // not to the identification.
    dcraw.setHanging();
    QImage image;
    QVERIFY(!handler->read(&image));
    QVERIFY(image.isNull());
    QVERIFY(!handler->canRead());
}

// On the GUI thread the development runs behind the busy indicator; on another thread
// it runs without one, and no widget is made there.
void TestKelvDCRawPlugin::busyIndicatorOnlyOnGuiThread()
{
    KelvFakeDCRaw dcraw;
    dcraw.setDevelopment(pnm("P5", 4, 2, ramp(8)));
    const QString path = writeRawFile(QStringLiteral("shot.nef"));
    IndicatorRecorder recorder;
    qApp->installEventFilter(&recorder);
    // Any warning fails the test from here on, which catches Qt's complaints about widgets used
    // outside the GUI thread.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    QImage onGui;
    QVERIFY(read(path, &onGui));
    QCOMPARE(recorder.shown, 1);

    QImage elsewhere;
    bool ok = false;
    std::unique_ptr<QThread> worker(QThread::create([&] { ok = read(path, &elsewhere); }));
    worker->start();
    // The wait must end before ok and elsewhere are read, because the worker writes them by
    // reference.
    QVERIFY(worker->wait(QDeadlineTimer(60000)));
    qApp->removeEventFilter(&recorder);
    QVERIFY(ok);
    QCOMPARE(elsewhere, onGui);
    // Still 1 in total: the read on the worker thread added no indicator.
    QCOMPARE(recorder.shown, 1);
}

// The plug-in in the application folder's imageformats/, found by the toolkit's reader
// from the suffix, with Debian's dcraw from PATH.
void TestKelvDCRawPlugin::imageReaderReadsDngThroughDCRaw()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("dcraw")).isEmpty(),
             "Debian's dcraw is missing (scripts/packages.txt)");
    QTemporaryDir emptyApplicationFolder;
    // An empty folder holds no dcraw of its own, which leaves the one on PATH to be found.
    KelvDCRawProgram::setApplicationFolder(emptyApplicationFolder.path());
    QCoreApplication::addLibraryPath(qEnvironmentVariable("KELV_APP_DIR"));

    KelvTestDngWriter writer;
    writer.width = 64;
    writer.height = 48;
    // Every sample is the same, so the picture is even and its centre stands for the whole.
    writer.sample = [](int, int, int) { return uint16_t(30000); };
    const QString path = m_dir->filePath(QStringLiteral("grey shot.dng"));
    QVERIFY(writer.write(path));

    QImageReader reader(path);
    const QImage image = reader.read();
    // Reset before the checks, since a failing one returns at once and would leave the folder set
    // for later code.
    KelvDCRawProgram::setApplicationFolder(QString());
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(64, 48));
    const QColor middle = image.pixelColor(32, 24);
    // value() is the largest of the three channels, 0 to 255. The bound is loose because the real
    // dcraw chooses the tones; it only rules out a black picture.
    QVERIFY2(middle.value() > 40, qPrintable(middle.name()));
    // 64 x 48 enlarged by 2.5. The cached thumbnail also shows that the reader went through this
    // plug-in's handler.
    QCOMPARE(QImage(KelvConfig::getInstance()->getCacheFileName(path)).size(), QSize(160, 120));
}

QTEST_MAIN(TestKelvDCRawPlugin)
#include "tst_kelvdcrawplugin.moc"
