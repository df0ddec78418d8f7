/*
 * Checks flips, turns, clipping, resizing and free transforms of a layer by comparing its pixels
 * afterwards with a reference computed on the CPU. `patternLayer` builds the input, `Picture`
 * copies the pixels before and after, and `resample` works out what a pixel should be.
 * `worstDifference` then gives the largest deviation, which is zero for pure pixel moves and at
 * most two 8-bit steps where the GPU resamples. For free transforms a `Mapping` leads from result
 * pixels back to the source. `init` makes a new current document for each test, and `cleanup`
 * drops it and puts the process-wide settings back.
 */
#include "GLExtensionFunctions.h"
#include "KelvGLTestContext.h"
#include "KelvGLTexture2D.h"
#include "KelvGlobalSettings.h"
#include "KelvGpuManager.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvMemory.h"
#include "KelvMessageRecorder.h"
#include "KelvPictureHost.h"
#include "KelvRefusingHeap.h"
#include "KelvTestActions.h"
#include "KelvTestDocument.h"
#include "KelvToolUtil.h"

#include <QTest>
#include <QTransform>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// A pixel as four channels from 0 to 1, in host order: blue, green, red, alpha.
struct Texel {
    // A default texel is transparent black, which is what `sourceTexel` returns beyond the border
    // when alpha is sampled.
    double c[4] = {0, 0, 0, 0};
};

// A host picture seen as channels from 0 to 1, for 4- and 8-byte pixels alike.
class Picture
{
public:
    // The byte array takes a copy, so a picture read before an operation stays usable after the
    // layer has replaced its host.
    explicit Picture(const KelvPictureHost *host)
        : m_width(host->getWidth())
        , m_height(host->getHeight())
        , m_depth(host->getPixelWidth())
        , m_bytes(reinterpret_cast<const char *>(host->getData()), int(host->byteSize()))
    {
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Texel at(int x, int y) const
    {
        Texel t;
        // Counts channels, not bytes, over rows without padding. In a picture 30 wide, pixel (2,
        // 1) starts at channel (30 + 2) * 4 = 128, which is byte 128 with 4-byte pixels and byte
        // 256 with 8-byte ones.
        const qint64 index = (qint64(y) * m_width + x) * 4;
        for (int i = 0; i < 4; ++i) {
            if (m_depth == 8) {
                quint16 v;
                memcpy(&v, m_bytes.constData() + (index + i) * 2, 2);
                t.c[i] = v / 65535.0;
            } else {
                // Without the cast, a channel above 127 would come out negative wherever char is
                // signed.
                t.c[i] = quint8(m_bytes[int(index + i)]) / 255.0;
            }
        }
        return t;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    int m_width, m_height, m_depth;
    QByteArray m_bytes;
};

// Fills a layer with a pattern whose neighbouring pixels all differ; `alpha` < 0 makes
// the alpha vary too. 8-byte pixels use both bytes of every channel.
KelvLayer *patternLayer(int width, int height, unsigned depth = 4, int alpha = 255)
{
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), depth);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The odd factors make each colour channel change from one pixel to the next: (0, 0)
            // holds 0, 0, 13 and (1, 0) holds 37, 5, 104. A varying alpha stays between 64 and
            // 191, so no pixel is fully transparent and its colour survives being weighted by
            // alpha.
            const int v[4] = {(x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255, (x * 91 + y * 7 + 13) & 255,
                              alpha < 0 ? 64 + ((x * 3 + y * 5) & 127) : alpha};
            for (int i = 0; i < 4; ++i) {
                const qint64 index = (qint64(y) * width + x) * 4 + i;
                if (depth == 8) {
                    // 257 repeats the byte in both halves, and the XOR then changes the low four
                    // bits so that the halves differ. For 37 at (1, 0) that is 9509, then 9508. A
                    // path that drops to 8 bits on the way therefore cannot give back the same
                    // value. Alpha is left out of the XOR.
                    const quint16 wide = quint16(v[i] * 257 ^ (i == 3 ? 0 : (x + y) & 15));
                    memcpy(host->getData() + index * 2, &wide, 2);
                } else {
                    host->getData()[index] = uchar(v[i]);
                }
            }
        }
    }
    auto *layer = new KelvLayer(QStringLiteral("pattern"));
    layer->setKelvPictureHost(host);
    return layer;
}

KelvLayer *solidLayer(int width, int height, QRgb colour)
{
    auto *host = new KelvPictureHost(unsigned(width), unsigned(height), 4u);
    // QRgb keeps alpha in its highest byte, while the picture stores blue first, so the channels
    // are taken out one by one.
    const uchar bgra[4] = {uchar(qBlue(colour)), uchar(qGreen(colour)), uchar(qRed(colour)), uchar(qAlpha(colour))};
    for (qint64 i = 0; i < qint64(width) * height; ++i)
        memcpy(host->getData() + i * 4, bgra, 4);
    auto *layer = new KelvLayer(QStringLiteral("solid"));
    layer->setKelvPictureHost(host);
    return layer;
}

// The resize program on the CPU: samples `source` at `coord` (source texels) with the
// kernel `filter`, widened by `scale` for reductions, as the GPU does.
double support(int filter)
{
    // How far each kernel reaches from its centre, in source texels before widening. These values
    // have to agree with the cut-offs in `kernel`: a smaller one would drop weights that count.
    return filter == 1 ? 1.0 : filter == 4 ? 3.0 : filter == 5 ? 4.0 : 2.0;
}

// A piecewise cubic that is zero from a distance of 2 on, with b trading sharpness for smoothing.
// With b = 0 and c = 0.5 it is 1 at the centre and 0 at distance 1, so a sample exactly on a texel
// returns that texel. With both at 1/3 the centre weighs 8/9 and the neighbours share the rest.
double cubic(double x, double b, double c)
{
    x = std::abs(x);
    if (x < 1)
        return ((12 - 9 * b - 6 * c) * x * x * x + (-18 + 12 * b + 6 * c) * x * x + (6 - 2 * b)) / 6;
    if (x < 2)
        return ((-b - 6 * c) * x * x * x + (6 * b + 30 * c) * x * x + (-12 * b - 48 * c) * x + (8 * b + 24 * c)) / 6;
    return 0;
}

double sinc(double x)
{
    // The limit at zero is 1, where the quotient below would be 0 / 0.
    if (std::abs(x) < 1e-5)
        return 1;
    x *= M_PI;
    return std::sin(x) / x;
}

// Weight of a texel at distance x from the sample: 1 is a triangle, 2 and 3 are cubics, 4 and 5
// are windowed sincs with three and four lobes. Filter 5 takes the default branch, and `resample`
// handles values outside 1 to 5 before it gets here.
double kernel(int filter, double x)
{
    switch (filter) {
    case 1:
        return qMax(0.0, 1 - std::abs(x));
    case 2:
        return cubic(x, 1.0 / 3, 1.0 / 3);
    case 3:
        return cubic(x, 0, 0.5);
    case 4:
        return std::abs(x) < 3 ? sinc(x) * sinc(x / 3) : 0;
    default:
        return std::abs(x) < 4 ? sinc(x) * sinc(x / 4) : 0;
    }
}

// Beyond the border there are two rules. A transform samples alpha and gets transparent black, so
// the layer fades out at its edge. A plain resize repeats the border pixel, so column -1 reads
// column 0 and the edges stay opaque.
Texel sourceTexel(const Picture &source, int x, int y, bool sampleAlpha)
{
    if (x < 0 || y < 0 || x >= source.width() || y >= source.height()) {
        if (sampleAlpha)
            return Texel();
        x = qBound(0, x, source.width() - 1);
        y = qBound(0, y, source.height() - 1);
    }
    return source.at(x, y);
}

Texel resample(const Picture &source, QPointF coord, int filter, QSizeF target, bool sampleAlpha)
{
    // Values outside 1 to 5 take the texel that contains the point, without any weighting.
    if (filter <= 0 || filter > 5)
        return sourceTexel(source, int(std::floor(coord.x())), int(std::floor(coord.y())), sampleAlpha);
    const double radius = support(filter);
    // Caps the widened kernel at 8 texels on either side of the sample. With a radius of 3 the
    // scale stops at 8 / 3, however strong the reduction.
    const double most = 8 / radius;
    // Reducing 300 to 150 pixels widens the kernel by 2, so that each source pixel still
    // contributes. An enlargement gives a ratio below 1 and is held at 1, which keeps the kernel
    // at its own width.
    const double sx = qMin(qMax(1.0, source.width() / target.width()), most);
    const double sy = qMin(qMax(1.0, source.height() / target.height()), most);
    // Texel centres lie at half coordinates, so coordinate 0.5 means texel 0 exactly.
    const double cx = coord.x() - 0.5, cy = coord.y() - 0.5;
    double sum[4] = {0, 0, 0, 0}, weights = 0;
    // The rounding keeps just the texels within reach. For the first pixel of a reduction from 300
    // to 150 with filter 2, the coordinate 1.0 gives a centre of 0.5 and a reach of 4, so x runs
    // from -3 to 4.
    for (int y = int(std::ceil(cy - radius * sy)); y <= int(std::floor(cy + radius * sy)); ++y) {
        const double wy = kernel(filter, (y - cy) / sy);
        for (int x = int(std::ceil(cx - radius * sx)); x <= int(std::floor(cx + radius * sx)); ++x) {
            const double w = wy * kernel(filter, (x - cx) / sx);
            // Colours are weighted by their alpha when alpha is sampled, so the colour behind a
            // transparent texel does not bleed into its neighbours. The division by alpha further
            // down undoes this weighting.
            Texel t = sourceTexel(source, x, y, sampleAlpha);
            for (int i = 0; i < 4; ++i)
                sum[i] += w * (sampleAlpha && i < 3 ? t.c[i] * t.c[3] : t.c[i]);
            weights += w;
        }
    }
    Texel result;
    // The sampled weights seldom add up to exactly 1, so dividing by their sum keeps a plain area
    // at its own value.
    for (int i = 0; i < 4; ++i)
        result.c[i] = weights != 0 ? sum[i] / weights : 0;
    if (sampleAlpha) {
        for (int i = 0; i < 3; ++i)
            result.c[i] = result.c[3] > 0 ? result.c[i] / result.c[3] : 0;
    }
    // Kernels with negative lobes overshoot at sharp edges, and a stored channel cannot hold
    // values outside 0 to 1. The clamp comes after the division by alpha, so the colour is worked
    // out from the unclamped alpha.
    for (double &c : result.c)
        c = qBound(0.0, c, 1.0);
    return result;
}

// The resize program's reduction of a whole picture to width x height.
QVector<Texel> resized(const Picture &source, int width, int height, int filter)
{
    // Filled row by row, so pixel (x, y) is at y * width + x. The values stay unrounded.
    QVector<Texel> out;
    out.reserve(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.append(resample(source, QPointF((x + 0.5) * source.width() / width, (y + 0.5) * source.height() / height),
                                filter, QSizeF(width, height), false));
    return out;
}

// Where a transform put the layer: `toSource` maps a layer point (old layer coordinates)
// to source texels, `inside` says whether the resampling drew there. Pixels within a
// pixel of the drawn shape's outline are left out: rasterisation decides them.
struct Mapping {
    std::function<QPointF(QPointF)> toSource;
    QPolygonF shape;
    QPointF offset; // the new texture's corner in old layer coordinates
    int filter;
};

// Compares the point with eight others one pixel away, where 0.71 is about the diagonal share of a
// distance of 1. If one of them falls on the other side of the outline, the outline passes too
// close to say whether the GPU filled the pixel.
bool nearOutline(const QPolygonF &shape, QPointF p)
{
    const bool inside = shape.containsPoint(p, Qt::OddEvenFill);
    for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1), QPointF(0.71, 0.71),
                            QPointF(-0.71, 0.71), QPointF(0.71, -0.71), QPointF(-0.71, -0.71)})
        if (shape.containsPoint(p + d, Qt::OddEvenFill) != inside)
            return true;
    return false;
}

// The largest difference, in 8-bit steps, between a picture and expected texels;
// `expected` answers false for pixels not to be compared.
double worstDifference(const Picture &picture, const std::function<bool(int x, int y, Texel &expected)> &expected)
{
    // The unit is an 8-bit step even for 16-bit pictures, where one step of the stored value
    // counts as 1/257. A result of exactly 0 therefore means equal values at either depth.
    double worst = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            Texel want;
            if (!expected(x, y, want))
                continue;
            const Texel got = picture.at(x, y);
            for (int i = 0; i < 4; ++i)
                worst = qMax(worst, std::abs(got.c[i] - want.c[i]) * 255);
        }
    }
    return worst;
}

// Compares a transformed layer with the resize program's polygon draw on the CPU; the
// colour of pixels left transparent is the edge fix's, and is not compared.
double transformDifference(const Picture &source, const Picture &result, const Mapping &map)
{
    return worstDifference(result, [&](int x, int y, Texel &want) {
        // The centre of the result pixel, moved into old layer coordinates, which `shape` and
        // `toSource` use.
        const QPointF p = QPointF(x + 0.5, y + 0.5) + map.offset;
        if (nearOutline(map.shape, p))
            return false;
        if (!map.shape.containsPoint(p, Qt::OddEvenFill)) {
            // Outside the shape just the alpha is tested: the colour is copied from the result
            // itself, so it cannot differ.
            want = result.at(x, y);
            want.c[3] = 0;
            return true;
        }
        want = resample(source, map.toSource(p), map.filter, QSizeF(result.width(), result.height()), true);
        // An alpha that rounds to 0 is stored as transparent, so its colour is left out here as
        // well.
        if (std::lround(want.c[3] * 255) == 0)
            for (int i = 0; i < 3; ++i)
                want.c[i] = result.at(x, y).c[i];
        return true;
    });
}

// Four points, clockwise from the top left, which is the order the transform tests pass on. Qt's
// own conversion from a rectangle would repeat the first point as a fifth.
QPolygonF corners(QRectF r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

} // namespace

class TestKelvGeometry : public QObject
{
    Q_OBJECT

private:
    KelvLayerManager *layers() { return m_context->getLayerManager(); }
    // Adds the layer to the current document, which makes it the active layer.
    KelvLayer *adopt(KelvLayer *layer, QPointF position = QPointF())
    {
        // A second call makes the earlier layer inactive, which the tests for inactive layers rely
        // on.
        layer->setPosition(position);
        layers()->addLayer(layer, false);
        return layer;
    }

    // Shows the current document on the canvas view with the given size.
    void showOnCanvas(QSize size) { kelvShowOnCanvas(m_context.get(), size); }
    // Free video memory as the GPUs that report it do; `plenty` false leaves llvmpipe's
    // unknown memory, which always cuts to the canvas.
    static void videoMemory(bool plenty)
    {
        if (!plenty)
            return;
        KelvGpuManager::getInstance()->setVendorOverride(QStringLiteral("NVIDIA Corporation"));
        // The query answers in KiB, so this is 4 GiB.
        KelvGpuManager::getInstance()->setMemoryQuery([](unsigned) { return 4 * 1024 * 1024; });
    }

private slots:
    void initTestCase()
    {
        KELV_REQUIRE_GL();
        QVERIFY(kelvLoadTestActions());
    }
    void init()
    {
        // A new document has no canvas view yet. Tests whose results depend on the canvas call
        // `showOnCanvas` first, and the others check what happens without one.
        m_context = kelvCurrentDocument();
        // The free rotation test reads the blend factor afterwards and expects the value set here.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); // as the canvas view leaves it
    }
    void cleanup()
    {
        // A failed comparison leaves its test at once, so whatever a test changed is put back here
        // and not at its end. The document goes first, and the last check then finds out whether a
        // framebuffer object was left behind.
        m_context.reset();
        KelvGpuManager::getInstance()->setVendorOverride(QString());
        KelvGpuManager::getInstance()->setMemoryQuery({});
        KelvGlobalSettings::getInstance()->setImageLimitSize(m_limit);
        QVERIFY(!KelvToolUtil::hasFbo());
    }

    void quarterTurnsAndFlips_data()
    {
        QTest::addColumn<int>("operation"); // 0, 1 flips; else the degrees of rotate
        QTest::addColumn<unsigned>("depth");
        QTest::addColumn<QSize>("size");
        for (unsigned depth : {4u, 8u}) {
            const QByteArray d = depth == 4 ? " 8-bit" : " 16-bit";
            QTest::newRow("flip horizontal" + d) << 1 << depth << QSize(30, 20);
            QTest::newRow("flip vertical" + d) << 0 << depth << QSize(30, 20);
            QTest::newRow("rotate 90" + d) << 90 << depth << QSize(30, 20);
            QTest::newRow("rotate -90" + d) << -90 << depth << QSize(30, 20);
            QTest::newRow("rotate 180" + d) << 180 << depth << QSize(30, 20);
        }
        QTest::newRow("rotate 90, render targets in four") << 90 << 4u << QSize(6001, 7);
    }
    void quarterTurnsAndFlips()
    {
        QFETCH(int, operation);
        QFETCH(unsigned, depth);
        QFETCH(QSize, size);
        const int W = size.width(), H = size.height();
        // The varying alpha makes sure that alpha is moved along with the colours.
        KelvLayer *layer = adopt(patternLayer(W, H, depth, -1));
        layer->createLayerMask();
        // Mask rows are padded, so the copy covers the padded width. It is taken now because the
        // bytes are compared after the operation.
        const QByteArray mask(reinterpret_cast<const char *>(layer->getLayerMask()->getData()),
                              layer->getLayerMask()->getHeight() * layer->getLayerMask()->getPaddedWidth());
        const Picture before(layer->getPictureHost());
        if (operation == 0 || operation == 1)
            layer->flip(operation == 1);
        else
            layer->rotate(operation);

        const bool quarter = operation == 90 || operation == -90;
        const QSize turned = quarter ? size.transposed() : size;
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), turned);
        QCOMPARE(layer->getPictureHost()->getPixelWidth(), int(depth));
        QCOMPARE(layer->getLatestPlace(), 2);
        QCOMPARE(QSize(layer->getEntireTexture()->getWidth(), layer->getEntireTexture()->getHeight()), turned);
        // Half sizes round up: a turned picture of 7 x 6001 has a half texture of 4 x 3001.
        QCOMPARE(QSize(layer->getHalfTexture()->getWidth(), layer->getHalfTexture()->getHeight()),
                 QSize((turned.width() + 1) / 2, (turned.height() + 1) / 2));
        QVector<QRect> targets;
        for (const KelvLayer::FboTexture &part : layer->getFboTextureList())
            targets.append(part.second);
        QCOMPARE(targets, KelvLayer::fboRegions(turned.width(), turned.height()));
        QCOMPARE(layer->getRotationCenter(), QPointF(turned.width() * 0.5, turned.height() * 0.5));
        // The mask is left alone.
        QCOMPARE(QSize(layer->getLayerMask()->getWidth(), layer->getLayerMask()->getHeight()), size);
        // The sizes are compared first, because this reads as many bytes as the old mask had.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(layer->getLayerMask()->getData()), mask.size()), mask);

        const Picture after(layer->getPictureHost());
        // Works backwards, from a result pixel to the source pixel it must have come from. For the
        // 30 x 20 layer turned by 90, (0, 0) comes from (29, 0), which makes it a
        // counter-clockwise turn. Turned by -90, (0, 0) comes from (0, 19), the bottom-left
        // corner.
        const double worst = worstDifference(after, [&](int x, int y, Texel &want) {
            switch (operation) {
            case 1: want = before.at(W - 1 - x, y); break;
            case 0: want = before.at(x, H - 1 - y); break;
            case 90: want = before.at(W - 1 - y, x); break; // the top-right corner goes to the top-left
            case -90: want = before.at(y, H - 1 - x); break;
            default: want = before.at(W - 1 - x, H - 1 - y); break;
            }
            return true;
        });
        // Pixels are moved and not resampled, so no tolerance is needed, and a lost low byte of a
        // 16-bit channel would show.
        QCOMPARE(worst, 0.0);
    }

    void otherAnglesChangeNothing()
    {
        KelvLayer *layer = adopt(patternLayer(30, 20));
        KelvPictureHost *host = layer->getPictureHost();
        const QByteArray bytes = Picture(host).bytes();
        layer->rotate(45);
        // 270 is not taken as another way to write -90.
        layer->rotate(270);
        QCOMPARE(layer->getPictureHost(), host);
        QCOMPARE(Picture(host).bytes(), bytes);
    }

    void clipKeepsTheRectangle()
    {
        KelvLayer *layer = adopt(patternLayer(300, 200, 4, -1), QPointF(7, 9));
        const Picture before(layer->getPictureHost());
        // Both corners belong to the rectangle, so 10 to 109 is 100 pixels wide and 10 to 59 is 50
        // high.
        layer->clip(QRect(QPoint(10, 10), QPoint(109, 59)));
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(100, 50));
        QCOMPARE(layer->getPosition(), QPointF(7, 9));
        QCOMPARE(layer->getLatestPlace(), 2);
        QCOMPARE(layer->getRotationCenter(), QPointF(50, 25));
        const Picture after(layer->getPictureHost());
        QCOMPARE(worstDifference(after, [&](int x, int y, Texel &want) {
                     want = before.at(x + 10, y + 10);
                     return true;
                 }),
                 0.0);

        // A rectangle beyond the layer keeps only what lies on it; nothing at all keeps all.
        layer->clip(QRect(90, 40, 50, 50));
        // The layer is 100 x 50 by now, so from (90, 40) on 10 columns and 10 rows are left.
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(10, 10));
        // Lies wholly outside the remaining 10 x 10 pixels.
        layer->clip(QRect(20, 20, 5, 5));
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(10, 10));
    }

    void clipLeavesInactiveLayers()
    {
        KelvLayer *layer = adopt(patternLayer(30, 20));
        adopt(patternLayer(30, 20)); // now the active one
        QVERIFY(!layer->isActive());
        layer->clip(QRect(0, 0, 10, 10));
        QCOMPARE(layer->getWidth(), 30);
    }

    void resizeAgainstTheResizeProgram_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QList<QSize>>("steps");
        QTest::newRow("enlarge in one step") << QSize(300, 200) << 2.0 << 2.0 << 2 << QList<QSize>{{600, 400}};
        // A shrinking side is at most halved in each step. From 300 to 90 the first step gives
        // 150; the next half, 75, would be too small, so the second step goes straight to 90.
        QTest::newRow("reduce by halves") << QSize(300, 200) << 0.3 << 0.3 << 2
                                          << QList<QSize>{{150, 100}, {90, 60}};
        QTest::newRow("1000x800 by 0.1") << QSize(1000, 800) << 0.1 << 0.1 << 1
                                         << QList<QSize>{{500, 400}, {250, 200}, {125, 100}, {100, 80}};
        // The width reaches its final 96 in the first step while the height is still being halved.
        // 90 gives 45, then 22.5 rounded up to 23, and the last step ends at 22, the target of
        // 22.5 with its fraction dropped.
        QTest::newRow("wider and lower, Lanczos") << QSize(64, 90) << 1.5 << 0.25 << 4
                                                  << QList<QSize>{{96, 45}, {96, 23}, {96, 22}};
        QTest::newRow("nearest") << QSize(40, 30) << 0.8 << 3.0 << 0 << QList<QSize>{{32, 90}};
    }
    void resizeAgainstTheResizeProgram()
    {
        QFETCH(QSize, size);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QFETCH(int, filter);
        QFETCH(QList<QSize>, steps);
        KelvLayer *layer = adopt(patternLayer(size.width(), size.height(), 4, -1), QPointF(3, 4));
        layer->setresizefilter(filter);
        layer->createLayerMask();
        QVector<Texel> expected;
        Picture step(layer->getPictureHost());
        // The reference goes through the same steps; a reference picture carries each.
        for (const QSize &s : steps) {
            expected = resized(step, s.width(), s.height(), filter);
            KelvPictureHost host(unsigned(s.width()), unsigned(s.height()), 4u);
            // Each step is rounded to 8 bits before the next one samples it, while `expected`
            // keeps the values of the last step unrounded for the comparison.
            for (int i = 0; i < expected.size(); ++i)
                for (int c = 0; c < 4; ++c)
                    host.getData()[i * 4 + c] = uchar(std::lround(expected[i].c[c] * 255));
            step = Picture(&host);
        }
        layer->resize(scaleX, scaleY);
        const QSize last = steps.last();
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), last);
        QCOMPARE(layer->getPosition(), QPointF(3, 4));
        QCOMPARE(layer->getLatestPlace(), 2);
        QCOMPARE(QSize(layer->getEntireTexture()->getWidth(), layer->getEntireTexture()->getHeight()), last);
        QCOMPARE(QSize(layer->getLayerMask()->getWidth(), layer->getLayerMask()->getHeight()), size);
        const double worst = worstDifference(Picture(layer->getPictureHost()), [&](int x, int y, Texel &want) {
            want = expected[y * last.width() + x];
            return true;
        });
        // Two steps leave room for the GPU's lower precision and for the rounding between steps.
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void resizeOfALayerWithoutTexture()
    {
        // An inactive layer whose texture was dropped still resizes its own pixels.
        KelvLayer *layer = adopt(solidLayer(50, 40, qRgba(200, 100, 50, 255)));
        adopt(solidLayer(10, 10, qRgba(0, 0, 0, 255)));
        layer->deleteFullTexture();
        QVERIFY(!layer->getEntireTexture());
        layer->resize(0.5, 1.5);
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(25, 60));
        // An empty list shows that the resize did not give the inactive layer render targets on
        // the way.
        QVERIFY(layer->getFboTextureList().isEmpty());
        // In a plain picture the normalised weights return the same colour with any filter, so the
        // expected value needs no reference. The channels stand as blue, green, red, alpha.
        const double worst = worstDifference(Picture(layer->getPictureHost()), [](int, int, Texel &want) {
            want.c[0] = 50 / 255.0, want.c[1] = 100 / 255.0, want.c[2] = 200 / 255.0, want.c[3] = 1;
            return true;
        });
        QCOMPARE(worst, 0.0);
    }

    void resizeRefusesAnEmptyResult()
    {
        KelvLayer *layer = adopt(patternLayer(30, 20));
        KelvPictureHost *host = layer->getPictureHost();
        // 30 * 0.01 is less than one pixel. NaN has its own case because each ordered comparison
        // with it is false, so a plain test for too small a size could let it through.
        layer->resize(0.01, 1);
        layer->resize(std::nan(""), 1);
        layer->resize(1, -2);
        QCOMPARE(layer->getPictureHost(), host);
        QCOMPARE(layer->getWidth(), 30);
    }

    void clippingDecision_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<int>("freeKiB");
        QTest::addColumn<QSizeF>("bound");
        QTest::addColumn<bool>("cut");
        // In KiB, like the other values of this column.
        const int gib = 1024 * 1024;
        QTest::newRow("plenty of memory") << "NVIDIA Corporation" << gib << QSizeF(7000, 7000) << false;
        QTest::newRow("unknown memory") << "Mesa" << -1 << QSizeF(10, 10) << true;
        QTest::newRow("below 200 MiB") << "NVIDIA Corporation" << 204799 << QSizeF(10, 10) << true;
        QTest::newRow("exactly 200 MiB") << "NVIDIA Corporation" << 204800 << QSizeF(10, 10) << false;
        // 204800 KiB are 209715200 bytes, and an eighth of that is 26214400, which is exactly 5120
        // x 5120. The area in pixels may reach this number but not pass it, so one more column
        // tips the decision.
        QTest::newRow("more than an eighth") << "ATI Technologies Inc." << 204800 << QSizeF(5121, 5120) << true;
        QTest::newRow("an eighth") << "ATI Technologies Inc." << 204800 << QSizeF(5120, 5120) << false;
        // Intel cuts however much memory is reported. The next row shows that the name is found
        // anywhere in the vendor text and in either case.
        QTest::newRow("Intel") << "Intel Open Source Technology Center" << gib << QSizeF(10, 10) << true;
        QTest::newRow("intel in lower case") << "nvidia-intel" << gib << QSizeF(10, 10) << true;
        QTest::newRow("wider than the limit") << "NVIDIA Corporation" << gib << QSizeF(7201, 10) << true;
        // Half a pixel over the limit is enough, so the bound may not be rounded before it is
        // compared.
        QTest::newRow("taller than the limit") << "NVIDIA Corporation" << gib << QSizeF(10, 7200.5) << true;
    }
    void clippingDecision()
    {
        QFETCH(QString, vendor);
        QFETCH(int, freeKiB);
        QFETCH(QSizeF, bound);
        QFETCH(bool, cut);
        KelvGlobalSettings::getInstance()->setImageLimitSize(QSize(7200, 7200));
        KelvGpuManager::getInstance()->setVendorOverride(vendor);
        KelvGpuManager::getInstance()->setMemoryQuery([freeKiB](unsigned) { return freeKiB; });
        // The corner lies off the origin to show that the size decides and not the place.
        QCOMPARE(KelvLayer::cutsToCanvas(QRectF(QPointF(-5, 3), bound)), cut);
    }

    void positionsWithinTheCanvas_data()
    {
        QTest::addColumn<int>("operation"); // 0, 1 flips; else the degrees of rotate
        QTest::addColumn<QRect>("placed");
        // The layer keeps its place relative to the picture, which turns as a whole and becomes
        // 800 x 1000. Turning by 90 makes the old top distance of 20 the new left one, and the new
        // top is 1000 - 10 - 300 = 690. Turning by -90 gives 800 - 20 - 200 = 580 from the left
        // and 10 from the top.
        QTest::newRow("rotate 90") << 90 << QRect(20, 690, 200, 300);
        QTest::newRow("rotate -90") << -90 << QRect(580, 10, 200, 300);
        QTest::newRow("rotate 180") << 180 << QRect(690, 580, 300, 200);
        QTest::newRow("flip horizontal") << 1 << QRect(690, 20, 300, 200);
        QTest::newRow("flip vertical") << 0 << QRect(10, 580, 300, 200);
    }
    void positionsWithinTheCanvas()
    {
        QFETCH(int, operation);
        QFETCH(QRect, placed);
        showOnCanvas(QSize(1000, 800));
        KelvLayer *layer = adopt(patternLayer(300, 200), QPointF(10, 20));
        if (operation == 0 || operation == 1)
            layer->flip(operation == 1);
        else
            layer->rotate(operation);
        QCOMPARE(QRect(layer->getPosition().toPoint(), QSize(layer->getWidth(), layer->getHeight())), placed);
    }

    void freeRotation_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<bool>("plentyOfMemory");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("angle 0") << 0.0f << QPointF(0, 0) << true << QRect(0, 0, 300, 200);
        // The layer turns about its centre (150, 100), so its box of 200 x 300 runs from 50 to 250
        // across and from -50 to 250 down. The next row cuts away the 50 rows above the canvas.
        QTest::newRow("90, whole") << 90.0f << QPointF(0, 0) << true << QRect(50, -50, 200, 300);
        QTest::newRow("90, cut to the canvas") << 90.0f << QPointF(0, 0) << false << QRect(50, 0, 200, 250);
        // The turned box measures 300 cos 30 + 200 sin 30 = 359.8 by 323.2 around (1000, 800). Its
        // size drops the fraction, while the corner (820.1, 638.4) is rounded.
        QTest::newRow("30, whole") << 30.0f << QPointF(850, 700) << true << QRect(820, 638, 359, 323);
        // The highest corner of the turned layer lies to the right of the canvas. The cut shape
        // therefore begins where the slanted upper edge meets the canvas border at x = 1000, about
        // 684.5 down, and not at the top of the turned box.
        QTest::newRow("-30, cut to the canvas") << -30.0f << QPointF(850, 700) << false << QRect(820, 685, 179, 115);
    }
    void freeRotation()
    {
        QFETCH(float, angle);
        QFETCH(QPointF, position);
        QFETCH(bool, plentyOfMemory);
        QFETCH(QRect, placed);
        showOnCanvas(QSize(1000, 800));
        videoMemory(plentyOfMemory);
        KelvLayer *layer = adopt(patternLayer(300, 200, 4, -1), position);
        layer->createLayerMask();
        const Picture before(layer->getPictureHost());
        layer->setRotationAngle(angle);
        layer->applyRotation();

        QCOMPARE(QRect(layer->getPosition().toPoint(), QSize(layer->getWidth(), layer->getHeight())), placed);
        // The angle has gone into the pixels, so applying it once more must not turn them again.
        QCOMPARE(layer->getRotationAngle(), 0.0f);
        QCOMPARE(layer->getRotationCenter(), QPointF(placed.width() * 0.5, placed.height() * 0.5));
        QCOMPARE(layer->getLatestPlace(), 2);
        QCOMPARE(QSize(layer->getLayerMask()->getWidth(), layer->getLayerMask()->getHeight()), QSize(300, 200));

        // Qt applies the call made last to a point first: the centre moves to the origin, the
        // point is turned, and the centre moves back.
        QTransform turning;
        turning.translate(150, 100);
        turning.rotate(angle);
        turning.translate(-150, -100);
        QPolygonF shape = turning.map(corners(QRectF(0, 0, 300, 200)));
        // In layer coordinates the canvas begins at minus the layer's position.
        if (!plentyOfMemory)
            shape = shape.intersected(QPolygonF(QRectF(-position, QSizeF(1000, 800))));
        const QTransform back = turning.inverted();
        // The offset is the exact corner of the shape, although the layer's position is a whole
        // number: the pixels are sampled from the unrounded corner, and rounding the offset would
        // shift the reference by part of a pixel.
        const Mapping map{[&](QPointF p) { return back.map(p); }, shape, shape.boundingRect().topLeft(),
                          KelvToolUtil::Lanczos3};
        const double worst = transformDifference(before, Picture(layer->getPictureHost()), map);
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        // Drawing the turned layer must not leave another blend factor behind for the canvas view.
        GLint source = 0;
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        QCOMPARE(source, GLint(GL_SRC_ALPHA));
    }

    void freeRotationFixesTransparentEdges()
    {
        showOnCanvas(QSize(1000, 800));
        KelvLayer *layer = adopt(solidLayer(40, 40, qRgba(220, 30, 10, 255)), QPointF(100, 100));
        layer->setRotationAngle(45);
        layer->applyRotation();
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(56, 56));
        const Picture after(layer->getPictureHost());
        // Just outside the turned square's top corner, and far from it in the box's corner.
        const Texel near = after.at(22, 1), far = after.at(0, 0);
        // The box is the square's diagonal of 56.57 cut to 56. Pixel (22, 1) lies about 3 pixels
        // outside the slanted edge and takes the square's colour at alpha 0, so that later
        // filtering across the edge does not mix in black. The corner pixel is about 19 pixels
        // away and stays black.
        QCOMPARE(near.c[3], 0.0);
        QCOMPARE(std::lround(near.c[2] * 255), 220L);
        QCOMPARE(std::lround(near.c[0] * 255), 10L);
        QCOMPARE(far.c[2], 0.0);
    }

    void transformsNeedACanvasAndSomethingLeft()
    {
        KelvLayer *layer = adopt(patternLayer(30, 20));
        KelvPictureHost *host = layer->getPictureHost();
        layer->setRotationAngle(30);
        // Unlike quarter turns, these two need a canvas view and do nothing without one.
        layer->applyRotation(); // no canvas view
        layer->applyAffine(corners(QRectF(0, 0, 60, 40)));
        QCOMPARE(layer->getPictureHost(), host);
        // Cut to a canvas that the turned layer does not reach, nothing would be left.
        showOnCanvas(QSize(100, 100));
        // The memory is left unknown here, so the result is cut to the 100 x 100 canvas, far from
        // the layer at (500, 500).
        layer->setPosition(QPointF(500, 500));
        layer->applyRotation();
        QCOMPARE(layer->getPictureHost(), host);
        // A rotation that was refused keeps its angle; it is reset only when the pixels have been
        // turned.
        QCOMPARE(layer->getRotationAngle(), 30.0f);
    }

    void affineTransform_data()
    {
        QTest::addColumn<bool>("plentyOfMemory");
        QTest::addColumn<QRect>("placed");
        // The corners below span -10 to 130 and 5 to 105, which the layer's position (100, 50)
        // moves to (90, 55) with a size of 140 x 100. Cutting to the 200 x 150 canvas leaves 110 x
        // 95.
        QTest::newRow("whole") << true << QRect(90, 55, 140, 100);
        QTest::newRow("cut to the canvas") << false << QRect(90, 55, 110, 95);
    }
    void affineTransform()
    {
        QFETCH(bool, plentyOfMemory);
        QFETCH(QRect, placed);
        showOnCanvas(QSize(200, 150));
        videoMemory(plentyOfMemory);
        KelvLayer *layer = adopt(patternLayer(60, 40, 4, -1), QPointF(100, 50));
        const Picture before(layer->getPictureHost());
        // A parallelogram: twice as wide, sheared, and a little turned.
        const QPolygonF quad({QPointF(10, 5), QPointF(130, 25), QPointF(110, 105), QPointF(-10, 85)});
        layer->applyAffine(quad);
        QCOMPARE(QRect(layer->getPosition().toPoint(), QSize(layer->getWidth(), layer->getHeight())), placed);
        QCOMPARE(layer->getLatestPlace(), 2);

        // The way one source pixel goes along each axis: (120, 20) / 60 is 2 across and a third
        // down, and (-20, 80) / 40 is half a pixel back and 2 down. The third corner follows from
        // the others in a parallelogram, so it is not needed.
        const QPointF u = (quad[1] - quad[0]) / 60, v = (quad[3] - quad[0]) / 40;
        const QTransform toLayer(u.x(), u.y(), v.x(), v.y(), quad[0].x(), quad[0].y());
        const QTransform back = toLayer.inverted();
        QPolygonF shape = quad;
        if (!plentyOfMemory)
            shape = quad.intersected(QPolygonF(QRectF(-100, -50, 200, 150)));
        const Mapping map{[&](QPointF p) { return back.map(p); }, shape, shape.boundingRect().topLeft(),
                          KelvToolUtil::Bicubic};
        const double worst = transformDifference(before, Picture(layer->getPictureHost()), map);
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void meshTransform()
    {
        showOnCanvas(QSize(400, 300));
        KelvLayer *layer = adopt(patternLayer(40, 40, 4, -1), QPointF(20, 30));
        const Picture before(layer->getPictureHost());
        // One row of two cells: the first quarter of the picture stretched over 60 pixels,
        // the rest squeezed into 30; the frame reaches 10 pixels beyond the mesh.
        const QList<double> xs{5, 65, 95}, ss{0, 0.25, 1};
        // Top and bottom vertices alternate from left to right, and each texture coordinate has
        // the same index as its vertex.
        QList<QPointF> vertices, texCoords;
        for (int i = 0; i < 3; ++i) {
            vertices << QPointF(xs[i], 3) << QPointF(xs[i], 43);
            texCoords << QPointF(ss[i], 0) << QPointF(ss[i], 1);
        }
        layer->tesselateAffine(corners(QRectF(5, 3, 100, 50)), vertices, texCoords);
        QCOMPARE(QRect(layer->getPosition().toPoint(), QSize(layer->getWidth(), layer->getHeight())),
                 QRect(25, 33, 100, 50));
        // The inverse of the mesh, cell by cell. At x = 35, halfway through the first cell, s is
        // 0.125 and the source column 5; at x = 80, halfway through the second, s is 0.625 and the
        // column 25.
        const auto toSource = [&](QPointF p) {
            const double s = p.x() < 65 ? (p.x() - 5) / 60 * 0.25 : 0.25 + (p.x() - 65) / 30 * 0.75;
            return QPointF(s * 40, (p.y() - 3) / 40 * 40);
        };
        // The shape is the mesh, 90 x 40, and not the larger frame, so the rest of the frame is
        // expected to be transparent.
        const Mapping map{toSource, corners(QRectF(5, 3, 90, 40)), QPointF(5, 3), KelvToolUtil::Bicubic};
        const Picture after(layer->getPictureHost());
        const double worst = transformDifference(before, after, map);
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        // Beyond the mesh the layer is transparent, coloured by its nearest visible pixel.
        // (92, 20) takes the first visible pixel of its search window, scanning rows.
        const Texel right = after.at(92, 20), first = after.at(87, 15);
        QCOMPARE(right.c[3], 0.0);
        // Without this check the colours could agree merely because neither pixel was drawn.
        QVERIFY(first.c[3] > 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(right.c[i], first.c[i]);
    }

    // A mirror or quarter turn leaves the drawing state as whoever draws next left it:
    // blending and texturing, the colours, the bindings, the active unit and the matrices.
    void turnsLeaveTheDrawingStateAsFound_data()
    {
        QTest::addColumn<int>("operation"); // 0, 1 flips; else the degrees of rotate
        QTest::newRow("flip horizontal") << 1;
        QTest::newRow("flip vertical") << 0;
        QTest::newRow("rotate 90") << 90;
        QTest::newRow("rotate 180") << 180;
    }
    void turnsLeaveTheDrawingStateAsFound()
    {
        QFETCH(int, operation);
        KelvLayer *layer = adopt(patternLayer(30, 20));
        // Bound to unit 0 below, so that a pass leaving texture 0 bound there is noticed.
        KelvGLTexture2D other(2, 2, GL_RGBA8, true);
        // The test's own state goes back afterwards; the two enables by hand, as the
        // attribute stack may not bring them back after framebuffer objects.
        const GLboolean blendOn = glIsEnabled(GL_BLEND), textureOn = glIsEnabled(GL_TEXTURE_2D);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        // The attribute stack does not save the contents of the matrices, so they are pushed one
        // by one. The values loaded are not the identity, which makes a reset matrix show.
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0, 7, 0, 5, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glTranslated(3, 4, 0);
        GLExtensionFunctions &gl = getGLExtensionFunctions();
        gl.glActiveTexture(GL_TEXTURE0);
        glDisable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, other.getHandle());
        // The active unit, the blend factors and, further down, the matrix mode are set to unusual
        // values, so a pass that goes back to common defaults instead of what it found fails.
        gl.glActiveTexture(GL_TEXTURE1);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0.25f, 0.5f, 0.75f, 1);
        glColor4f(0.5f, 0.25f, 0.125f, 0.75f);
        glMatrixMode(GL_TEXTURE);
        const QList<double> before = drawingState();

        if (operation == 0 || operation == 1)
            layer->flip(operation == 1);
        else
            layer->rotate(operation);
        // Read before the test's own state goes back, but compared only after that: a failed
        // comparison returns at once and would leave the pushed matrices to the next test.
        const QList<double> after = drawingState();

        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
        blendOn ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        textureOn ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
        QCOMPARE(layer->getLatestPlace(), 2); // the pass ran
        QCOMPARE(after, before);
    }

    // Without memory for the new picture the allocator tells the user and asks the
    // program to end: the operation ends there and the layer keeps its size, place and
    // pixels, rather than going on over a picture without a buffer.
    void refusedPictureEndsTheOperation_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("rotate 90") << 0;
        QTest::newRow("clip") << 1;
        QTest::newRow("resize") << 2;
        QTest::newRow("free rotation") << 3;
        QTest::newRow("affine transform") << 4;
    }
    void refusedPictureEndsTheOperation()
    {
        QFETCH(int, operation);
        showOnCanvas(QSize(400, 300));
        // With plenty of memory the two free transforms are not cut to the canvas.
        videoMemory(true);
        KelvLayer *layer = adopt(patternLayer(30, 20, 4, -1), QPointF(40, 50));
        const QByteArray before = Picture(layer->getPictureHost()).bytes();
        // Set up after the layer is built, because the layer needs memory for a picture of its
        // own.
        KelvMessageRecorder recorder;
        KelvRefusingHeap heap;
        switch (operation) {
        case 0: layer->rotate(90); break;
        case 1: layer->clip(QRect(2, 2, 10, 10)); break;
        case 2: layer->resize(0.5, 0.5); break;
        case 3:
            layer->setRotationAngle(30);
            layer->applyRotation();
            break;
        default: layer->applyAffine(corners(QRectF(5, 5, 50, 30))); break;
        }
        // Exactly one exit and one message: the operation must not go on to another allocation
        // after the first refusal.
        QCOMPARE(heap.exits, QList<int>{KelvMemory::kOutOfMemoryExitCode});
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].text, QStringLiteral("Out of Memory!"));
        QCOMPARE(QSize(layer->getWidth(), layer->getHeight()), QSize(30, 20));
        QCOMPARE(layer->getPosition(), QPointF(40, 50));
        QVERIFY(layer->getPictureHost()->isValid());
        QCOMPARE(Picture(layer->getPictureHost()).bytes(), before);
    }

private:
    // What a pass could change of the drawing state, as numbers.
    static QList<double> drawingState()
    {
        GLExtensionFunctions &gl = getGLExtensionFunctions();
        QList<double> state;
        GLint value = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &value);
        state << value;
        glGetIntegerv(GL_MATRIX_MODE, &value);
        state << value;
        for (GLenum factor : {GLenum(GL_BLEND_SRC_RGB), GLenum(GL_BLEND_DST_RGB), GLenum(GL_BLEND_SRC_ALPHA),
                              GLenum(GL_BLEND_DST_ALPHA)}) {
            glGetIntegerv(factor, &value);
            state << value;
        }
        state << glIsEnabled(GL_BLEND);
        GLfloat colour[4];
        glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
        state << colour[0] << colour[1] << colour[2] << colour[3];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        state << colour[0] << colour[1] << colour[2] << colour[3];
        for (GLenum matrix : {GLenum(GL_PROJECTION_MATRIX), GLenum(GL_MODELVIEW_MATRIX)}) {
            GLfloat m[16];
            glGetFloatv(matrix, m);
            for (GLfloat v : m)
                state << v;
        }
        // Texturing and the texture binding belong to a unit, so unit 0 is made active to read
        // them. The unit found is set again afterwards, or taking the reading would itself change
        // the state under test.
        const GLint active = GLint(state[0]);
        gl.glActiveTexture(GL_TEXTURE0);
        state << glIsEnabled(GL_TEXTURE_2D);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
        state << value;
        gl.glActiveTexture(GLenum(active));
        return state;
    }

    std::unique_ptr<KelvContext> m_context;
    // Read when the test object is built, before a test changes the limit, so `cleanup` can put it
    // back.
    const QSize m_limit = KelvGlobalSettings::getInstance()->getImageLimitSize();
};

QTEST_MAIN(TestKelvGeometry)
#include "tst_kelvgeometry.moc"
