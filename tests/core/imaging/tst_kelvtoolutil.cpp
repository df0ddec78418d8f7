/*
 * Runs the KelvToolUtil operations on GPU textures, reads the targets back as images and compares
 * them with exact pixels, hand-computed levels or a reference resize done on the CPU. The helpers
 * build small textures and hold that reference. Before each test, init() sets a known blend
 * function and empties the collected messages and GL errors; after it, cleanup() requires that no
 * framebuffer, resize program, GL error or message is left over. Messages and log text go to
 * m_messages and a test directory, so a test that provokes a failure can inspect them, and must
 * clear the messages before it ends.
 */
#include "KelvEnDecodeTool.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"
#include "KelvResizePrograms.h"
#include "KelvTestDir.h"
#include "KelvToolUtil.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Texture = std::unique_ptr<KelvGLTexture2D>;

Texture textureOf(const QImage &image, bool linear = false)
{
    // Eight bits per channel match the image, so a copy can be read back and compared for
    // equality. The caller owns the texture.
    return std::make_unique<KelvGLTexture2D>(image, GL_RGBA8, linear);
}

Texture filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // ARGB32 takes the value as it is, alpha included: 0 gives transparent black, while a colour
    // from qRgb() is opaque.
    image.fill(colour);
    return textureOf(image);
}

// One row of grey levels, opaque.
QImage greyRow(const QList<int> &levels)
{
    // QImage leaves new pixels uninitialised; the loop writes each one of the single row.
    QImage image(int(levels.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < levels.size(); ++x)
        image.setPixel(x, 0, qRgb(levels[x], levels[x], levels[x]));
    return image;
}

// One pass of a program over the whole target.
void fillThrough(KelvGLTexture2D *target, QOpenGLShaderProgram *program)
{
    KelvGLFramebufferObject fbo(target->getWidth(), target->getHeight());
    fbo.begin(target->getHandle());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit equals one texel, so the rectangle drawn below covers the target exactly.
    glOrtho(0, target->getWidth(), 0, target->getHeight(), -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // With blending off, the target receives the program's output itself and not a mix with its
    // old content.
    glDisable(GL_BLEND);
    program->bind();
    // A uniform can be set only while its program is bound. The name must match the one declared
    // in the shader source that shaderLoading() writes.
    program->setUniformValue("colour", 0.0f, 1.0f, 0.0f, 1.0f);
    glRecti(0, 0, target->getWidth(), target->getHeight());
    program->release();
    fbo.end();
}

// The resize program's kernels and its single pass over every tap, in double precision:
// what a rectangle resize must give within one level.
double referenceKernel(int filter, double x)
{
    // The kernels are symmetric, so the polynomial pieces need only the distance from the centre.
    const double a = std::abs(x);
    // Two cubic pieces meet at distance 1 and end at 2. With b = 0, c = 0.5 the weight is 1 at
    // distance 0 and 0 at 1, so texels are kept. With b = c = 1/3 it is 8/9 at 0 and 1/18 at 1,
    // which blurs slightly even at the same size.
    auto cubic = [a](double b, double c) {
        if (a < 1)
            return ((12 - 9 * b - 6 * c) * a * a * a + (-18 + 12 * b + 6 * c) * a * a + (6 - 2 * b)) / 6;
        if (a < 2)
            return ((-b - 6 * c) * a * a * a + (6 * b + 30 * c) * a * a + (-12 * b - 48 * c) * a + (8 * b + 24 * c)) / 6;
        return 0.0;
    };
    // Near zero the quotient would become 0 / 0; its limit there is 1.
    auto sinc = [](double v) { return std::abs(v) < 1e-5 ? 1.0 : std::sin(M_PI * v) / (M_PI * v); };
    switch (filter) {
    case KelvToolUtil::Bilinear:
        return std::max(0.0, 1 - a);
    case KelvToolUtil::Bicubic:
        return cubic(1.0 / 3, 1.0 / 3);
    case KelvToolUtil::CatmullRom:
        return cubic(0, 0.5);
    case KelvToolUtil::Lanczos3:
        return a < 3 ? sinc(x) * sinc(x / 3) : 0;
    // Lanczos4 is handled here, with a kernel that ends at distance 4.
    default:
        return a < 4 ? sinc(x) * sinc(x / 4) : 0;
    }
}

// The reference's colour at target texel (x, y) of a target of targetSize whose
// targetRect shows sourceRect of source.
QRgb referenceResize(const QImage &source, QSize targetSize, const QRectF &targetRect, const QRectF &sourceRect,
                     int filter, int x, int y)
{
    // How far the kernel reaches at scale 1, in texels. Both cubic filters take the final 2. It
    // must agree with where referenceKernel() falls to zero.
    const double radius = filter == KelvToolUtil::Bilinear   ? 1
                          : filter == KelvToolUtil::Lanczos3 ? 3
                          : filter == KelvToolUtil::Lanczos4 ? 4
                                                             : 2;
    const double w = source.width(), h = source.height();
    // Maps the centre of the target texel into the source, then subtracts 0.5 so that whole
    // numbers stand for source texel centres. Going from 8 to 4 texels, x = 1 gives 1.5 / 4 * 8 -
    // 0.5 = 2.5, halfway between texels 2 and 3.
    const double cx = sourceRect.x() + (x + 0.5 - targetRect.x()) / targetRect.width() * sourceRect.width() - 0.5;
    const double cy = sourceRect.y() + (y + 0.5 - targetRect.y()) / targetRect.height() * sourceRect.height() - 0.5;
    // Shrinking widens the kernel by the ratio of the whole sizes, not of the rectangles: 64 to 40
    // gives 1.6 even where a part is shown. Enlarging stays at 1, and the cap keeps the reach at 8
    // texels or fewer. From 101 to 20 the ratio is 5.05, which a radius of 2 limits to 4.
    const double sx = std::min(std::max(1.0, w / targetSize.width()), 8 / radius);
    const double sy = std::min(std::max(1.0, h / targetSize.height()), 8 / radius);
    double sum[4] = {0, 0, 0, 0}, weights = 0;
    // Visits the whole-numbered texels within reach. With a centre at 2.5, radius 1 and scale 2,
    // these are texels 1 to 4, weighted 0.25, 0.75, 0.75 and 0.25 along one axis.
    for (double ty = std::ceil(cy - radius * sy); ty <= std::floor(cy + radius * sy); ++ty) {
        for (double tx = std::ceil(cx - radius * sx); tx <= std::floor(cx + radius * sx); ++tx) {
            const double weight = referenceKernel(filter, (tx - cx) / sx) * referenceKernel(filter, (ty - cy) / sy);
            // Taps beyond the source repeat its edge texel. The limit is the whole source, so near
            // the border of sourceRect the taps may also read texels outside that rectangle.
            const QRgb texel = source.pixel(int(std::clamp(tx, 0.0, w - 1)), int(std::clamp(ty, 0.0, h - 1)));
            const int channels[4] = {qRed(texel), qGreen(texel), qBlue(texel), qAlpha(texel)};
            for (int c = 0; c < 4; ++c)
                sum[c] += weight * channels[c];
            weights += weight;
        }
    }
    // Dividing by the summed weights keeps flat areas at their level. The Lanczos and Catmull-Rom
    // kernels have negative parts that can push a sum below 0 or above 255, hence the clamp before
    // rounding.
    int out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = int(std::lround(std::clamp(weights != 0 ? sum[c] / weights : 0.0, 0.0, 255.0)));
    return qRgba(out[0], out[1], out[2], out[3]);
}

int channelDifference(QRgb a, QRgb b)
{
    // Takes the worst of the four channels, so a limit on the result holds for each of them, alpha
    // included.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

QByteArray encipher(const QByteArray &source)
{
    // Puts shader source into the enciphered form that initShaderProgram() reads from disk. The
    // key and the cipher text both come back through reference arguments.
    QString key;
    KelvEnDecodeTool::KelvGetKV(key);
    QString cipher;
    KelvEnDecodeTool::DES_Encrypt(source, key, cipher);
    return cipher.toLatin1();
}

} // namespace

// Texture-to-texture copies, blends, resizes and transforms, read back from the GPU.
class TestKelvToolUtil : public QObject
{
    Q_OBJECT

private:
    // Holds the log file and the shader files written by the tests. It must outlive the log's use
    // of its file.
    std::unique_ptr<KelvTestDir> m_dir;
    // Filled by the handler set in initTestCase(). A test that expects messages clears them
    // itself, as cleanup() fails on leftovers.
    QList<KelvMessageSink::Message> m_messages;

    void useBlending(GLenum source, GLenum destination) { glBlendFunc(source, destination); }
    QByteArray logText() { return m_dir->read("log.txt"); }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        m_dir = std::make_unique<KelvTestDir>();
        KelvLog::Instance()->SetLogFileName(qPrintable(m_dir->filePath("log.txt")));
        // Answering Ok at once means that no test waits for a user. The handler captures this
        // object, so cleanupTestCase() takes it out again.
        KelvMessageSink::getInstance()->setMessageHandler([this](const KelvMessageSink::Message &m) {
            m_messages << m;
            return QMessageBox::Ok;
        });
    }
    void cleanupTestCase()
    {
        KelvMessageSink::getInstance()->setMessageHandler({});
        // Asks the log to close its file before the directory is released, since Windows refuses
        // to delete a file that is still open.
        KelvLog::Instance()->LogEx(KelvLog::ToFile | KelvLog::CloseAfter, 0, "");
        m_dir.reset();
    }
    void init()
    {
        // The canvas keeps this blend function; the operations leave it current.
        useBlending(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        m_messages.clear();
        // GL errors stay pending until they are read, so an error from earlier work would
        // otherwise be blamed on the coming test.
        KelvGLTest::clearErrors();
    }
    void cleanup()
    {
        // Runs after each test and each data row, so an operation that leaves something behind
        // fails in the row that caused it.
        QVERIFY(!KelvToolUtil::hasFbo());
        QVERIFY(!KelvToolUtil::hasResizeProgram());
        QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));
        QVERIFY(m_messages.isEmpty());
    }

    void emptyTexturesAreLeftAlone()
    {
        Texture empty = filled(1, 1, 0);
        // Reloading with width 0 makes the texture empty. The calls below must then return without
        // drawing and, as cleanup() checks, without a GL error.
        empty->load(0, 5, nullptr, false);
        Texture target = filled(4, 4, qRgb(1, 2, 3));
        const QImage before = target->toQImage();
        const QRectF all(0, 0, 4, 4);
        KelvToolUtil::copyTextureToTexture(target.get(), empty.get(), all, all);
        KelvToolUtil::blendTextureToTexture(target.get(), empty.get(), all, all, 1);
        KelvToolUtil::resizeTextureToTexture(target.get(), empty.get(), all, all, 1);
        KelvToolUtil::copyTextureToTexture(target.get(), empty.get(), QPolygonF(all), QPolygonF(all), 0);
        // The roles are swapped here: the target is the empty one, and the source is given by its
        // GL name.
        KelvToolUtil::copyTextureToTexture(empty.get(), target->getHandle(), all, QRectF(0, 0, 1, 1));
        QCOMPARE(target->toQImage(), before);
    }

    void copyOfARectangle()
    {
        const QImage source = KelvGLTest::patternImage(16, 12);
        Texture from = textureOf(source, true);
        Texture target = filled(20, 10, qRgba(9, 9, 9, 9));
        // The rectangles have equal size, so each sample must fall on a texel centre. The source
        // filters linearly, and a small shift would already mix neighbours and fail the exact
        // comparison.
        KelvToolUtil::copyTextureToTexture(target.get(), from.get(), QRectF(6, 1, 5, 4), QRectF(2, 3, 5, 4));

        const QImage result = target->toQImage();
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool inside = x >= 6 && x < 11 && y >= 1 && y < 5;
                // Target column 6 shows source column 2 and target row 1 shows source row 3, hence
                // x - 4 and y + 2.
                QCOMPARE(result.pixel(x, y), inside ? source.pixel(x - 4, y + 2) : qRgba(9, 9, 9, 9));
            }
        }
    }

    void copyByNameTakesNormalisedCoordinates()
    {
        const QImage source = KelvGLTest::patternImage(8, 8);
        Texture from = textureOf(source);
        Texture target = filled(4, 4, 0);
        // A GL name carries no size, so the source rectangle is given in fractions: 0.5 of 8
        // texels starts at texel 4 and takes the last quarter of the picture.
        KelvToolUtil::copyTextureToTexture(target.get(), from->getHandle(), QRectF(0, 0, 4, 4),
                                           QRectF(0.5, 0.5, 0.5, 0.5));
        QCOMPARE(target->toQImage(), source.copy(4, 4, 4, 4));
    }

    void blendWithOpacity()
    {
        Texture from = filled(4, 4, qRgba(200, 100, 0, 255));
        Texture target = filled(6, 6, qRgba(0, 100, 200, 255));
        KelvToolUtil::blendTextureToTexture(target.get(), from.get(), QRectF(1, 1, 4, 4),
                                            QRectF(0, 0, 4, 4), 0.5f);
        const QImage result = target->toQImage();
        // Red is 200 x 0.5 + 0 x 0.5 = 100, and blue comes to 100 from the other side. This relies
        // on the blend function set in init().
        const QRgb mixed = result.pixel(2, 2);
        QVERIFY(qAbs(qRed(mixed) - 100) <= 1);
        QVERIFY(qAbs(qGreen(mixed) - 100) <= 1);
        QVERIFY(qAbs(qBlue(mixed) - 100) <= 1);
        QVERIFY(qAbs(qAlpha(mixed) - 191) <= 1); // alpha blends too: 0.5 x 0.5 + 1 x 0.5
        QCOMPARE(result.pixel(0, 0), qRgba(0, 100, 200, 255));
        QCOMPARE(result.pixel(5, 5), qRgba(0, 100, 200, 255));
    }

    void resizeNearest()
    {
        const QImage source = KelvGLTest::patternImage(3, 2);
        Texture from = textureOf(source, true); // the program snaps whatever the texture's filter
        Texture up = filled(6, 4, 0);
        KelvToolUtil::resizeTextureToTexture(up.get(), from.get(), QRectF(0, 0, 6, 4), QRectF(0, 0, 3, 2),
                                             KelvToolUtil::Nearest);
        // Enlarging to exactly double repeats each texel in a 2 x 2 block, which is also what
        // QImage's default fast scaling gives.
        QCOMPARE(up->toQImage(), source.scaled(6, 4));

        // On the way back each sample falls on the border between two texels. Both are copies of
        // the same source texel, so either choice returns the original.
        Texture down = filled(3, 2, 0);
        KelvToolUtil::resizeTextureToTexture(down.get(), up.get(), QRectF(0, 0, 3, 2), QRectF(0, 0, 6, 4),
                                             KelvToolUtil::Nearest);
        QCOMPARE(down->toQImage(), source);
    }

    void resizeBilinear()
    {
        Texture from = textureOf(greyRow({0, 255}));
        Texture target = filled(4, 1, 0);
        KelvToolUtil::resizeTextureToTexture(target.get(), from.get(), QRectF(0, 0, 4, 1), QRectF(0, 0, 2, 1),
                                             KelvToolUtil::Bilinear);
        const QImage result = target->toQImage();
        // The four centres map to -0.25, 0.25, 0.75 and 1.25 in the source. The outer two lie
        // beyond the texel centres and take the edge levels; the inner two give 63.75 and 191.25.
        const int expected[4] = {0, 64, 191, 255}; // edge texels repeat
        for (int x = 0; x < 4; ++x)
            QVERIFY2(qAbs(qRed(result.pixel(x, 0)) - expected[x]) <= 2, qPrintable(QString::number(x)));
    }

    void downscaleWidensTheKernel()
    {
        // A one-texel checker averages to grey; nearest sampling would keep black or white.
        QImage checker(8, 8, QImage::Format_ARGB32);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
        Texture from = textureOf(checker);
        Texture target = filled(4, 4, 0);
        KelvToolUtil::resizeTextureToTexture(target.get(), from.get(), QRectF(0, 0, 4, 4), QRectF(0, 0, 8, 8),
                                             KelvToolUtil::Bilinear);
        const QImage result = target->toQImage();
        // Only the middle is checked. At a corner the repeated edge texels upset the balance: by
        // the reference's sums the corner (0, 0) comes to about 120 instead of 128.
        for (int y = 1; y < 3; ++y) {
            for (int x = 1; x < 3; ++x)
                QVERIFY(qAbs(qGreen(result.pixel(x, y)) - 128) <= 2);
        }
    }

    void everyFilterKeepsAFlatColour_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QSize>("size");
        // Relies on the filters being consecutive values from Nearest to Lanczos4.
        for (int filter = KelvToolUtil::Nearest; filter <= KelvToolUtil::Lanczos4; ++filter) {
            QTest::addRow("filter %d up", filter) << filter << QSize(23, 17);
            QTest::addRow("filter %d down", filter) << filter << QSize(5, 3);
        }
    }
    void everyFilterKeepsAFlatColour()
    {
        QFETCH(int, filter);
        QFETCH(QSize, size);
        Texture from = filled(10, 7, qRgba(30, 140, 220, 255));
        Texture target = filled(size.width(), size.height(), 0);
        // On a flat picture the result shows the sum of the weights: if they did not add up to 1
        // after scaling, the colour would come out lighter or darker.
        KelvToolUtil::resizeTextureToTexture(target.get(), from.get(), QRectF(QPointF(0, 0), size),
                                             QRectF(0, 0, 10, 7), filter);
        QImage expected(size, QImage::Format_ARGB32);
        expected.fill(qRgba(30, 140, 220, 255));
        QVERIFY(KelvGLTest::maxDifference(target->toQImage(), expected) <= 1);
    }

    void interpolatingFiltersKeepTexelsAtTheSameSize_data()
    {
        QTest::addColumn<int>("filter");
        // Bicubic is missing on purpose: its weight at distance 0 is 8/9, not 1, so it changes
        // texels even at the same size. The filters listed weigh 1 at distance 0 and 0 at other
        // whole distances.
        QTest::newRow("bilinear") << int(KelvToolUtil::Bilinear);
        QTest::newRow("catmull-rom") << int(KelvToolUtil::CatmullRom);
        QTest::newRow("lanczos3") << int(KelvToolUtil::Lanczos3);
        QTest::newRow("lanczos4") << int(KelvToolUtil::Lanczos4);
    }
    void interpolatingFiltersKeepTexelsAtTheSameSize()
    {
        QFETCH(int, filter);
        const QImage source = KelvGLTest::patternImage(9, 7);
        Texture from = textureOf(source, true);
        Texture target = filled(9, 7, 0);
        KelvToolUtil::resizeTextureToTexture(target.get(), from.get(), QRectF(0, 0, 9, 7), QRectF(0, 0, 9, 7),
                                             filter);
        QVERIFY(KelvGLTest::maxDifference(target->toQImage(), source) <= 1);
    }

    // A rectangle resize (in two passes, across and then down) gives every filter's sums
    // over all taps at once within a level: shrinking, shrinking beyond the kernel's
    // reach, enlarging, and part of a source into part of a target (the rest untouched).
    void resizeMatchesTheSinglePassSums_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<QSize>("targetSize");
        QTest::addColumn<QRectF>("targetRect");
        QTest::addColumn<QRectF>("sourceRect");
        // Starts at Bilinear because the reference has no kernel for Nearest.
        for (int filter = KelvToolUtil::Bilinear; filter <= KelvToolUtil::Lanczos4; ++filter) {
            QTest::addRow("filter %d, half", filter)
                << filter << QSize(61, 47) << QSize(30, 23) << QRectF(0, 0, 30, 23) << QRectF(0, 0, 61, 47);
            // About five source texels per target texel is more than the reference's cap for a
            // radius of 2, 3 or 4 (4, 2.67 and 2). Bilinear, capped at 8, still widens in full.
            QTest::addRow("filter %d, a fifth", filter)
                << filter << QSize(101, 53) << QSize(20, 11) << QRectF(0, 0, 20, 11) << QRectF(0, 0, 101, 53);
            QTest::addRow("filter %d, up", filter)
                << filter << QSize(23, 17) << QSize(50, 41) << QRectF(0, 0, 50, 41) << QRectF(0, 0, 23, 17);
            // The fractional edges test which target texels count as covered, and a source ratio
            // that differs from the ratio of the whole sizes.
            QTest::addRow("filter %d, parts", filter) << filter << QSize(64, 48) << QSize(40, 30)
                                                      << QRectF(3.25, 2, 30, 21.25) << QRectF(5, 4.5, 50, 37);
        }
    }
    void resizeMatchesTheSinglePassSums()
    {
        QFETCH(int, filter);
        QFETCH(QSize, sourceSize);
        QFETCH(QSize, targetSize);
        QFETCH(QRectF, targetRect);
        QFETCH(QRectF, sourceRect);
        // Source times one plus target times zero stores the computed sums, alpha included,
        // without mixing in the old target.
        useBlending(GL_ONE, GL_ZERO);
        const QImage source = KelvGLTest::patternImage(sourceSize.width(), sourceSize.height());
        Texture from = textureOf(source, true);
        const QRgb untouched = qRgba(1, 2, 3, 4);
        Texture target = filled(targetSize.width(), targetSize.height(), untouched);
        KelvToolUtil::resizeTextureToTexture(target.get(), from.get(), targetRect, sourceRect, filter);
        const QImage result = target->toQImage();
        for (int y = 0; y < targetSize.height(); ++y) {
            for (int x = 0; x < targetSize.width(); ++x) {
                const QRgb pixel = result.pixel(x, y);
                // A texel belongs to the rectangle when its centre does. With a left edge at 3.25,
                // column 3 is drawn (centre 3.5); with the right edge at 33.25, column 33 is not
                // (centre 33.5).
                if (!targetRect.contains(QPointF(x + 0.5, y + 0.5))) {
                    QCOMPARE(pixel, untouched);
                    continue;
                }
                const QRgb expected = referenceResize(source, targetSize, targetRect, sourceRect, filter, x, y);
                QVERIFY2(channelDifference(pixel, expected) <= 1, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }

    // A large target goes in bands of rows: no row at their seams differs from the sums.
    void largeResizesHaveNoSeams()
    {
        useBlending(GL_ONE, GL_ZERO);
        const QSize sourceSize(3600, 2600), targetSize(2400, 1300);
        const QRectF all(QPointF(0, 0), targetSize), whole(QPointF(0, 0), sourceSize);
        const QImage source = KelvGLTest::patternImage(sourceSize.width(), sourceSize.height());
        Texture from = textureOf(source, true);
        Texture target = filled(targetSize.width(), targetSize.height(), 0);
        KelvToolUtil::resizeTextureToTexture(target.get(), from.get(), all, whole, KelvToolUtil::Bicubic);
        const QImage result = target->toQImage();
        for (int y = 0; y < targetSize.height(); ++y) {
            // The reference is slow, so each row is checked at 24 or 25 places. Every row is still
            // visited, wherever a seam may lie, and the shifting start moves the checked columns
            // from row to row.
            for (int x = y % 97; x < targetSize.width(); x += 97) {
                const QRgb expected = referenceResize(source, targetSize, all, whole, KelvToolUtil::Bicubic, x, y);
                QVERIFY2(channelDifference(result.pixel(x, y), expected) <= 1,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
    }

    // Each kind of resize program is built once and kept for the next operations.
    void resizeProgramsAreKept()
    {
        Texture from = filled(8, 8, qRgb(10, 20, 30));
        Texture target = filled(4, 4, 0);
        KelvToolUtil::resizeTextureToTexture(target.get(), from.get(), QRectF(0, 0, 4, 4), QRectF(0, 0, 8, 8),
                                             KelvToolUtil::Bicubic);
        KelvResizePrograms *programs = KelvResizePrograms::getInstance();
        // A QPointer turns null when its object is deleted, so it reveals both a rebuilt program
        // and the release by clear().
        QPointer<QOpenGLShaderProgram> across = programs->forPass(KelvToolUtil::Bicubic, false, 1);
        QVERIFY(across);
        KelvToolUtil::resizeTextureToTexture(target.get(), from.get(), QRectF(0, 0, 4, 4), QRectF(0, 0, 8, 8),
                                             KelvToolUtil::Bicubic);
        QCOMPARE(programs->forPass(KelvToolUtil::Bicubic, false, 1), across.data());
        // The filter is part of what tells programs apart, so another filter must not get this
        // one.
        QVERIFY(programs->forPass(KelvToolUtil::Lanczos3, false, 1) != across.data());
        programs->clear();
        QVERIFY(!across);
    }

    void polygonCopyRotates()
    {
        // Target (u, v) samples source (v, 3 - u): a quarter turn of a 4 x 3 picture.
        const QImage source = KelvGLTest::patternImage(4, 3);
        Texture from = textureOf(source);
        Texture target = filled(3, 4, 0);
        // Corners pair up by index: target (3, 0) takes source (0, 0), and target (3, 4) takes
        // source (4, 0).
        const QPolygonF targetCorners({{0, 0}, {3, 0}, {3, 4}, {0, 4}});
        const QPolygonF sourceCorners({{0, 3}, {0, 0}, {4, 0}, {4, 3}});
        KelvToolUtil::copyTextureToTexture(target.get(), from.get(), targetCorners, sourceCorners,
                                           KelvToolUtil::Nearest);
        const QImage result = target->toQImage();
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 3; ++x)
                QCOMPARE(result.pixel(x, y), source.pixel(y, 2 - x));
        }
    }

    void polygonEdgesFadeWhereTheRectangleResizeRepeats()
    {
        // Half a texel beyond the source's left edge: the polygon copy sees transparency
        // there, the rectangle resize the repeated edge texel.
        useBlending(GL_ONE, GL_ZERO);
        Texture from = filled(4, 4, qRgba(200, 50, 10, 255));
        Texture viaPolygon = filled(4, 4, 0);
        const QRectF shifted(-0.5, 0, 4, 4);
        KelvToolUtil::copyTextureToTexture(viaPolygon.get(), from.get(), QPolygonF(QRectF(0, 0, 4, 4)),
                                           QPolygonF(shifted), KelvToolUtil::Bilinear);
        // The centre of column 0 maps to source position 0, the very edge, so half of the sample
        // is the texel and half lies outside: 255 / 2 gives about 128.
        const QRgb edge = viaPolygon->toQImage().pixel(0, 2);
        QVERIFY(qAbs(qAlpha(edge) - 128) <= 2);
        QCOMPARE(qRed(edge), 200); // colours are weighted by alpha: no dark fringe
        // Further in, the sample lies between two equal texels, so the colour must come out
        // unchanged.
        QCOMPARE(viaPolygon->toQImage().pixel(2, 2), qRgba(200, 50, 10, 255));

        Texture viaResize = filled(4, 4, 0);
        KelvToolUtil::resizeTextureToTexture(viaResize.get(), from.get(), QRectF(0, 0, 4, 4), shifted,
                                             KelvToolUtil::Bilinear);
        // The same shifted rectangle, but the edge texel stands in for what lies outside, so the
        // colour and alpha stay whole.
        QCOMPARE(viaResize->toQImage().pixel(0, 2), qRgba(200, 50, 10, 255));
    }

    void tessellationClearsTheRest()
    {
        const QImage source = KelvGLTest::patternImage(8, 8);
        Texture from = textureOf(source);
        Texture target = filled(8, 8, qRgba(255, 0, 0, 255));
        // The points cover the left half of the target in strip order, with the left edge first.
        // The coordinates are fractions of the source, so 0.5 stands for column 4 of 8.
        const QList<QPointF> vertices{{0, 0}, {0, 8}, {4, 0}, {4, 8}};
        const QList<QPointF> coordinates{{0, 0}, {0, 1}, {0.5, 0}, {0.5, 1}};
        KelvToolUtil::tesselateTextureToTexture(target.get(), from.get(), QPolygonF(), QPolygonF(),
                                                vertices, coordinates, KelvToolUtil::Nearest);
        const QImage result = target->toQImage();
        for (int y = 0; y < 8; ++y) {
            // The right half started out red. Reading it back as transparent shows that the target
            // is cleared and not merely drawn over.
            for (int x = 0; x < 8; ++x)
                QCOMPARE(result.pixel(x, y), x < 4 ? source.pixel(x, y) : qRgba(0, 0, 0, 0));
        }
    }

    // Texel for texel, 16-bit copies are exact, also on wide textures where the
    // coordinates are least precise; a whole-texel offset keeps them exact too.
    void sixteenBitCopiesAreExact_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("narrow") << 37 << QPointF();
        QTest::newRow("wide") << 3001 << QPointF();
        QTest::newRow("wide, moved by whole texels") << 3001 << QPointF(-5, 2);
    }
    void sixteenBitCopiesAreExact()
    {
        QFETCH(int, width);
        QFETCH(QPointF, offset);
        const int height = 6;
        std::vector<quint16> words(size_t(width) * height * 4);
        // Spreads the words over the whole 16-bit range, for example 40503 at i = 1 and 5908 at i
        // = 5, so that a detour through eight bits would lose low bits and show up.
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = quint16((i * 40503u + i / 5) & 0xffff);
        // The constructor takes an unsigned pointer, but the data are 16-bit words, four to a
        // texel, as GL_RGBA16 stores them.
        KelvGLTexture2D source(width, height, reinterpret_cast<unsigned *>(words.data()), GL_RGBA16, true);
        KelvGLTexture2D target(width, height, GL_RGBA16, true);
        const QRectF all(0, 0, width, height);
        // Alpha varies from texel to texel and init() has set alpha blending, so exact words also
        // show that the copy replaces texels and does not blend them.
        KelvToolUtil::copyTextureToTexture(&target, &source, all, all);
        // The second copy lands on the first one. Where the moved rectangle does not reach, the
        // first copy must remain.
        KelvToolUtil::copyTextureToTexture(&target, &source, all.translated(offset), all);
        std::vector<quint16> back(words.size());
        target.write(reinterpret_cast<unsigned *>(back.data()));
        int changed = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // With an offset of (-5, 2), target texel (0, 2) shows source texel (5, 0). The
                // last five columns and the first two rows have no moved source and are compared
                // with their unmoved words.
                const int sx = x - int(offset.x()), sy = y - int(offset.y());
                const bool inside = sx >= 0 && sy >= 0 && sx < width && sy < height;
                for (int c = 0; c < 4; ++c) {
                    const quint16 expected = words[size_t((inside ? sy * width + sx : y * width + x) * 4 + c)];
                    // Counts the differing words, so a failure reports how much of the texture is
                    // wrong.
                    changed += back[size_t((y * width + x) * 4 + c)] != expected;
                }
            }
        }
        QCOMPARE(changed, 0);
    }

    // Texel-for-texel copies give what a plain draw gives, whatever the caller left
    // current: its program (for every copy it makes), scissor box and colour mask still
    // apply, and a source rectangle reaching past the source's edge repeats the edge.
    void copiesFollowTheCallersState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QRectF>("sourceRect");
        const QRectF inside(2, 3, 5, 4);
        QTest::newRow("plain") << "plain" << inside;
        QTest::newRow("program bound") << "program" << inside;
        QTest::newRow("scissor box") << "scissor" << inside;
        QTest::newRow("colour mask") << "mask" << inside;
        // Columns 13 to 17 and rows 10 to 13 are asked of a 16 x 12 source, so columns 16 and 17
        // and rows 12 and 13 must repeat column 15 and row 11.
        QTest::newRow("source past its edge") << "plain" << QRectF(13, 10, 5, 4);
    }
    void copiesFollowTheCallersState()
    {
        QFETCH(QString, state);
        QFETCH(QRectF, sourceRect);
        QImage source = KelvGLTest::patternImage(16, 12);
        for (int y = 0; y < source.height(); ++y) {
            // Gives the texels varying alpha, so a copy that blended instead of replacing would
            // differ from the source.
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, (source.pixel(x, y) & 0xffffff) | (uint((x * 29 + y * 17) & 255) << 24));
        }
        Texture from = textureOf(source, true);
        const QRgb background = qRgba(9, 19, 29, 39);
        Texture target = filled(20, 10, background);
        const QRect targetRect(6, 1, 5, 4);

        // Stays unlinked in the rows without a program, which is what the isLinked() checks below
        // go by.
        QOpenGLShaderProgram green;
        if (state == QLatin1String("program")) {
            QVERIFY(green.addShaderFromSourceCode(
                QOpenGLShader::Fragment, "#version 120\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n"));
            QVERIFY(green.link());
            QVERIFY(green.bind());
        }
        // Lies wholly inside the target rectangle, so its effect shows on all four sides. The same
        // numbers serve GL and the image, as row 0 of the texture is row 0 of the image.
        const QRect scissor(8, 2, 2, 2);
        if (state == QLatin1String("scissor")) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(scissor.x(), scissor.y(), scissor.width(), scissor.height());
        }
        if (state == QLatin1String("mask"))
            glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);
        KelvToolUtil::copyTextureToTexture(target.get(), from.get(), QRectF(targetRect), sourceRect);
        // The caller's program is still bound for its next copy.
        if (green.isLinked())
            KelvToolUtil::copyTextureToTexture(target.get(), from.get(), QRectF(targetRect), sourceRect);
        if (green.isLinked())
            green.release();
        // The state is put back before the comparisons, because a failing QCOMPARE returns at once
        // and would leave it to the next test.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

        const QImage result = target->toQImage();
        for (int y = 0; y < result.height(); ++y) {
            for (int x = 0; x < result.width(); ++x) {
                const QPoint at(x, y);
                // Finds the source texel behind a target texel and holds it at the last column and
                // row. In the row past the edge, x = 10 asks for 10 - 6 + 13 = 17 and gets 15.
                const QRgb copied = source.pixel(qMin(x - targetRect.x() + int(sourceRect.x()), source.width() - 1),
                                                 qMin(y - targetRect.y() + int(sourceRect.y()), source.height() - 1));
                // The background stays outside the target rectangle and, in the scissor row,
                // outside the box. With the mask, green alone keeps the old value, as it is the
                // channel not written.
                QRgb expected = background;
                if (targetRect.contains(at) && state == QLatin1String("program"))
                    expected = qRgba(0, 255, 0, 255);
                else if (targetRect.contains(at) && state == QLatin1String("mask"))
                    expected = (copied & 0xffff00ff) | (background & 0x0000ff00);
                else if (targetRect.contains(at) && (state != QLatin1String("scissor") || scissor.contains(at)))
                    expected = copied;
                QCOMPARE(result.pixel(x, y), expected);
            }
        }
    }

    void largeTargetsCopyThroughTheSource_data()
    {
        QTest::addColumn<int>("width");
        // 6001 x 6000 is 36,006,000 texels, just above the limit, while 6000 x 6000 meets it
        // exactly and is still drawn. The same checks must hold on both sides of it.
        QTest::newRow("6001 x 6000: the copy through the source") << 6001;
        QTest::newRow("6000 x 6000: exactly 36,000,000 texels, drawn") << 6000;
    }
    void largeTargetsCopyThroughTheSource()
    {
        QFETCH(int, width);
        const QRgb background = qRgba(0, 100, 200, 255);
        std::vector<unsigned> pixels(size_t(width) * 6000, background);
        KelvGLTexture2D target(width, 6000, pixels.data(), GL_RGBA8, false);
        pixels = {};
        // A texture of this size takes about 144 MB, so a failed allocation is reported here and
        // not as wrong pixels later.
        QVERIFY(!target.failed());
        Texture from = filled(100, 100, qRgba(200, 100, 0, 255));
        // Earlier tests may have written to the same log, so only what is added from here on is
        // searched.
        const QByteArray logBefore = logText();

        // A blend of equal-sized rectangles: blended either way (a large target is blended in a
        // texture of the rectangle's size and copied back), and transparent texels leave the
        // target as it was.
        KelvToolUtil::blendTextureToTexture(&target, from.get(), QRectF(5000, 20, 100, 100),
                                            QRectF(0, 0, 100, 100), 0.5f);
        Texture hole = filled(10, 10, qRgba(0, 0, 0, 0));
        KelvToolUtil::blendTextureToTexture(&target, hole.get(), QRectF(5200, 20, 10, 10),
                                            QRectF(0, 0, 10, 10), 1.0f);
        // The batch's logo keeps the layer's alpha with a colour mask.
        Texture half = filled(10, 10, qRgba(200, 100, 0, 128));
        // With alpha not written, the target must keep 255. Written, it would blend to about 191,
        // as 128 x 128 / 255 + 255 x 127 / 255. Red still blends to about 100.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        KelvToolUtil::blendTextureToTexture(&target, half.get(), QRectF(5300, 20, 10, 10),
                                            QRectF(0, 0, 10, 10), 1.0f);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        const QImage result = target.toQImage();
        const QRgb inside = result.pixel(5050, 70);
        QVERIFY(qAbs(qRed(inside) - 100) <= 1 && qAbs(qBlue(inside) - 100) <= 1);
        QCOMPARE(result.pixel(5205, 25), background);
        const QRgb masked = result.pixel(5305, 25);
        QCOMPARE(qAlpha(masked), 255);
        QVERIFY(qAbs(qRed(masked) - 100) <= 1 && qAbs(qBlue(masked) - 100) <= 1);
        // The blended rectangle covers columns 5000 to 5099 and rows 20 to 119. These four texels
        // lie just outside its left, right, top and bottom edges.
        QCOMPARE(result.pixel(4999, 70), background);
        QCOMPARE(result.pixel(5100, 70), background);
        QCOMPARE(result.pixel(5050, 19), background);
        QCOMPARE(result.pixel(5050, 120), background);

        // The copies raised no GL error, so the log names none.
        const QByteArray added = logText().mid(logBefore.size());
        QCOMPARE(added.count("GL Error"), 0);
    }

    void shaderLoading()
    {
        const QByteArray good = "#version 120\nuniform vec4 colour;\nvoid main() { gl_FragColor = colour; }\n";
        QVERIFY(m_dir->write("good.glsl_", encipher(good)));
        // The name nothing is undeclared, so compiling fails and the compiler's message mentions
        // it, which is looked for below.
        QVERIFY(m_dir->write("broken.glsl_", encipher("#version 120\nvoid main() { gl_FragColor = nothing; }\n")));
        QObject owner;
        QOpenGLShader *shader = nullptr;
        QOpenGLShaderProgram *program = nullptr;

        QVERIFY(KelvToolUtil::initShaderProgram(m_dir->filePath("good.glsl_"), shader, program, &owner));
        QVERIFY(shader && program);
        QVERIFY(program->isLinked());
        // The program belongs to the given owner and is deleted with it at the latest, so the test
        // does not delete it.
        QCOMPARE(program->parent(), &owner);
        QVERIFY(m_messages.isEmpty());

        // The program draws what its source says.
        Texture target = filled(2, 2, 0);
        // Goes beyond linking: the green result shows that the file was deciphered to the source
        // that was written.
        fillThrough(target.get(), program);
        QCOMPARE(target->toQImage().pixel(1, 1), qRgba(0, 255, 0, 255));

        // A program that does not compile is not handed out.
        QPointer<QOpenGLShaderProgram> previous = program;
        // Both pointers still hold the good program on entry. The failed call must delete that
        // program and set both to null, so that the caller is not left with an old or dangling
        // one.
        QVERIFY(!KelvToolUtil::initShaderProgram(m_dir->filePath("broken.glsl_"), shader, program, &owner));
        QVERIFY(!shader && !program && !previous);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QString("util shader"));
        QVERIFY(m_messages[0].text.contains("nothing"));
        // The error goes to the log as well as to the message, under the default title.
        QVERIFY(logText().contains("util shader: "));

        m_messages.clear();
        // A missing file fails in the same way, here without an owner and with the caller's own
        // title in place of the default.
        QVERIFY(!KelvToolUtil::initShaderProgram(m_dir->filePath("missing.glsl_"), shader, program,
                                                 nullptr, "own title"));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, QString("own title"));
        // These messages were expected; left in the list, they would make cleanup() fail.
        m_messages.clear();
    }
};

QTEST_MAIN(TestKelvToolUtil)
#include "tst_kelvtoolutil.moc"
