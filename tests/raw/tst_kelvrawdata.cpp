/*
 * Checks a developed raw picture, KelvRawData, against files and pixel buffers that the tests make
 * themselves. The first tests need no GL: they compare development from a DNG with the pipeline
 * run by hand, then cover refused files, whole-number white balance and the buffer constructor.
 * The later ones build a source texture on the shared raw canvas, derive four blur levels from it
 * and read the texels back. Qt Test runs the slots in the order they are declared, and that order
 * matters, because one test needs the canvas not to exist yet and the last one deletes it.
 */
#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGpuManager.h"
#include "KelvMessageRecorder.h"
#include "KelvRawCanvas.h"
#include "KelvRawData.h"
#include "KelvRawGaussianBlur.h"
#include "KelvRawPixelPipeline.h"
#include "KelvRawSource.h"
#include "KelvRawToneCurves.h"
#include "KelvTestDngWriter.h"

#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Texel = std::function<void(int x, int y, uint16_t bgra[4])>;

// A buffer for the buffer constructor: width x height pixels of 16-bit blue, green, red,
// alpha, in words as the constructor takes them.
uint *makePixels(int width, int height, const Texel &texel)
{
    // Two 32-bit words hold the four 16-bit channels of a pixel, so a 3 x 2 picture takes 12
    // words. The factors are widened to size_t before they are multiplied, which keeps the product
    // out of int range limits. The array comes from new[] and the caller decides who owns it:
    // bufferPicture hands the bare pointer on, while blurLevelsFollowTheSource keeps it in a
    // unique_ptr.
    auto *words = new uint[size_t(width) * size_t(height) * 2];
    auto *values = reinterpret_cast<uint16_t *>(words);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texel(x, y, values + (size_t(y) * size_t(width) + size_t(x)) * 4);
    }
    return words;
}

// Every channel different from its neighbours, over the whole 16-bit range.
void patternTexel(int x, int y, uint16_t bgra[4])
{
    // The mask wraps the sum into 16 bits. Pixel (0, 0) gets 0, 31337, 62674 and 28475, the last
    // being 94011 - 65536. A swapped channel, row or column therefore changes the values that are
    // read back.
    for (int c = 0; c < 4; ++c)
        bgra[c] = uint16_t((x * 7919 + y * 104729 + c * 31337) & 0xFFFF);
}

// The arguments come in memory order, blue first, and alpha is always full. Blurring such a
// picture should give the same colour back, which makes the expected level values trivial.
Texel uniformTexel(uint16_t blue, uint16_t green, uint16_t red)
{
    return [=](int, int, uint16_t bgra[4]) {
        bgra[0] = blue;
        bgra[1] = green;
        bgra[2] = red;
        bgra[3] = 65535;
    };
}

// The texels of a 16-bit texture (blue, green, red, alpha), read back.
std::vector<uint16_t> readSixteen(KelvGLTexture2D *texture)
{
    // The read-back call is given no size, so the vector must already hold four values for each
    // texel. That fits 16-bit textures only; the 8-bit case in sourceTexture reads into bytes
    // instead. The context that owns the texture has to be current.
    std::vector<uint16_t> texels(size_t(texture->getWidth()) * size_t(texture->getHeight()) * 4);
    texture->write(reinterpret_cast<unsigned *>(texels.data()));
    return texels;
}

// Passes makePixels' array straight to the buffer constructor, without a parent, so the unique_ptr
// alone decides when the picture goes. Tests call reset() on it to watch the deletion.
std::unique_ptr<KelvRawData> bufferPicture(int width, int height, const Texel &texel)
{
    return std::make_unique<KelvRawData>(makePixels(width, height, texel), width, height, nullptr, nullptr);
}

// The width and height differ, so that swapped sides would show. Tests change single fields of the
// returned copy, such as the layout or the number of stored samples.
KelvTestDngWriter dngWriter()
{
    KelvTestDngWriter writer;
    writer.width = 40;
    writer.height = 30;
    writer.black = {512};
    writer.white = 16383;
    writer.colorMatrix = {0.9f, -0.3f, -0.05f, -0.4f, 1.2f, 0.2f, -0.1f, 0.2f, 0.6f};
    writer.asShotNeutral = {0.5f, 1.0f, 0.667f};
    return writer;
}

} // namespace

// The developed raw picture: development from a file, the buffer form, and its source
// texture and blur levels on the raw canvas.
class TestKelvRawData : public QObject
{
    Q_OBJECT

private:
    // Gets the one raw canvas, which may come back null, and makes its context current. GL tests
    // wrap the call in QVERIFY so that they stop there rather than go on without a context. It
    // must not be called before glOperationsWithoutTheCanvas has run.
    KelvRawCanvas *canvas()
    {
        KelvRawCanvas *canvas = KelvRawCanvas::getInstance(4, 4, nullptr);
        if (canvas)
            canvas->makeCurrent();
        return canvas;
    }

    // Shared by all rows and tests, so each file needs a name of its own; "missing.dng" must never
    // be written here.
    QTemporaryDir m_dir;
    // Made in initTestCase and not cleared afterwards, so blurLevelSizes, which expects it to be
    // empty, also answers for what was recorded before it.
    std::unique_ptr<KelvMessageRecorder> m_messages;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_messages = std::make_unique<KelvMessageRecorder>();
    }

    // Runs after each data row, even a failed one. An Intel override left behind would turn the
    // textures of later tests into 8-bit ones, and readSixteen would then misread them.
    void cleanup() { KelvGpuManager::getInstance()->setVendorOverride(QString()); }

    void developsDng_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mosaic");
        QTest::newRow("mosaic") << QStringLiteral("develop.dng") << true;
        QTest::newRow("linear") << QStringLiteral("linear.dng") << false;
        QTest::newRow("accented name") << QStringLiteral("développé ß.dng") << true;
    }

    // The pixels are the develop pipeline's of the raw source's output, and the as-shot
    // white balance is the source's in whole numbers.
    void developsDng()
    {
        QFETCH(QString, name);
        QFETCH(bool, mosaic);
        KelvTestDngWriter writer = dngWriter();
        writer.layout = mosaic ? KelvTestDngWriter::Mosaic : KelvTestDngWriter::Linear;
        const QString path = m_dir.filePath(name);
        QVERIFY(writer.write(path));

        // The constructor takes the path as encoded bytes rather than a QString, which is what the
        // row with the accented name puts to the test.
        KelvRawData data(QFile::encodeName(path).constData(), QStringLiteral("hphd"), QStringLiteral("(embedded)"));
        QVERIFY(data.isLoaded());
        QVERIFY(data.getData());

        // A second, separate development of the same file gives the reference. The picture has to
        // match it byte for byte, not within a tolerance.
        KelvRawSource source;
        QVERIFY(source.develop(path));
        const KelvRawRgbBuffer &output = *source.output();
        QCOMPARE(data.getWidth(), output.width());
        QCOMPARE(data.getHeight(), output.height());
        KelvRawToneCurves::init();
        const std::unique_ptr<uint16_t[]> expected = KelvRawPixelPipeline::develop(
            output, KelvRawToneCurves::developHighlightTable(), KelvRawToneCurves::developToneCurve(),
            KelvRawToneCurves::developHighlight());
        const size_t values = size_t(data.getWidth()) * size_t(data.getHeight()) * 4;
        QVERIFY(std::memcmp(data.getData(), expected.get(), values * sizeof(uint16_t)) == 0);
        // Every fourth value is alpha. It is checked against a fixed number because the comparison
        // above would also pass if both sides had the same wrong alpha.
        for (size_t i = 3; i < values; i += 4)
            QCOMPARE(data.getData()[i], uint16_t(65535));

        const double temperature = source.asShotWhiteBalance().temperature;
        const double green = source.asShotWhiteBalance().green;
        // Fractions are cut off, not rounded, and a green that falls to 0 becomes 1. A source
        // green of 0.9 is thus expected as 1, and one of 2.7 as 2.
        QCOMPARE(data.getTemperature(), std::trunc(temperature));
        QCOMPARE(data.getGreen(), std::trunc(green) <= 0 ? 1.0 : std::trunc(green));
        QVERIFY(data.getTemperature() >= 2000 && data.getTemperature() <= 25000);
        QVERIFY(data.getGreen() >= 1 && data.getGreen() <= 5);
        // Developing a file makes no texture; that takes a separate createTexture call.
        QVERIFY(!data.getTexture());
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("JPEG with a raw suffix") << QStringLiteral("photo.dng");
        QTest::newRow("truncated") << QStringLiteral("truncated.dng");
        QTest::newRow("missing") << QStringLiteral("missing.dng");
        QTest::newRow("empty path") << QString();
    }

    // Nothing developed: no pixels, not loaded, the white balance of no shot.
    void refusedFiles()
    {
        QFETCH(QString, name);
        // An empty name must stay an empty path, since filePath would turn it into the folder
        // itself. The "missing" row reaches the constructor without a file having been written.
        const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
        if (name == QLatin1String("photo.dng")) {
            QImage photo(64, 48, QImage::Format_RGB32);
            photo.fill(Qt::darkCyan);
            QVERIFY(photo.save(path, "JPEG"));
        } else if (name == QLatin1String("truncated.dng")) {
            KelvTestDngWriter writer = dngWriter();
            // Only 100 samples are stored, where 40 x 30 pixels of mosaic need 1200.
            writer.storedSamples = 100;
            QVERIFY(writer.write(path));
        }
        // Kept in a local, so the pointer passed on stays valid. For the empty path it points to
        // an empty string, not to null; the null path is tried separately below.
        const QByteArray encoded = QFile::encodeName(path);
        KelvRawData data(encoded.constData(), QStringLiteral("hphd"), QStringLiteral("(embedded)"));
        QVERIFY(!data.getData());
        QVERIFY(!data.isLoaded());
        QCOMPARE(data.getTemperature(), 10000.0);
        QCOMPARE(data.getGreen(), 1.0);

        KelvRawData none(nullptr, QString(), QString());
        QVERIFY(!none.getData() && !none.isLoaded());
    }

    void wholeWhiteBalance_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("green");
        QTest::addColumn<int>("wholeTemperature");
        QTest::addColumn<int>("wholeGreen");
        // Temperatures lose their fraction: 5403.9 gives 5403. Green does too but has a floor of
        // 1, so 0.9 and 0.02 both give 1 instead of 0.
        QTest::newRow("5403.9 K, green 0.9") << 5403.9 << 0.9 << 5403 << 1;
        QTest::newRow("green 2.7") << 6500.0 << 2.7 << 6500 << 2;
        QTest::newRow("green 4.99") << 2000.5 << 4.99 << 2000 << 4;
        QTest::newRow("range ends") << 25000.0 << 5.0 << 25000 << 5;
        QTest::newRow("least green") << 2000.0 << 0.02 << 2000 << 1;
        // Converting NaN to int is undefined in C++, so it has to be caught before the cast. The
        // result is the same 10000 and 1 that a picture without a shot reports.
        QTest::newRow("not a number") << std::nan("") << std::nan("") << 10000 << 1;
    }

    void wholeWhiteBalance()
    {
        QFETCH(double, temperature);
        QFETCH(double, green);
        QFETCH(int, wholeTemperature);
        QFETCH(int, wholeGreen);
        QCOMPARE(KelvRawData::wholeTemperature(temperature), wholeTemperature);
        QCOMPARE(KelvRawData::wholeGreen(green), wholeGreen);
    }

    void bufferConstructor_data()
    {
        QTest::addColumn<bool>("withPixels");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("4 x 4 placeholder without pixels") << false << 4 << 4;
        QTest::newRow("3 x 2 pixels") << true << 3 << 2;
    }

    void bufferConstructor()
    {
        QFETCH(bool, withPixels);
        QFETCH(int, width);
        QFETCH(int, height);
        uint *pixels = withPixels ? makePixels(width, height, patternTexel) : nullptr;
        QObject parent;
        // It has to be on the heap, because a QObject parent deletes its children with delete.
        auto *data = new KelvRawData(pixels, width, height, nullptr, &parent); // the parent deletes it
        QCOMPARE(data->parent(), &parent);
        // The picture hands out the very pointer it was given, null included. Its size is still
        // the one passed in, so a placeholder without pixels has a width and height.
        QCOMPARE(static_cast<void *>(data->getData()), static_cast<void *>(pixels));
        QCOMPARE(data->getWidth(), width);
        QCOMPARE(data->getHeight(), height);
        QCOMPARE(data->getTemperature(), 10000.0);
        QCOMPARE(data->getGreen(), 1.0);
        QVERIFY(!data->isLoaded());
        QVERIFY(!data->getTexture());
        QCOMPARE(data->getBlurLevelCount(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!data->getBlurTextures()[i]);
        QVERIFY(!data->areBlurLevelsMade());
    }

    // Before any raw canvas exists the GL operations make none.
    void glOperationsWithoutTheCanvas()
    {
        // This only means something while no earlier slot has called canvas(), so tests that use
        // the canvas belong below this one. The same check at the end shows that none of the calls
        // in between created it.
        QVERIFY(!KelvRawCanvas::existingInstance());
        auto data = bufferPicture(8, 8, patternTexel);
        QVERIFY(!data->createTexture());
        data->updateBlurTextures();
        data->releaseBlurTextures();
        data->releaseTexture();
        QVERIFY(!data->getTexture() && !data->areBlurLevelsMade());
        QVERIFY(!KelvRawCanvas::existingInstance());
    }

    void sourceTexture_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<bool>("eightBit");
        QTest::newRow("this GPU, 16 bits") << QString() << false;
        QTest::newRow("NVIDIA, 16 bits") << QStringLiteral("NVIDIA Corporation") << false;
        QTest::newRow("Intel, 8 bits") << QStringLiteral("Intel") << true;
        QTest::newRow("Intel Corporation, 8 bits") << QStringLiteral("Intel Corporation") << true;
    }

    // The texture holds the pixels: exactly at 16 bits, within 1 of each channel's 8-bit
    // rounding at 8.
    void sourceTexture()
    {
        QFETCH(QString, vendor);
        QFETCH(bool, eightBit);
        QVERIFY(canvas());
        KelvGpuManager::getInstance()->setVendorOverride(vendor);
        // Odd and unequal sides, so that a swapped size or a wrong row length would show in the
        // texels.
        const int width = 37;
        const int height = 23;
        auto data = bufferPicture(width, height, patternTexel);
        QVERIFY(data->createTexture());
        QVERIFY(KelvRawCanvas::existingInstance()->isCurrent());
        KelvGLTexture2D *texture = data->getTexture();
        QVERIFY(texture);
        QCOMPARE(texture->getWidth(), width);
        QCOMPARE(texture->getHeight(), height);
        // The vendor decides the storage, and through it how the texels must be read back: two
        // bytes a channel for GL_RGBA16, one byte for GL_BGRA.
        QCOMPARE(texture->getFormat(), eightBit ? unsigned(GL_BGRA) : unsigned(GL_RGBA16));
        const size_t values = size_t(width) * size_t(height) * 4;
        if (!eightBit) {
            const std::vector<uint16_t> texels = readSixteen(texture);
            QVERIFY(std::memcmp(texels.data(), data->getData(), values * sizeof(uint16_t)) == 0);
            return;
        }
        std::vector<uchar> bytes(values);
        texture->write(reinterpret_cast<unsigned *>(bytes.data()));
        for (size_t i = 0; i < values; ++i) {
            // Scales 0..65535 to 0..255, a division by 257. The value 31337 becomes about 121.93,
            // so both 121 and 122 pass, whichever way the driver rounds.
            const double expected = data->getData()[i] * 255.0 / 65535.0;
            QVERIFY2(std::abs(bytes[i] - expected) <= 1.0, qPrintable(QStringLiteral("value %1").arg(i)));
        }
    }

    void blurLevelSizes_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("levelWidth");
        QTest::addColumn<int>("levelHeight");
        QTest::addColumn<bool>("eightBit");
        // The scale is the wanted longer side over the picture's longer side: here 2048 / 6000,
        // and for Intel below 1024 / 3000. Level sides are cut to whole texels, and because the
        // scale is a rounded float, 6000 x 0.3413333 ends just under 2048 and gives 2047, while
        // 4000 gives 1365.
        QTest::newRow("NVIDIA") << QStringLiteral("NVIDIA") << 6000 << 4000 << 0.3413333f << 2047 << 1365 << false;
        QTest::newRow("Intel") << QStringLiteral("Intel") << 3000 << 2000 << 0.3413333f << 1023 << 682 << true;
        // "Corporation" contains the letters "ati", so a search for ATI that ignores case would
        // match it. This row would then get ATI's 2047 x 1365 levels instead of 1023 x 682.
        QTest::newRow("Intel Corporation is not ATI")
            << QStringLiteral("Intel Corporation") << 3000 << 2000 << 0.3413333f << 1023 << 682 << true;
        QTest::newRow("ATI") << QStringLiteral("ATI Technologies Inc.") << 3000 << 2000 << 0.6826667f << 2047 << 1365
                             << false;
        // In portrait the height is the longer side and sets the scale: 2048 / 3000, leaving 1365
        // for the width.
        QTest::newRow("AMD, portrait") << QStringLiteral("AMD") << 2000 << 3000 << 0.6826667f << 1365 << 2047 << false;
        QTest::newRow("this GPU, small") << QString() << 1000 << 800 << 1.0f << 1000 << 800 << false;
        QTest::newRow("this GPU, square") << QString() << 1500 << 1500 << 0.6826667f << 1023 << 1023 << false;
    }

    // Four levels of one size, made on the first update and kept by the second.
    void blurLevelSizes()
    {
        QFETCH(QString, vendor);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, scale);
        QFETCH(int, levelWidth);
        QFETCH(int, levelHeight);
        QFETCH(bool, eightBit);
        QVERIFY(canvas());
        KelvGpuManager::getInstance()->setVendorOverride(vendor);
        // No pixels are needed to test sizes; a texture is made from the dimensions alone.
        KelvRawData data(nullptr, width, height, nullptr, nullptr);
        QVERIFY(data.createTexture());
        data.updateBlurTextures();
        QVERIFY(data.areBlurLevelsMade());
        QVERIFY(std::abs(data.getBlurScale() - scale) < 1e-6f);
        KelvGLTexture2D *levels[4];
        quint64 serials[4];
        for (int i = 0; i < 4; ++i) {
            levels[i] = data.getBlurTextures()[i];
            QVERIFY(levels[i]);
            QCOMPARE(levels[i]->getWidth(), levelWidth);
            QCOMPARE(levels[i]->getHeight(), levelHeight);
            QCOMPARE(levels[i]->getFormat(), eightBit ? unsigned(GL_BGRA) : unsigned(GL_RGBA16));
            // The serial is kept beside the pointer because a level that was deleted and made
            // again could land at the same address. Pointer and serial together show that the
            // second update reused the textures.
            serials[i] = levels[i]->getSerial();
        }
        data.updateBlurTextures();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(data.getBlurTextures()[i], levels[i]);
            QCOMPARE(data.getBlurTextures()[i]->getSerial(), serials[i]);
        }
        QVERIFY(KelvRawGaussianBlur::getInstance(KelvRawCanvas::existingInstance())->hasProgram());
        QVERIFY(m_messages->messages.isEmpty()); // the blur program compiled without a word
    }

    // Every update fills the levels from the source texture as it is then.
    void blurLevelsFollowTheSource()
    {
        QVERIFY(canvas());
        auto data = bufferPicture(64, 48, uniformTexel(10000, 30000, 50000));
        QVERIFY(data->createTexture());
        data->updateBlurTextures();
        KelvGLTexture2D *const *levels = data->getBlurTextures();
        for (int i = 0; i < 4; ++i) {
            const std::vector<uint16_t> texels = readSixteen(levels[i]);
            // The index assumes a level as wide as the picture, 64 texels, so it relies on a scale
            // of 1 for so small a picture. Row 24, column 32 gives value 6272.
            const size_t centre = (size_t(24) * 64 + 32) * 4;
            QVERIFY(std::abs(texels[centre] - 10000) <= 2);
            QVERIFY(std::abs(texels[centre + 1] - 30000) <= 2);
            QVERIFY(std::abs(texels[centre + 2] - 50000) <= 2);
        }
        KelvGLTexture2D *first = levels[0];
        const std::unique_ptr<uint[]> words(makePixels(64, 48, uniformTexel(60000, 20000, 5000)));
        // The picture takes this texture over and deletes the one it replaces. The words stay with
        // the test's unique_ptr.
        data->setTexture(new KelvGLTexture2D(64, 48, words.get(), GL_RGBA16, true));
        data->updateBlurTextures();
        QCOMPARE(data->getBlurTextures()[0], first);
        for (int i = 0; i < 4; ++i) {
            const std::vector<uint16_t> texels = readSixteen(data->getBlurTextures()[i]);
            // This time each texel is checked, not just the centre. Any trace of the first colour,
            // or a border darkened by reading outside the picture, would exceed the tolerance of
            // 2.
            for (size_t p = 0; p < texels.size(); p += 4) {
                QVERIFY(std::abs(texels[p] - 60000) <= 2);
                QVERIFY(std::abs(texels[p + 1] - 20000) <= 2);
                QVERIFY(std::abs(texels[p + 2] - 5000) <= 2);
            }
        }
    }

    // A bright square spreads from level to level as blurs of steps 1, 3, 9 and 27 texels
    // do: the binomial kernel adds a variance of one step squared along each axis. Each
    // level keeps the light it was given (the kernel's weights add up to 1).
    void blurWidensFromLevelToLevel()
    {
        QVERIFY(canvas());
        const int side = 256;
        auto data = bufferPicture(side, side, [](int x, int y, uint16_t bgra[4]) {
            // Lit texels run from 124 to 131 on both axes, so their centre is 127.5 and 124 dark
            // texels lie on each side. The last level's standard deviation is about 29 texels,
            // which leaves the light room to spread without reaching the border in any amount that
            // counts.
            const bool lit = x >= 124 && x < 132 && y >= 124 && y < 132;
            bgra[0] = bgra[1] = bgra[2] = lit ? 65535 : 0;
            bgra[3] = 65535;
        });
        QVERIFY(data->createTexture());
        data->updateBlurTextures();
        // The widths below are in picture texels, so they only hold if the levels are not scaled
        // down.
        QCOMPARE(data->getBlurScale(), 1.0f);
        const double light = 64.0 * 65535.0;
        const double centre = 127.5;
        // A row of n equal texels has the variance (n x n - 1) / 12, which is 5.25 for 8. Each
        // level adds its squared step to the one before: 6.25, 15.25, 96.25 and 825.25.
        double variance = (64.0 - 1.0) / 12.0; // of the 8 texels wide square
        double step = 1.0;
        for (int i = 0; i < 4; ++i) {
            variance += step * step;
            step *= 3.0;
            const std::vector<uint16_t> texels = readSixteen(data->getBlurTextures()[i]);
            double sum = 0;
            double moment = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    // Green alone is measured, and only along x; the three colours were given
                    // equal values.
                    const double v = texels[(size_t(y) * side + size_t(x)) * 4 + 1];
                    sum += v;
                    moment += v * (x - centre) * (x - centre);
                }
            }
            const double measured = moment / sum;
            // The sum is checked before the variance. For a level without light the quotient above
            // is not a number, but this check has already failed by then.
            QVERIFY2(std::abs(sum - light) < light * 0.02, qPrintable(QStringLiteral("level %1 sum %2").arg(i).arg(sum)));
            QVERIFY2(std::abs(measured - variance) < variance * 0.1,
                     qPrintable(QStringLiteral("level %1 variance %2, not %3").arg(i).arg(measured).arg(variance)));
        }
    }

    void replacedTexturesAreDeleted_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("createTexture") << QStringLiteral("createTexture");
        QTest::newRow("setTexture") << QStringLiteral("setTexture");
        QTest::newRow("releaseTexture") << QStringLiteral("releaseTexture");
        QTest::newRow("releaseBlurTextures") << QStringLiteral("releaseBlurTextures");
        QTest::newRow("delete") << QStringLiteral("delete");
    }

    void replacedTexturesAreDeleted()
    {
        QFETCH(QString, operation);
        KelvRawCanvas *raw = canvas();
        QVERIFY(raw);
        auto data = bufferPicture(16, 16, patternTexel);
        QVERIFY(data->createTexture());
        data->updateBlurTextures();
        // The numbers are noted now because the texture objects are gone once the operation has
        // run.
        const GLuint source = data->getTexture()->getHandle();
        const GLuint level = data->getBlurTextures()[2]->getHandle();
        QVERIFY(glIsTexture(source) && glIsTexture(level));

        const bool levels = operation == QLatin1String("releaseBlurTextures");
        if (operation == QLatin1String("createTexture")) {
            QVERIFY(data->createTexture());
            // The new number differs only if the new texture is made before the old one is
            // deleted; otherwise GL could hand out the same number again, and the last check of
            // this test would find a live texture under it.
            QVERIFY(data->getTexture()->getHandle() != source);
        } else if (operation == QLatin1String("setTexture")) {
            data->setTexture(new KelvGLTexture2D(8, 8, GL_RGBA16, true));
            QCOMPARE(data->getTexture()->getWidth(), 8);
        } else if (operation == QLatin1String("releaseTexture")) {
            data->releaseTexture();
            QVERIFY(!data->getTexture());
        } else if (levels) {
            data->releaseBlurTextures();
            for (int i = 0; i < 4; ++i)
                QVERIFY(!data->getBlurTextures()[i]);
            // The flag records that the levels were made once, not that they exist now. That is
            // why the update below leaves the pointers null.
            QVERIFY(data->areBlurLevelsMade());
            data->updateBlurTextures(); // released levels are not made again
            QVERIFY(!data->getBlurTextures()[0]);
        } else {
            // With another context current, deleting the picture must first switch to the raw
            // canvas; otherwise the delete would go to the wrong context's textures.
            KelvGLContext::getInstance()->makeCurrent(); // the picture switches back itself
            data.reset();
            QVERIFY(raw->isCurrent());
        }
        // glIsTexture asks the current context, so its answer below counts only while the raw
        // canvas is current.
        QVERIFY(raw->isCurrent());
        QCOMPARE(bool(glIsTexture(levels ? level : source)), false);
    }

    void noLevelsWithoutASourceTexture()
    {
        QVERIFY(canvas());
        auto data = bufferPicture(16, 16, patternTexel);
        data->updateBlurTextures();
        // Unlike after releaseBlurTextures, the flag stays false here: an update that found no
        // source has not used up its one chance to make the levels.
        QVERIFY(!data->areBlurLevelsMade());
        QVERIFY(!data->getBlurTextures()[0]);
    }

    // Once the canvas is gone a picture lets its textures go without touching another
    // context's textures of the same numbers, and makes no canvas.
    void pictureOutlivesTheCanvas()
    {
        QVERIFY(canvas());
        auto data = bufferPicture(16, 16, patternTexel);
        QVERIFY(data->createTexture());
        data->updateBlurTextures();
        const GLuint highest = data->getBlurTextures()[3]->getHandle();
        // The picture still holds texture objects whose context ends here; each call below has to
        // cope with that.
        delete KelvRawCanvas::existingInstance();
        QVERIFY(!KelvRawCanvas::existingInstance());

        // Textures of the process context, numbered as the raw ones were.
        QVERIFY(KelvGLContext::getInstance()->makeCurrent());
        std::vector<std::unique_ptr<KelvGLTexture2D>> others;
        // Adds textures until their numbers reach that of the last blur level, so a delete sent by
        // mistake with one of the old numbers would hit one of these. The blue value grows with
        // the index, which lets the final check tell them apart. The limit of 1000 stops the loop
        // if the numbers never get there.
        while (others.empty() || others.back()->getHandle() < highest) {
            QImage image(4, 4, QImage::Format_ARGB32);
            image.fill(QColor(10, 20, 30 + int(others.size())));
            others.push_back(std::make_unique<KelvGLTexture2D>(image, GL_BGRA, false));
            QVERIFY(others.size() < 1000);
        }

        // No raw canvas is left to make current, so these calls run while the process context is
        // current, the case where a stray GL call would do damage.
        data->updateBlurTextures();
        data->releaseBlurTextures();
        data->releaseTexture();
        QVERIFY(!data->createTexture());
        data.reset();
        // A picture made after the canvas has gone behaves like one that outlived it: no texture,
        // and no new canvas.
        auto second = bufferPicture(16, 16, patternTexel);
        QVERIFY(second->createTexture() == false);
        second.reset();
        QVERIFY(!KelvRawCanvas::existingInstance());

        // Made current again so that the checks do not depend on which context the calls above
        // left behind.
        QVERIFY(KelvGLContext::getInstance()->makeCurrent());
        for (size_t i = 0; i < others.size(); ++i) {
            QVERIFY(glIsTexture(others[i]->getHandle()));
            QCOMPARE(others[i]->toQImage().pixel(1, 1), QColor(10, 20, 30 + int(i)).rgb());
        }
    }
};

QTEST_MAIN(TestKelvRawData)
#include "tst_kelvrawdata.moc"
