/*
 * Checks distortion filters by rendering them into a small test layer and comparing the pixels
 * with the same geometry computed on the CPU. The free functions at the top are those references:
 * given a point of the result in fractions of the layer, they say where its colour comes from and,
 * for lit surfaces, how it is shaded. Data functions pair a tool's parameter bytes with a
 * reference; the tests open a ramp picture, apply the tool and look up each compared pixel's
 * source. Other tests cover preview, undo, replay, channels, empty boxes and the panels. The bytes
 * and the reference's arguments must be changed together.
 */
#include "KelvDistortTools.h"
#include "KelvHistory.h"
#include "KelvShearTable.h"
#include "KelvTextLayer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Where a pixel of the result comes from, in fractions of the layer.
struct Source {
    double x = 0;
    double y = 0;
};
using Mapping = std::function<Source(double x, double y)>;

// Turns (x, y) as the programs do: clockwise on screen for a positive angle.
void turn(double angle, double &x, double &y)
{
    // x is replaced last because y still needs its old value. A quarter turn takes (1, 0) to (0,
    // -1): with y growing downwards the sampling point moves up, against the clock, and so the
    // picture shown there appears turned clockwise.
    const double c = std::cos(angle), s = std::sin(angle);
    const double tx = c * x + s * y;
    y = c * y - s * x;
    x = tx;
}

// Works in units of the layer's height, so that a turn doesn't skew a layer that is not square.
// `corner` is the squared distance from the middle, scaled to be 1 at the layer's corners. With
// distortion 0.8 and scale 1.25 a corner gets the factor (1 - 0.4) / 1.25 = 0.48 and is sampled a
// little under halfway out.
Source lens(double x, double y, double wvh, double distortion, double angle, double scale)
{
    double px = (x - 0.5) * wvh, py = y - 0.5;
    turn(angle, px, py);
    const double corner = (px * px + py * py) / (0.25 * (wvh * wvh + 1));
    const double factor = (1 - 0.5 * distortion * corner) / scale;
    return {px * factor / wvh + 0.5, py * factor + 0.5};
}

Source perspective(double x, double y, double wvh, double angle, double scale, double horizontal, double vertical)
{
    double px = (x - 0.5) * wvh, py = y - 0.5;
    const double depth = 1 - horizontal * px / wvh - vertical * py;
    px /= depth;
    py /= depth;
    turn(angle, px, py);
    return {px / scale / wvh + 0.5, py / scale + 0.5};
}

Source pinch(double x, double y, QPointF center, QSizeF size, double amount)
{
    const double dx = (x - center.x()) / (0.5 * size.width()), dy = (y - center.y()) / (0.5 * size.height());
    const double r = std::hypot(dx, dy);
    // At r = 0 a positive amount would raise 0 to a negative power and turn the product with dx
    // into NaN. At r = 1 the factor is 1 anyway, so leaving the rim and the outside alone makes no
    // jump.
    if (r <= 0 || r >= 1)
        return {x, y};
    const double factor = std::pow(std::sin(M_PI / 2 * r), -amount);
    return {center.x() + dx * factor * 0.5 * size.width(), center.y() + dy * factor * 0.5 * size.height()};
}

// Reads a box column as an angle and a box row as a radius. The top row (by = 0) takes the centre,
// the bottom row the rim of the ellipse. The left edge points straight up and a quarter of the
// width (t = pi / 2) points right, so the angle runs clockwise. Points outside the box keep their
// place.
Source polarToRectangular(double x, double y, QPointF center, QSizeF size)
{
    const double bx = (x - center.x()) / size.width() + 0.5, by = (y - center.y()) / size.height() + 0.5;
    if (bx < 0 || bx > 1 || by < 0 || by > 1)
        return {x, y};
    const double t = 2 * M_PI * bx;
    return {center.x() + 0.5 * size.width() * by * std::sin(t), center.y() - 0.5 * size.height() * by * std::cos(t)};
}

// A picture whose red and green grow by 4 a pixel to the right and down: a sample's
// colour tells where it was taken, since linear filtering keeps a linear ramp exact.
QImage ramps(int width, int height)
{
    // A pixel's centre lies at x + 0.5 and its value 4 * x + 2 is 4 * (x + 0.5), so a colour
    // divided by 4 is a position in pixels. At a width of 64 the last column holds 254; a wider
    // picture would overflow the 8-bit channel and the colours would no longer name one place.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(4 * x + 2, 4 * y + 2, 128, 255));
    }
    return image;
}

// What a pixel of a filter's result should be: the picture sampled at (x, y) (fractions
// of the layer) as the GPU's linear filtering does, brightened by `shade` (a fraction of
// the full scale). Pixels whose colour turns on a knife edge (a seam, a centre) are not
// compared.
struct Expected {
    double x = 0;
    double y = 0;
    // Many references return just {x, y} for a pixel the filter leaves alone. The defaults from
    // here on must therefore mean no shade, compared, and full colour.
    double shade = 0;
    bool stable = true;
    double factor = 1; // the colour's share kept after the shade
};
using Reference = std::function<Expected(double x, double y)>;

// Where a point at radius r of a sphere or cylinder takes its colour from.
double sphereSource(double r, double amount)
{
    // A positive amount samples nearer the centre, which swells the middle: r = 0.5 gives 2 / pi *
    // asin(0.5) = 0.333, and an amount of 0.8 blends that to 0.5 - 0.167 * 0.8 = 0.367. A negative
    // amount goes outwards, at -1 to sin(pi / 4) = 0.707. r must lie between 0 and 1 for asin;
    // both ends map to themselves.
    const double curved = amount > 0 ? 2 / M_PI * std::asin(r) : std::sin(M_PI / 2 * r);
    return r + (curved - r) * std::abs(amount);
}

// (x, y) in the work rectangle's ellipse as the unit circle, or false outside the
// rectangle.
bool inBox(double x, double y, QPointF center, QSizeF size, double &dx, double &dy)
{
    // dx and dy are written even when the answer is false. A box without width or height makes
    // these divisions meaningless, and the size test below rejects it. True covers the whole
    // rectangle, whose corners lie at a distance of 1.41, so callers that want the ellipse test
    // the radius themselves.
    dx = 2 * ((x - center.x()) / size.width());
    dy = 2 * ((y - center.y()) / size.height());
    return size.width() > 0 && size.height() > 0 && std::abs(dx) <= 1 && std::abs(dy) <= 1;
}

Expected twirl(double x, double y, QPointF center, QSizeF size, double angle)
{
    double dx = 0, dy = 0;
    if (!inBox(x, y, center, size, dx, dy) || std::hypot(dx, dy) >= 1)
        return {x, y};
    const double r = std::hypot(dx, dy);
    double fx = dx, fy = dy;
    turn(angle * (1 - r) * (1 - r), fx, fy);
    return {x + 0.5 * size.width() * (fx - dx), y + 0.5 * size.height() * (fy - dy)};
}

// Pattern 0 the ellipse, 1 only across (columns move), 2 only down (rows move).
Expected spherize(double x, double y, QPointF center, QSizeF size, double amount, int pattern)
{
    double dx = 0, dy = 0;
    if (!inBox(x, y, center, size, dx, dy))
        return {x, y};
    // Dropping one component after the box test turns the ellipse into a strip: r then depends on
    // one axis alone, while the box still limits the effect along both. Cleared before inBox, the
    // values would just be overwritten.
    if (pattern == 1)
        dy = 0;
    if (pattern == 2)
        dx = 0;
    const double r = std::hypot(dx, dy);
    if (r <= 0 || r >= 1)
        return {x, y};
    // The 1 is taken off because the result is added to the pixel's own place. With r = 0.5 and an
    // amount of 0.8 the factor is 0.367 / 0.5 - 1 = -0.267, so the source lies 26.7 % of the way
    // towards the centre. The test for r = 0 above keeps this division defined.
    const double factor = sphereSource(r, amount) / r - 1;
    return {x + 0.5 * size.width() * dx * factor, y + 0.5 * size.height() * dy * factor};
}

// The reverse reading of polarToRectangular: the angle picks the column and the radius picks the
// row. The centre takes the top of the box, the rim its bottom.
Expected rectangularToPolar(double x, double y, QPointF center, QSizeF size)
{
    double dx = 0, dy = 0;
    if (!inBox(x, y, center, size, dx, dy) || std::hypot(dx, dy) > 1)
        return {x, y};
    const double r = std::hypot(dx, dy);
    // Measures the angle clockwise from straight up as a share of a whole turn. A point to the
    // right gives 0.25. A point to the left gives -0.25, which taking off the floor of -1 makes
    // 0.75, so the share runs from 0 up to 1.
    double around = std::atan2(dx, -dy) / (2 * M_PI);
    around -= std::floor(around);
    // Near the centre neighbouring pixels have very different angles, near 0 and 1 the left and
    // right edges of the box meet, and at the rim the effect ends abruptly. A rounding difference
    // there could pick a wholly different colour, so these pixels are not compared.
    const bool stable = r > 0.15 && around > 0.02 && around < 0.98 && r < 0.98;
    return {center.x() + (around - 0.5) * size.width(), center.y() + (r - 0.5) * size.height(), 0, stable};
}

// The waves of ripple and wave: the surface rises by `slope` along the unit vector
// (ax, ay) in pixels; the picture shows displaced against it and lit.
Expected throughWaves(double x, double y, QSizeF pixels, double ax, double ay, double slope, double shift,
                      float angleXY, float angleZ, double luminance)
{
    // The light's direction as a unit vector: angleXY is its bearing in the layer's plane and
    // angleZ its height above that plane.
    const double lx = std::cos(angleZ) * std::cos(angleXY), ly = std::cos(angleZ) * std::sin(angleXY);
    const double lz = std::sin(angleZ);
    // The surface normal before scaling is (-slope * ax, -slope * ay, 1), and `length` makes it a
    // unit vector. Taking lz off the dot product makes flat ground neutral: slope 0 gives lz / 1 -
    // lz = 0, hence no shade whatever the luminance.
    const double nx = -slope * ax, ny = -slope * ay, length = std::sqrt(nx * nx + ny * ny + 1);
    const double shade = luminance * ((nx * lx + ny * ly + lz) / length - lz);
    // `shift` is in pixels while x and y are fractions, so each axis is divided by its own side.
    return {x - ax * shift / pixels.width(), y - ay * shift / pixels.height(), shade};
}

// Filled by position in the tables below, so the order of the fields counts. It is not the order
// of the parameter bytes: ripple's bytes have the centre and the decay between amplitude and
// offset, and wave's have the angle there.
struct WaveShape {
    double amplitude, offset, density, refraction;
    float angleXY, angleZ;
    double luminance;
};

// Distances are taken in pixels so that the rings stay round on a layer that is not square. On 64
// by 48 pixels a density of 1 gives a wavelength of 64 / 8 = 8 pixels, and 2 gives 4. A decay of
// 0.6 leaves exp(-1.2), about 0.30, of the amplitude 32 pixels from the centre. `offset` moves the
// rings by that share of a wavelength.
Expected ripple(double x, double y, QSizeF pixels, QPointF center, double decay, const WaveShape &w)
{
    const double qx = (x - center.x()) * pixels.width(), qy = (y - center.y()) * pixels.height();
    const double r = std::hypot(qx, qy), side = std::max(pixels.width(), pixels.height());
    const double wavelength = side / (8 * w.density);
    const double slope =
        w.amplitude * std::exp(-4 * decay * r / side) * std::cos(2 * M_PI * (r / wavelength - w.offset));
    // The centre has no outward direction. A zero vector there avoids 0 / 0 and leaves that point
    // neither displaced nor lit by the slope.
    const double ax = r > 0 ? qx / r : 0, ay = r > 0 ? qy / r : 0;
    return throughWaves(x, y, pixels, ax, ay, slope, w.refraction * slope * wavelength * 0.125, w.angleXY, w.angleZ,
                        w.luminance);
}

// Plane waves running along `angle`, with the phase counted from the layer's top left corner and
// not from its middle. Otherwise the wavelength, the slope and the shift follow the same rules as
// in ripple, without the decay.
Expected wave(double x, double y, QSizeF pixels, float angle, const WaveShape &w)
{
    const double ax = std::cos(angle), ay = std::sin(angle);
    const double wavelength = std::max(pixels.width(), pixels.height()) / (8 * w.density);
    const double along = x * pixels.width() * ax + y * pixels.height() * ay;
    const double slope = w.amplitude * std::cos(2 * M_PI * (along / wavelength - w.offset));
    return throughWaves(x, y, pixels, ax, ay, slope, w.refraction * slope * wavelength * 0.125, w.angleXY, w.angleZ,
                        w.luminance);
}

// The shear: each row's pixels come from the point shifted by the displacement of the
// texels (8 bands of 1024 samples in 4 rows each, sample 0 at the bottom), interpolated
// between samples; the shift wraps around (type 0) or stops at the edges.
Expected shear(double x, double y, const KelvShearTable::Texels &texels, int type, int width)
{
    // Sample 1500 lies in band 1 at column 476, so its index is 1 * 4 * 1024 + 476 = 4572, the
    // first of that band's four rows. A stored 32768 means no displacement; the range runs from
    // -0.5 to just under 0.5 of the width.
    const auto displacement = [&](int sample) {
        return texels[size_t((sample / 1024) * 4 * 1024 + sample % 1024)] / 65536.0 - 0.5;
    };
    // Subtracting 0.5 puts whole numbers on the samples' centres, and the clamp holds the half
    // sample beyond either end. The top row of 48 has y = 0.5 / 48 and lands at 8106.17: sample
    // 8106 with a weight of 0.83 and sample 8107 with 0.17.
    const double position = std::clamp((1 - y) * 8192 - 0.5, 0.0, 8191.0);
    const int first = int(position);
    const double f = position - first;
    // The two neighbours are looked up separately because they may lie in different bands, which
    // are not adjacent in the array.
    double sx = x + displacement(first) * (1 - f) + displacement(std::min(first + 1, 8191)) * f;
    sx = type == 0 ? sx - std::floor(sx) : std::clamp(sx, 0.0, 1.0);
    // sampleLinear clamps at the picture's edges and so can't say how the two sides blend where a
    // wrapped row meets itself. Sources within a pixel of either edge are left out for type 0.
    const bool stable = type != 0 || (sx * width > 1 && sx * width < width - 1); // not across the seam
    return {sx, y, 0, stable};
}

// The water marks over a layer whose pixels fall on the relief's texel centres (a scale
// of 1): under the water line the relief's slopes displace, light and darken the picture.
struct MarksShape {
    // Filled by position as well. The tool's bytes have the chaos after the amount and the scale
    // after the refraction, neither of which is kept here.
    double amount, thickness, refraction;
    float angleXY, angleZ;
    double luminance;
};

Expected watermarks(double x, double y, QSizeF pixels, const std::vector<unsigned> &relief, double lowest,
                    double highest, const MarksShape &m)
{
    // Pixel centres come in as (n + 0.5) / size, so cutting off the fraction gives the pixel's own
    // index n, which is also its texel in the relief.
    const int tx = int(x * pixels.width()), ty = int(y * pixels.height());
    // The relief is 256 by 256 words with the height in the low byte. Indices wrap around, so the
    // slope at column 0 reads column 255 as its left neighbour; 256 is added first because % keeps
    // a negative sign.
    const auto height = [&](int hx, int hy) { return (relief[size_t(((hy + 256) % 256) * 256 + (hx + 256) % 256)] & 0xff) / 255.0; };
    // Stretches the heights so that the lowest is 0 and the highest 1. The lower bound of one
    // level keeps a relief that is flat from dividing by 0.
    const double level = (height(tx, ty) - lowest / 255) / std::max((highest - lowest) / 255, 1 / 255.0);
    // Depth under the water line, from 0 at the line to 1 at the highest point. With an amount of
    // 0.5 a level of 0.75 gives (0.75 - 0.5) / 0.5 = 0.5 and a level of 0.4 gives -0.2, which is
    // dry. An amount of 0 is dry everywhere and avoids the division.
    const double water = m.amount > 0 ? (level - (1 - m.amount)) / m.amount : -1;
    // Dry pixels keep their place. Those within 0.02 of the line are not compared, here and on the
    // wet side, since a tiny difference in height decides whether they are wet.
    if (water <= 0)
        return {x, y, 0, water < -0.02};
    // Central differences over two texels, in levels divided by 16: neighbours 4 levels apart give
    // a slope of 0.25. This gradient points uphill, which is the direction throughWaves expects.
    const double gx = (height(tx + 1, ty) - height(tx - 1, ty)) * 255 / 16;
    const double gy = (height(tx, ty + 1) - height(tx, ty - 1)) * 255 / 16;
    const double slope = std::hypot(gx, gy);
    const double ax = slope > 0 ? gx / slope : 0, ay = slope > 0 ? gy / slope : 0;
    Expected e = throughWaves(x, y, pixels, ax, ay, slope, m.refraction * slope * 8, m.angleXY, m.angleZ, m.luminance);
    // Shallow water darkens most. With thickness 1 the colour keeps 0.75 at the water line and all
    // of it at full depth; with thickness 0.5 it keeps 0.875 at the line.
    e.factor = 1 - 0.25 * m.thickness * (1 - std::min(water, 1.0));
    e.stable = water > 0.02;
    return e;
}

// Channel `c` of the layer's raw pixels (BGRA, 8 or 16 bits) at (x, y), in fractions,
// filtered linearly with the edges clamped.
double sampleLinear(const QByteArray &pixels, int width, int height, int bytesPerPixel, double x, double y, int c)
{
    const auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, width - 1);
        ty = std::clamp(ty, 0, height - 1);
        // Counts channels, not bytes. That fits both depths because the 16-bit branch indexes the
        // data as quint16 and the other one as single bytes.
        const int at = (ty * width + tx) * 4 + c;
        return bytesPerPixel == 8 ? double(reinterpret_cast<const quint16 *>(pixels.constData())[at])
                                  : double(uchar(pixels[at]));
    };
    // Texel centres lie at half pixels. At a pixel's own centre both weights fall to 0 (up to
    // rounding) and the texel itself comes back, which likeTheReference uses to read single result
    // pixels.
    const double sx = x * width - 0.5, sy = y * height - 0.5;
    // Rounds down and not towards 0: for sx = -0.3 this gives texel -1 with a weight of 0.7 for
    // its neighbour, where plain truncation would give texel 0 and a negative weight.
    const int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
    const double fx = sx - x0, fy = sy - y0;
    return (texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx) * (1 - fy)
           + (texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx) * fy;
}

} // namespace

// Lets the std::function types travel through QTest's data tables as columns. The macro has to
// stand at global scope, outside the unnamed namespace, and before the first addColumn or QFETCH
// that uses them.
Q_DECLARE_METATYPE(Mapping)
Q_DECLARE_METATYPE(Reference)

// The distortion filters' pixels: previews and full renders only inside the selection
// with one undo step, the geometry of each against a reference on the CPU, the offset
// as a plain shift, the one-shot polar to rectangular, and the panels as shown.
class TestKelvDistortRender : public KelvFilterTestCase
{
    Q_OBJECT

private:
    KelvHistory *history() const { return m_fixture->document()->getHistory(); }

private slots:
    // In these tables the order and the types of the values given to kelvParamBytes both matter.
    // Choices are written as qint32(...) and measures as doubles, so write 1.0 and not 1 when
    // adding a row.
    void previewAndApplyInsideTheSelection_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lens") << "Lens" << kelvParamBytes(0.8, 1.4, 0.3);
        QTest::newRow("offset") << "Offset" << kelvParamBytes(0.3, -0.2, qint32(0));
        QTest::newRow("perspective") << "Perspective" << kelvParamBytes(1.2, 0.4, 0.5, -0.3);
        QTest::newRow("pinch") << "Pinch" << kelvParamBytes(0.7);
        QTest::newRow("polar to rectangular") << "PolarToRectangular" << QByteArray();
        const double quarter = double(0.7853982f);
        QTest::newRow("rectangular to polar") << "RectangularToPolar" << QByteArray();
        QTest::newRow("glass") << "Glass" << kelvParamBytes(qint32(2), 0.0, 1.0, 0.5, quarter, quarter, 1.0);
        QTest::newRow("raindrops") << "Rain Drops" << kelvParamBytes(1.0, 0.5, 1.0, 1.0, 0.2, quarter, quarter, 1.0);
        QTest::newRow("flood") << "Flood" << kelvParamBytes(1.0, 0.1, 0.9, 1.0, 0.2, 0.05, qint32(12), quarter, quarter, 0.5);
        QTest::newRow("ripple") << "Ripple"
                                << kelvParamBytes(1.0, QPointF(0.5, 0.5), 0.0, 0.0, 2.0, 0.5, quarter, quarter, 0.5);
        QTest::newRow("spherize") << "Spherize" << kelvParamBytes(0.8, qint32(0));
        QTest::newRow("spherize vertical only") << "Spherize" << kelvParamBytes(-0.8, qint32(2));
        QTest::newRow("twirl") << "Twirl" << kelvParamBytes(180.0);
        QTest::newRow("wave") << "Wave" << kelvParamBytes(1.0, quarter, 0.0, 2.0, 0.5, quarter, quarter, 0.5);
        QTest::newRow("shear") << "Shear" << kelvShearBytes({QPointF(0, 30), QPointF(120, 220), QPointF(255, 60)}, 0);
        QTest::newRow("water marks") << "Water Marks" << kelvParamBytes(1.0, 0.0, 1.0, 1.0, 0.2, quarter, quarter, 1.0);
    }
    // Runs in three stages on one layer: the preview may change the thumbnail but not the layer,
    // applying changes the layer inside the selection alone, and a single undo step brings the old
    // bytes back. kelvChangedOnlyInside returns an empty text when all is well and a description
    // otherwise.
    void previewAndApplyInsideTheSelection()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        const QImage picture = KelvGLTest::patternImage(40, 30);
        m_fixture->open(picture);
        const QRect selected(10, 8, 20, 14);
        kelvSelect(m_fixture->document(), selected);
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);

        const auto checkInside = [&](const QImage &result) {
            return kelvChangedOnlyInside(result, picture, selected);
        };
        // Leaves out both polar filters, whose names contain this word. They are checked as
        // one-shot tools further down, so here they are just applied.
        if (!tool.contains("Polar")) {
            filter->active(m_fixture->document());
            filter->readParamBytes(bytes);
            filter->apply();
            // A render asked for inside the busy period of an earlier one waits for the
            // view's tick, which this test delivers itself until the preview shows.
            const auto preview = [&] { return m_fixture->layer()->getThumbTexture()->toQImage(); };
            // The comma expression delivers a tick before each look at the thumbnail.
            // QTRY_VERIFY_WITH_TIMEOUT evaluates it again and again while the event loop runs, for
            // up to 5 seconds, and so a late render is picked up.
            QTRY_VERIFY_WITH_TIMEOUT((filter->onTimeout(), checkInside(preview()).isEmpty()), 5000);
            QCOMPARE(preview().size(), picture.size());
            const QString fault = checkInside(preview());
            QVERIFY2(fault.isEmpty(), qPrintable("preview: " + fault));
            // The preview must not have touched the layer itself; otherwise the undo check below
            // would start from changed pixels.
            QCOMPARE(m_fixture->pixels(), before);
        }
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        QVERIFY(!filter->isActive());
        QCOMPARE(m_fixture->document()->getCurrentTool(), nullptr);
        const QByteArray after = m_fixture->pixels();
        const QString fault = checkInside(kelvLayerImage(after, 40, 30));
        QVERIFY2(fault.isEmpty(), qPrintable("applied: " + fault));

        // Previewing and applying together must leave exactly one step. Stepping back once
        // restores every byte and leaves nothing more to undo.
        QCOMPARE(history()->getMemoCount(), 1);
        QVERIFY(history()->isUndoAble());
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);
        QVERIFY(!history()->isUndoAble());
    }

    // The whole layer against the geometry on the CPU: each pixel's colour names the
    // point it came from (within 1.5 levels, a third of a pixel); points from beyond the
    // picture's edges are transparent.
    void geometryLikeTheReference_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QRect>("selected"); // empty: nothing selected
        QTest::addColumn<Mapping>("mapping");
        // Width over height of the layer that geometryLikeTheReference opens, so the two must
        // change together. The mappings copy what they capture, because they run after this
        // function has returned.
        const double wvh = 64.0 / 48;
        // About 1.5e-7 below pi. The half-turn rows compare with an exact {1 - x, 1 - y}; the
        // difference is far below the tolerance of 1.5 levels.
        const double pi = double(3.1415925f);
        // The order of the arguments differs: the lens bytes are distortion, scale, angle, while
        // lens() takes distortion, angle, scale. For perspective the bytes start with the scale
        // and the function with the angle.
        QTest::newRow("lens pulled in, turned, enlarged")
            << "Lens" << kelvParamBytes(0.8, 1.25, 0.35) << QRect()
            << Mapping([=](double x, double y) { return lens(x, y, wvh, 0.8, 0.35, 1.25); });
        QTest::newRow("lens pushed out, reduced")
            << "Lens" << kelvParamBytes(-1.0, 0.7, 0.0) << QRect()
            << Mapping([=](double x, double y) { return lens(x, y, wvh, -1.0, 0.0, 0.7); });
        QTest::newRow("lens half a turn") << "Lens" << kelvParamBytes(0.0, 1.0, double(-pi)) << QRect()
                                          << Mapping([](double x, double y) { return Source{1 - x, 1 - y}; });
        QTest::newRow("perspective tilted right and down")
            << "Perspective" << kelvParamBytes(1.0, 0.0, 0.6, 0.4) << QRect()
            << Mapping([=](double x, double y) { return perspective(x, y, wvh, 0.0, 1.0, 0.6, 0.4); });
        QTest::newRow("perspective turned, enlarged, tilted left")
            << "Perspective" << kelvParamBytes(1.5, -0.6, -0.8, 0.0) << QRect()
            << Mapping([=](double x, double y) { return perspective(x, y, wvh, -0.6, 1.5, -0.8, 0.0); });
        QTest::newRow("perspective half a turn")
            << "Perspective" << kelvParamBytes(1.0, pi, 0.0, 0.0) << QRect()
            << Mapping([](double x, double y) { return Source{1 - x, 1 - y}; });
        // The reference's box is the selection's: QRect(8, 4, 40, 36) has its centre at (8 + 20, 4
        // + 18) = (28, 22), then divided by the layer's 64 and 48.
        QTest::newRow("pinch in the selection's box")
            << "Pinch" << kelvParamBytes(0.6) << QRect(8, 4, 40, 36)
            << Mapping([](double x, double y) { return pinch(x, y, {28.0 / 64, 22.0 / 48}, {40.0 / 64, 36.0 / 48}, 0.6); });
        QTest::newRow("swell over the whole layer")
            << "Pinch" << kelvParamBytes(-1.0) << QRect()
            << Mapping([](double x, double y) { return pinch(x, y, {0.5, 0.5}, {1, 1}, -1.0); });
        QTest::newRow("polar to rectangular in the selection's box")
            << "PolarToRectangular" << QByteArray() << QRect(16, 8, 40, 32)
            << Mapping([](double x, double y) { return polarToRectangular(x, y, {36.0 / 64, 24.0 / 48}, {40.0 / 64, 32.0 / 48}); });
        QTest::newRow("polar to rectangular over the whole layer")
            << "PolarToRectangular" << QByteArray() << QRect()
            << Mapping([](double x, double y) { return polarToRectangular(x, y, {0.5, 0.5}, {1, 1}); });
    }
    // Takes each pixel's colour back to the point it was sampled from and compares that with the
    // mapping. Pixels outside the selection must name their own place. Where nothing is selected
    // the rows expect the mapping everywhere, so the loop relies on the mask reading 255 in that
    // case.
    void geometryLikeTheReference()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        QFETCH(QRect, selected);
        QFETCH(Mapping, mapping);
        const int width = 64, height = 48;
        m_fixture->open(ramps(width, height));
        if (!selected.isEmpty())
            kelvSelect(m_fixture->document(), selected);
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        const QByteArray after = m_fixture->pixels();
        const auto *bgra = reinterpret_cast<const uchar *>(after.constData());
        KelvSelection *selection = m_fixture->document()->getSelection();

        int compared = 0, transparent = 0;
        double worst = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uchar *pixel = bgra + (y * width + x) * 4;
                // The filter shows fully where the selection is whole, not at all where it
                // is empty.
                const int selectedBy = selection->getMask()[y * selection->getPaddedWidth() + x];
                // A partly selected pixel mixes the filtered and the old colour, so neither source
                // alone predicts it. Mask rows are padded, which is why the index uses the padded
                // width and not the layer's.
                if (selectedBy != 0 && selectedBy != 255)
                    continue;
                const Source from = selectedBy ? mapping((x + 0.5) / width, (y + 0.5) / height)
                                               : Source{(x + 0.5) / width, (y + 0.5) / height};
                const double sx = from.x * width, sy = from.y * height;
                // How far the source lies outside the picture in pixels, taking the worst of the
                // four sides; negative inside. For a width of 64, sx = 66 gives 2.
                const double beyond = std::max(std::max(-sx, sx - width), std::max(-sy, sy - height));
                // More than a pixel outside must be fully transparent. Sources from there up to
                // half a pixel inside the edge satisfy neither branch, since edge filtering mixes
                // their colour.
                if (beyond > 1) {
                    QVERIFY2(pixel[3] == 0, qPrintable(QString("(%1, %2) should be transparent").arg(x).arg(y)));
                    ++transparent;
                } else if (sx >= 0.5 && sx <= width - 0.5 && sy >= 0.5 && sy <= height - 0.5) {
                    // The bytes are BGRA, so red at index 2 tells x and green at index 1 tells y.
                    // A source at sx = 10.25 should read 41. `worst` keeps the largest error so
                    // far, and the first one above 1.5 levels stops the test.
                    worst = std::max({worst, std::abs(pixel[2] - 4 * sx), std::abs(pixel[1] - 4 * sy)});
                    QVERIFY2(worst <= 1.5, qPrintable(QString("(%1, %2) came from (%3, %4), not (%5, %6)")
                                                          .arg(x).arg(y).arg(pixel[2] / 4.0).arg(pixel[1] / 4.0)
                                                          .arg(sx).arg(sy)));
                    QCOMPARE(int(pixel[3]), 255);
                    ++compared;
                }
            }
        }
        // Guards against passing without having compared anything: more than 1024 of the 3072
        // pixels must have been checked.
        QVERIFY2(compared > width * height / 3, qPrintable(QString::number(compared)));
        // This row, recognised by its bytes, reduces the picture to 0.7, so its outer area samples
        // beyond the edges. It must have exercised the transparent branch.
        if (tool == "Lens" && bytes == kelvParamBytes(-1.0, 0.7, 0.0))
            QVERIFY(transparent > 100);
    }

    // Wrap and clamp move the pixels exactly as a shift on the CPU does.
    void offsetIsAShift_data()
    {
        // The shifts are whole pixels of a 40 by 30 layer. The "whole turn" row moves by exactly
        // one width and one height, which in wrap mode must give the picture back, and the last
        // row shows that a mode other than 0 clamps.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("wrap right and up") << 0 << 10 << -6;
        QTest::newRow("wrap left and down") << 0 << -37 << 29;
        QTest::newRow("wrap a whole turn") << 0 << 40 << -30;
        QTest::newRow("clamp left and down") << 1 << -20 << 9;
        QTest::newRow("clamp right by all") << 1 << 40 << 0;
        QTest::newRow("mode 7 clamps") << 7 << 4 << -3;
    }
    void offsetIsAShift()
    {
        QFETCH(int, mode);
        QFETCH(int, dx);
        QFETCH(int, dy);
        const int width = 40, height = 30;
        const QImage picture = KelvGLTest::patternImage(width, height);
        m_fixture->open(picture);
        KelvToolOffset offset(nullptr);
        // The tool takes its shift as a share of the layer: 10 of 40 pixels become 0.25.
        kelvApplyWith(m_fixture->document(), &offset,
                      kelvParamBytes(double(dx) / width, double(dy) / height, qint32(mode)));
        const QByteArray after = m_fixture->pixels();
        // The layer's BGRA bytes, read as 32-bit words on a little-endian machine, are QRgb values
        // and can be compared with QImage::pixel directly. No tolerance is given.
        const auto *result = reinterpret_cast<const QRgb *>(after.constData());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Adding twice the width keeps the left side of % from being negative: for x = 0
                // and dx = 10 the source is (0 - 10 + 80) % 40 = 30. This holds for shifts of up
                // to two widths to the right.
                const int sx = mode == 0 ? (x - dx + 2 * width) % width : std::clamp(x - dx, 0, width - 1);
                const int sy = mode == 0 ? (y - dy + 2 * height) % height : std::clamp(y - dy, 0, height - 1);
                QVERIFY2(result[y * width + x] == picture.pixel(sx, sy),
                         qPrintable(QString("(%1, %2) is not (%3, %4)").arg(x).arg(y).arg(sx).arg(sy)));
            }
        }
    }

    // Neutral parameters leave every pixel, 16-bit channels included.
    void neutralKeepsThePicture_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lens") << "Lens" << kelvParamBytes(0.0, 1.0, 0.0);
        QTest::newRow("offset") << "Offset" << kelvParamBytes(0.0, 0.0, qint32(1));
        QTest::newRow("perspective") << "Perspective" << kelvParamBytes(1.0, 0.0, 0.0, 0.0);
        QTest::newRow("pinch") << "Pinch" << kelvParamBytes(0.0);
        // The other parameters are deliberately far from neutral in rows like this one: an
        // amplitude or amount of 0 has to cancel refraction, light and luminance by itself.
        QTest::newRow("ripple, amplitude 0")
            << "Ripple" << kelvParamBytes(0.0, QPointF(0.3, 0.6), 0.4, 0.3, 4.0, 1.0, 1.0, 0.2, 2.0);
        QTest::newRow("spherize 0 %") << "Spherize" << kelvParamBytes(0.0, qint32(0));
        QTest::newRow("spherize 0 %, horizontal") << "Spherize" << kelvParamBytes(0.0, qint32(1));
        QTest::newRow("spherize 0 %, vertical") << "Spherize" << kelvParamBytes(0.0, qint32(2));
        QTest::newRow("twirl 0") << "Twirl" << kelvParamBytes(0.0);
        QTest::newRow("glass, flat squares") << "Glass" << kelvParamBytes(qint32(1), 10.0, 1.0, 1.0, 0.3, 0.2, 2.0);
        QTest::newRow("raindrops, no water") << "Rain Drops" << kelvParamBytes(0.0, 0.5, 1.0, 1.0, 0.3, 0.3, 0.2, 2.0);
        QTest::newRow("wave, amplitude 0") << "Wave" << kelvParamBytes(0.0, 1.0, 0.5, 3.0, 1.0, 2.0, 0.3, 2.0);
        // A curve that stays at 128 shifts nothing, so the picture must survive under both ways of
        // treating the edges.
        QTest::newRow("shear, flat, wrapping") << "Shear" << kelvShearBytes({QPointF(0, 128), QPointF(255, 128)}, 0);
        QTest::newRow("shear, flat, repeating") << "Shear" << kelvShearBytes({QPointF(0, 128), QPointF(255, 128)}, 1);
        QTest::newRow("water marks, no water") << "Water Marks" << kelvParamBytes(0.0, 0.0, 1.0, 1.0, 0.3, 0.3, 0.2, 2.0);
    }
    void neutralKeepsThePicture()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        // The 8 is bytes per pixel, four channels of 16 bits. The loop below therefore reads
        // quint16 and counts half as many values as bytes. The largest allowed difference is 1 of
        // 65535, which would reveal a detour through 8 bits.
        m_fixture->open(KelvGLTest::patternImage(40, 30), 8);
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        const QByteArray after = m_fixture->pixels();
        const auto *a = reinterpret_cast<const quint16 *>(before.constData());
        const auto *b = reinterpret_cast<const quint16 *>(after.constData());
        int worst = 0;
        for (int i = 0; i < before.size() / 2; ++i)
            worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    }

    void polarToRectangularIsOneShot()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvToolPToR polar(nullptr);
        const QString fault = kelvOneShotFault(*m_fixture, polar);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The panels as shown; KELV_SCREENSHOT_DIR receives a picture of each.
    void panelsAsShown_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("lens") << "Lens" << "Lens Settings" << QStringList{"Remove Distortion", "Angle", "Scale"}
                              << QStringList{"distortionSlider", "angleSlider", "scaleSlider"}
                              << QStringList{"OK", "Cancel"};
        // These strings are matched against the panel as they are, so the spelling of "horizental"
        // and the difference between "Ok" and "OK" are part of the expectation.
        QTest::newRow("offset") << "Offset" << "Offset Settings" << QStringList{"Horizontal", "Vertical"}
                                << QStringList{"horizental", "vertical"} << QStringList{"Ok", "Cancel"};
        QTest::newRow("perspective") << "Perspective" << "Perspective Settings"
                                     << QStringList{"Angle", "Scale", "Vertical Perspective", "Horizontal Perspective"}
                                     << QStringList{"angleSlider", "scaleSlider", "verticalSlider", "horizontalSlider"}
                                     << QStringList{"OK", "Cancel"};
        QTest::newRow("pinch") << "Pinch" << "Pinch Settings" << QStringList{"Amount"} << QStringList{"amount"}
                               << QStringList{"OK", "Cancel"};
        // The three light controls end the label list of each lit filter, apart from ripple, which
        // adds its centre after them.
        const QStringList light{"Angle XY", "Angle Z", "Luminance"};
        QTest::newRow("glass") << "Glass"
                               << "Glass Settings"
                               << QStringList{"Surface Shape", "Roughness", "Refraction", "Scale"} + light
                               << QStringList{"roughness", "refraction", "scale", "anglexy", "anglez", "luminance"}
                               << QStringList{"OK", "Cancel"};
        QTest::newRow("flood") << "Flood" << "Flood Settings"
                               << QStringList{"Amplitude", "Offset", "Reflection", "Distance", "Scale", "Diffuse",
                                              "Diffuse Quality"} + light
                               << QStringList{"amplitude", "offset", "reflection", "distance", "scale", "diffuse",
                                              "anglexy", "anglez", "luminance"}
                               << QStringList{"OK", "Cancel"};
        QTest::newRow("raindrops") << "Rain Drops" << "Raindrops Settings"
                                   << QStringList{"Water Amount", "Size Spread", "Thickness", "Refraction", "Scale"} + light
                                   << QStringList{"amount", "size", "thickness", "refraction", "scale", "anglexy",
                                                  "anglez", "luminance"}
                                   << QStringList{"OK", "Cancel"};
        QTest::newRow("ripple") << "Ripple" << "Ripple Settings"
                                << QStringList{"Amplitude", "Offset", "Density", "Refraction", "Decay"} + light
                                       + QStringList{"Ripple center"}
                                << QStringList{"amplitude", "offset", "density", "refraction", "decay", "anglexy",
                                               "anglez", "luminance"}
                                << QStringList{"OK", "Cancel"};
        QTest::newRow("spherize") << "Spherize" << "Spherize Settings" << QStringList{"Amount", "Pattern"}
                                  << QStringList{"amount"} << QStringList{"Ok", "Cancel"};
        QTest::newRow("twirl") << "Twirl" << "Twirl Settings" << QStringList{"Angle:"} << QStringList{"angle"}
                               << QStringList{"OK", "Cancel"};
        QTest::newRow("wave") << "Wave" << "Wave Settings"
                              << QStringList{"Amplitude", "Angle", "Offset", "Density", "Refraction"} + light
                              << QStringList{"amplitude", "angle", "offset", "density", "refraction", "anglexy",
                                             "anglez", "luminance"}
                              << QStringList{"OK", "Cancel"};
        QTest::newRow("shear") << "Shear" << "Shear Settings" << QStringList{} << QStringList{}
                               << QStringList{"OK", "Cancel"};
        QTest::newRow("water marks") << "Water Marks" << "Watermarks Settings"
                                     << QStringList{"Water Amount", "Chaos", "Thickness", "Refraction", "Scale"} + light
                                     << QStringList{"amount", "chaos", "thickness", "refraction", "scale", "anglexy",
                                                    "anglez", "luminance"}
                                     << QStringList{"OK", "Cancel"};
    }
    // Starts the tool to get its panel, lets kelvPanelFault compare title, labels, controls and
    // buttons, then checks what is special to single tools. The last argument is a file-friendly
    // name: "Rain Drops" becomes "raindrops".
    void panelsAsShown()
    {
        QFETCH(QString, tool);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, buttons);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);
        filter->active(m_fixture->document());
        QWidget *panel = filter->getWidget();
        const QString fault = kelvPanelFault(panel, title, labels, controls, buttons, tool.toLower().remove(' '));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // None of these panels may offer a reset button; the shear panel's own button is called
        // defaultBtn and is checked below.
        QCOMPARE(panel->findChild<QPushButton *>("resetBtn"), nullptr);
        if (tool == "Offset") {
            QCOMPARE(panel->findChild<QRadioButton *>("wrapBtn")->text(), QString("Wrap"));
            QCOMPARE(panel->findChild<QRadioButton *>("clampBtn")->text(), QString("Clamp"));
        }
        if (tool == "Shear") {
            QVERIFY(panel->findChild<QRadioButton *>("wrapBtn")->isChecked());
            QCOMPARE(panel->findChild<QRadioButton *>("wrapBtn")->text(), QString("Wrap Around"));
            QCOMPARE(panel->findChild<QRadioButton *>("repeatBtn")->text(), QString("Repeat Edge Pixels"));
            QCOMPARE(panel->findChild<QGroupBox *>("groupBox")->title(), QString("Undefined Areas:"));
            auto *defaults = panel->findChild<QPushButton *>("defaultBtn");
            QCOMPARE(defaults->text(), QString("Defaults"));
            QVERIFY(defaults->width() >= 80);
            QVERIFY(panel->width() >= 358 && panel->height() >= 356);
        }
        if (tool == "Twirl")
            QCOMPARE(panel->findChild<QWidget *>("angle")->findChild<QDoubleSpinBox *>()->suffix(), QString("dg"));
        if (tool == "Lens") { // the three spin boxes share the widest one's width
            const int first = panel->findChild<QWidget *>("distortionSlider")->findChild<QDoubleSpinBox *>()->width();
            QCOMPARE(panel->findChild<QWidget *>("scaleSlider")->findChild<QDoubleSpinBox *>()->width(), first);
        }
        // The tool was started without being applied, so it is ended here before the unique_ptr
        // deletes it.
        filter->cancel();
    }

    // The filters with their own programs against their formulas on the CPU, on 8- and
    // 16-bit layers: every compared channel within 2 levels of 8 bits.
    void likeTheReference_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QRect>("selected"); // empty: nothing selected
        QTest::addColumn<Reference>("reference");
        QTest::addColumn<int>("bytesPerPixel");
        // The size of the layer that likeTheReference opens; the references need it to turn pixels
        // into fractions.
        const QSizeF pixels(64, 48);
        const float quarter = 0.7853982f;
        // Gives a selection's centre and size in fractions of the layer: QRect(8, 4, 40, 36)
        // becomes (0.4375, 0.4583) and (0.625, 0.75). The centre is worked out from left and width
        // because QRect::center() works in whole pixels and would be half a pixel off here.
        const auto box = [&](const QRect &rect) {
            return std::pair(QPointF((rect.left() + rect.width() / 2.0) / 64, (rect.top() + rect.height() / 2.0) / 48),
                             QSizeF(rect.width() / 64.0, rect.height() / 48.0));
        };
        const QRect selected(8, 4, 40, 36);
        const auto [middle, size] = box(selected);
        const WaveShape defaults{1, 0, 1, 0.5, quarter, quarter, 0.5};
        const WaveShape steep{1.5, 0.3, 2, 0.8, 1.0f, 0.3f, 1.2};
        // `depth` is bytes per pixel, so each filter runs on 8-bit and on 16-bit channels against
        // the same reference. The suffix keeps the row names apart.
        for (int depth : {4, 8}) {
            const QString bits = depth == 4 ? " (8 bits)" : " (16 bits)";
            const auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(name + bits)); };
            row("ripple at the defaults")
                << "Ripple"
                << kelvParamBytes(1.0, QPointF(0.5, 0.5), 0.0, 0.0, 1.0, 0.5, double(quarter), double(quarter), 0.5)
                << QRect() << Reference([=](double x, double y) {
                       return ripple(x, y, pixels, {0.5, 0.5}, 0, defaults);
                   })
                << depth;
            row("ripple off the middle, decaying")
                << "Ripple" << kelvParamBytes(1.5, QPointF(0.25, 0.75), 0.6, 0.3, 2.0, 0.8, 1.0, double(0.3f), 1.2)
                << QRect() << Reference([=](double x, double y) {
                       return ripple(x, y, pixels, {0.25, 0.75}, 0.6, steep);
                   })
                << depth;
            row("wave at the defaults")
                << "Wave" << kelvParamBytes(1.0, double(quarter), 0.0, 1.0, 0.5, double(quarter), double(quarter), 0.5)
                << QRect() << Reference([=](double x, double y) { return wave(x, y, pixels, quarter, defaults); })
                << depth;
            row("wave steep, lit low")
                << "Wave" << kelvParamBytes(1.5, 2.5, 0.3, 2.0, 0.8, 1.0, double(0.3f), 1.2) << QRect()
                << Reference([=](double x, double y) { return wave(x, y, pixels, 2.5f, steep); }) << depth;
            // Degrees become radians for the reference: 270 / 360 * 6.2831855 = 4.712. The next
            // row's -999 degrees is more than two and a half turns and shows that the angle is not
            // reduced to one turn, as its fading across the radius would then differ.
            row("twirl 270 in the selection's box")
                << "Twirl" << kelvParamBytes(270.0) << selected
                << Reference([=](double x, double y) { return twirl(x, y, middle, size, 270 / 360.0 * 6.2831855); })
                << depth;
            row("twirl -999 over the layer")
                << "Twirl" << kelvParamBytes(-999.0) << QRect() << Reference([=](double x, double y) {
                       return twirl(x, y, {0.5, 0.5}, {1, 1}, -999 / 360.0 * 6.2831855);
                   })
                << depth;
            row("spherize 80 % in the selection's box")
                << "Spherize" << kelvParamBytes(0.8, qint32(0)) << selected
                << Reference([=](double x, double y) { return spherize(x, y, middle, size, 0.8, 0); }) << depth;
            row("spherize -100 % over the layer")
                << "Spherize" << kelvParamBytes(-1.0, qint32(0)) << QRect()
                << Reference([=](double x, double y) { return spherize(x, y, {0.5, 0.5}, {1, 1}, -1, 0); }) << depth;
            row("spherize horizontally")
                << "Spherize" << kelvParamBytes(0.6, qint32(1)) << selected
                << Reference([=](double x, double y) { return spherize(x, y, middle, size, 0.6, 1); }) << depth;
            row("spherize vertically")
                << "Spherize" << kelvParamBytes(-0.7, qint32(2)) << QRect()
                << Reference([=](double x, double y) { return spherize(x, y, {0.5, 0.5}, {1, 1}, -0.7, 2); }) << depth;
            row("rectangular to polar in the selection's box")
                << "RectangularToPolar" << QByteArray() << QRect(16, 8, 40, 32)
                << Reference([=](double x, double y) {
                       // `box` is copied into this mapping and uses nothing but its argument, so
                       // calling it after this function has returned is fine. A reference to a
                       // local added to it would dangle.
                       const auto [c, s] = box(QRect(16, 8, 40, 32));
                       return rectangularToPolar(x, y, c, s);
                   })
                << depth;
            for (const auto &[name, points, type] :
                 {std::tuple{"shear wrapping around", QList<QPointF>{{0, 60}, {128, 200}, {255, 100}}, 0},
                  std::tuple{"shear repeating the edges", QList<QPointF>{{0, 0}, {90, 30}, {200, 240}, {255, 255}}, 1}}) {
                const QByteArray bytes = kelvShearBytes(points, type);
                // A second tool turns the bytes into the 256-entry table, and KelvShearTable
                // builds the texels from it. The reference thus shares the curve with the filter,
                // and the rows test how it is sampled and wrapped, not how the curve itself is
                // drawn.
                KelvToolShear reader(nullptr);
                reader.readParamBytes(bytes);
                KelvShearTable::Table table{};
                std::copy(reader.getMappingTable(), reader.getMappingTable() + 256, table.begin());
                // Shared, because the mapping outlives this loop and std::function copies what it
                // holds; copies then point at one array instead of duplicating it.
                auto texels = std::make_shared<KelvShearTable::Texels>();
                KelvShearTable().build(table, *texels);
                row(name) << "Shear" << bytes << (type == 1 ? selected : QRect())
                          << Reference([=, t = type](double x, double y) { return shear(x, y, *texels, t, 64); })
                          << depth;
            }
            for (const auto &[name, chaos, shape] :
                 {std::tuple{"water marks at the defaults", 0.5f, MarksShape{0.5, 0.5, 0.5, quarter, quarter, 0.5}},
                  std::tuple{"water marks everywhere, rough", 0.0f, MarksShape{1, 1, 1, 1.0f, 0.3f, 1.2}}}) {
                // Draws the relief the reference reads. The rows can hold only if the same chaos
                // gives the same relief in the tool under test. The words are copied because
                // `drawer` is gone at the end of this pass, before the mapping runs.
                KelvToolWatermarks drawer(nullptr);
                drawer.drawWatermarksCloud(256, 256, chaos);
                auto relief = std::make_shared<std::vector<unsigned>>(drawer.heightMap().words(),
                                                                      drawer.heightMap().words() + 256 * 256);
                const double lowest = drawer.minimumHeight(), highest = drawer.maximumHeight();
                // The scale is fixed at 1.0: watermarks() takes one relief texel per layer pixel
                // and would not describe another scale.
                row(name) << "Water Marks"
                          << kelvParamBytes(shape.amount, double(chaos), shape.thickness, shape.refraction, 1.0,
                                            double(shape.angleXY), double(shape.angleZ), shape.luminance)
                          << QRect() << Reference([=, m = shape](double x, double y) {
                                 return watermarks(x, y, pixels, *relief, lowest, highest, m);
                             })
                          << depth;
            }
            row("rectangular to polar over the layer")
                << "RectangularToPolar" << QByteArray() << QRect()
                << Reference([=](double x, double y) { return rectangularToPolar(x, y, {0.5, 0.5}, {1, 1}); }) << depth;
        }
    }
    // Compares all four channels with the source picture sampled at the reference's point, then
    // shaded and darkened. Unselected pixels get a plain Expected, so they must show their own old
    // colour. Unlike geometryLikeTheReference it allows for lighting and for 16-bit layers.
    void likeTheReference()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        QFETCH(QRect, selected);
        QFETCH(Reference, reference);
        QFETCH(int, bytesPerPixel);
        const int width = 64, height = 48;
        m_fixture->open(ramps(width, height), bytesPerPixel);
        if (!selected.isEmpty())
            kelvSelect(m_fixture->document(), selected);
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        const QByteArray after = m_fixture->pixels();
        // A filter that did nothing could still match where the distortion is small, so a change
        // is demanded first.
        QVERIFY(after != before);
        KelvSelection *selection = m_fixture->document()->getSelection();
        const double full = bytesPerPixel == 8 ? 65535 : 255;
        int compared = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int selectedBy = selection->getMask()[y * selection->getPaddedWidth() + x];
                if (selectedBy != 0 && selectedBy != 255)
                    continue;
                const double fx = (x + 0.5) / width, fy = (y + 0.5) / height;
                const Expected e = selectedBy ? reference(fx, fy) : Expected{fx, fy};
                if (!e.stable)
                    continue;
                for (int c = 0; c < 4; ++c) {
                    double want = sampleLinear(before, width, height, bytesPerPixel, e.x, e.y, c);
                    // Alpha is just resampled. For the colours the shade is added and clamped
                    // before the factor: 250 + 20 with a factor of 0.875 gives 255 * 0.875 = 223,
                    // not 270 * 0.875 = 236.
                    if (c < 3)
                        want = std::clamp(want + e.shade * full, 0.0, full) * e.factor;
                    const double got = sampleLinear(after, width, height, bytesPerPixel, fx, fy, c);
                    // Errors are scaled to 8-bit levels, so 2 levels mean 514 steps of a 16-bit
                    // channel.
                    QVERIFY2(std::abs(got - want) * 255 / full <= 2,
                             qPrintable(
                                 QString("(%1, %2) channel %3 is %4, not %5").arg(x).arg(y).arg(c).arg(got).arg(want)));
                }
                ++compared;
            }
        }
        // Unstable and partly selected pixels were skipped; more than 1536 of the 3072 must remain
        // for the row to mean anything.
        QVERIFY2(compared > width * height / 2, qPrintable(QString::number(compared)));
    }

    // Only the channels chosen change.
    void channelsChosen_data()
    {
        // `channels` is a bit mask with red 1, green 2 and blue 4, so 5 chooses red and blue.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("channels");
        const double quarter = double(0.7853982f);
        QTest::newRow("ripple, green") << "Ripple"
                                       << kelvParamBytes(1.0, QPointF(0.5, 0.5), 0.0, 0.0, 2.0, 0.5, quarter, quarter,
                                                         0.5)
                                       << 2;
        QTest::newRow("twirl, red and blue") << "Twirl" << kelvParamBytes(300.0) << 5;
        QTest::newRow("rectangular to polar, blue") << "RectangularToPolar" << QByteArray() << 4;
    }
    void channelsChosen()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        QFETCH(int, channels);
        const QImage picture = KelvGLTest::patternImage(40, 30);
        m_fixture->open(picture);
        m_fixture->document()->setCurrentChannel(channels);
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        const QByteArray after = m_fixture->pixels();
        QVector<int> changed(4, 0);
        // Counts changed bytes per channel. i % 4 is the channel since the layer has one byte for
        // each.
        for (int i = 0; i < before.size(); ++i)
            changed[i % 4] += before[i] != after[i] ? 1 : 0;
        // BGRA bytes: blue is channel bit 4, green 2, red 1; alpha stays unless all may move.
        QCOMPARE(changed[0] > 0, bool(channels & 4));
        QCOMPARE(changed[1] > 0, bool(channels & 2));
        QCOMPARE(changed[2] > 0, bool(channels & 1));
        QCOMPARE(changed[3], 0);
    }

    // A selection box beside the layer, or touching it with no width left, leaves the
    // layer as it was.
    void emptyBoxKeepsTheLayer_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QRect>("selected");
        // The test moves the 40-pixel-wide layer to x = 20. The first box covers columns 0 to 9
        // and misses it. The second covers 0 to 19 and ends exactly where the layer starts, so
        // their overlap has a height but no width, which a filter must not divide by.
        for (const QRect &rect : {QRect(0, 0, 10, 12), QRect(0, 4, 20, 10)}) {
            const QString where = rect.width() == 20 ? ", touching" : ", beside";
            QTest::newRow(qPrintable("twirl" + where)) << "Twirl" << kelvParamBytes(300.0) << rect;
            QTest::newRow(qPrintable("spherize" + where)) << "Spherize" << kelvParamBytes(-0.9, qint32(0)) << rect;
            QTest::newRow(qPrintable("spherize horizontally" + where))
                << "Spherize" << kelvParamBytes(0.9, qint32(1)) << rect;
            QTest::newRow(qPrintable("rectangular to polar" + where)) << "RectangularToPolar" << QByteArray() << rect;
        }
    }
    void emptyBoxKeepsTheLayer()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        QFETCH(QRect, selected);
        KelvLayer *layer = m_fixture->open(KelvGLTest::patternImage(40, 30));
        // Moved before the selection is made, so that the boxes lie to the left of the layer when
        // the filter works out its rectangle. The result is compared byte for byte.
        layer->setPosition(QPoint(20, 0));
        kelvSelect(m_fixture->document(), selected);
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        QCOMPARE(m_fixture->pixels(), before);
    }

    // A stored step replays on a tool never started (undo and batch playback) exactly as
    // OK rendered it.
    void replayLikeOk_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ripple") << "Ripple"
                                << kelvParamBytes(1.2, QPointF(0.3, 0.4), 0.2, 0.5, 3.0, 0.6, 2.0, 0.4, 1.0);
        QTest::newRow("spherize, vertical") << "Spherize" << kelvParamBytes(0.9, qint32(2));
        QTest::newRow("spherize, unknown pattern") << "Spherize" << kelvParamBytes(0.9, qint32(9));
        QTest::newRow("twirl") << "Twirl" << kelvParamBytes(-400.0);
        QTest::newRow("glass, circles") << "Glass" << kelvParamBytes(qint32(2), 1.0, 0.8, 0.3, 1.0, 0.6, 1.2);
        QTest::newRow("wave") << "Wave" << kelvParamBytes(0.7, 0.3, 0.1, 2.0, 0.4, 5.0, 0.5, 1.5);
        QTest::newRow("shear") << "Shear" << kelvShearBytes({QPointF(0, 90), QPointF(60, 20), QPointF(255, 180)}, 1);
        QTest::newRow("water marks") << "Water Marks" << kelvParamBytes(0.8, 0.3, 0.6, 0.9, 0.15, 2.0, 0.6, 1.1);
    }
    // Renders once as a user would, undoes it, and renders the same bytes with a fresh tool that
    // is never made active. Both start from the same pixels and selection, so the results must be
    // identical, without any tolerance.
    void replayLikeOk()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        kelvSelect(m_fixture->document(), QRect(4, 2, 30, 24));
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> shown = kelvMakeDistort(tool);
        kelvApplyWith(m_fixture->document(), shown.get(), bytes);
        const QByteArray rendered = m_fixture->pixels();
        // Without a visible change, comparing the replay with the first render would prove
        // nothing.
        QVERIFY(rendered != before);
        history()->stepBackward();
        QCOMPARE(m_fixture->pixels(), before);

        std::unique_ptr<KelvToolBase> replayed = kelvMakeDistort(tool);
        replayed->readParamBytes(bytes);
        replayed->applyEntire(true);
        QCOMPARE(m_fixture->pixels(), rendered);
        // The bytes single out the row with pattern 9. Its result must equal that of pattern 0 on
        // a newly opened picture, so a stored value outside the known patterns doesn't fail.
        if (bytes == kelvParamBytes(0.9, qint32(9))) { // rendered as Normal
            m_fixture->open(KelvGLTest::patternImage(40, 30));
            kelvSelect(m_fixture->document(), QRect(4, 2, 30, 24));
            kelvApplyWith(m_fixture->document(), shown.get(), kelvParamBytes(0.9, qint32(0)));
            QCOMPARE(m_fixture->pixels(), rendered);
        }
    }

    // After a replayed vertical step the next start of the tool shows Normal and renders
    // it: the program follows the pattern back.
    void spherizeStartsNormalAfterAReplay()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        const QByteArray before = m_fixture->pixels();
        // Renders the expected picture with a tool that has not seen another pattern, then undoes
        // it so that the tool under test starts from the same pixels.
        KelvToolSpherize normal(nullptr);
        kelvApplyWith(m_fixture->document(), &normal, kelvParamBytes(0.5, qint32(0)));
        const QByteArray expected = m_fixture->pixels();
        history()->stepBackward();

        KelvToolSpherize spherize(nullptr);
        spherize.readParamBytes(kelvParamBytes(0.5, qint32(2)));
        spherize.applyEntire(true);
        // Shows that the vertical pattern looks different here; if it didn't, the final comparison
        // could not tell which pattern was used.
        QVERIFY(m_fixture->pixels() != expected);
        // Opens the picture afresh and confirms that its bytes match the first opening, since
        // `expected` was rendered from those.
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        QCOMPARE(m_fixture->pixels(), before);

        spherize.active(m_fixture->document());
        QVERIFY(spherize.isActive());
        auto *box = spherize.getWidget()->findChild<QComboBox *>("patternCBox");
        QCOMPARE(box->currentText(), QString("Normal"));
        // Typing 50 into the panel stands for the 0.5 in the bytes above: the box shows per cent.
        // ok() then renders through the panel's path and has to match `expected` exactly.
        kelvType(spherize.getWidget()->findChild<QWidget *>("amount")->findChild<QDoubleSpinBox *>(), "50");
        spherize.ok();
        QCOMPARE(m_fixture->pixels(), expected);
    }

    void rectangularToPolarIsOneShot()
    {
        m_fixture->open(KelvGLTest::patternImage(40, 30));
        KelvToolRToP polar(nullptr);
        const QString fault = kelvOneShotFault(*m_fixture, polar);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // A one-shot tool has no running state to adjust, and this one must also report that it
        // takes no wheel input.
        QVERIFY(!polar.isSupportWheel());
    }

    // The filters drawn from a relief or a curve as a person sees them, on a picture with
    // soft and hard edges: the picture changes, stays opaque and keeps its mean colour
    // near; KELV_SCREENSHOT_DIR receives each result beside the picture.
    void reliefsAsRendered_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QByteArray>("bytes");
        const double quarter = double(0.7853982f);
        QTest::newRow("flood") << "Flood" << kelvParamBytes(0.5, 0.2, 0.85, 1.0, 1.0, 0.0, qint32(64), quarter, quarter, 0.5);
        QTest::newRow("glass") << "Glass" << kelvParamBytes(qint32(0), 0.8, 0.5, 1.0, quarter, quarter, 0.5);
        QTest::newRow("raindrops") << "Rain Drops" << kelvParamBytes(0.5, 0.5, 0.5, 0.5, 1.0, quarter, quarter, 0.5);
        QTest::newRow("watermarks") << "Water Marks" << kelvParamBytes(0.5, 0.5, 0.5, 0.5, 1.0, quarter, quarter, 0.5);
        QTest::newRow("shear") << "Shear" << kelvShearBytes({QPointF(0, 128), QPointF(80, 190), QPointF(170, 70), QPointF(255, 128)}, 0);
    }
    // These filters have no full CPU reference here, so broad properties are checked: something
    // changes, alpha stays 255 and the mean grey moves by less than 40 levels.
    void reliefsAsRendered()
    {
        QFETCH(QString, tool);
        QFETCH(QByteArray, bytes);
        QImage picture(320, 240, QImage::Format_ARGB32);
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 0, 240);
        sky.setColorAt(0, QColor(70, 130, 220));
        sky.setColorAt(1, QColor(240, 220, 170));
        // Covers the whole image with opaque colours. QImage leaves its memory uninitialised, and
        // the alpha check below needs an opaque start.
        painter.fillRect(picture.rect(), sky);
        painter.setBrush(QColor(250, 200, 40));
        painter.drawEllipse(QPoint(230, 70), 40, 40);
        for (int x = 0; x < 320; x += 40)
            painter.fillRect(x, 170, 20, 70, QColor(40, 90, 50));
        // Ends painting before the picture is handed on, so that no painter is active on the image
        // while it is read.
        painter.end();
        m_fixture->open(picture);
        const QByteArray before = m_fixture->pixels();
        std::unique_ptr<KelvToolBase> filter = kelvMakeDistort(tool);
        kelvApplyWith(m_fixture->document(), filter.get(), bytes);
        const QImage result = kelvLayerImage(m_fixture->pixels(), 320, 240);
        QVERIFY(m_fixture->pixels() != before);
        double shift = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                const QRgb a = picture.pixel(x, y), b = result.pixel(x, y);
                QCOMPARE(qAlpha(b), 255);
                // Signed, so lighter and darker pixels cancel: this measures a drift of the whole
                // picture, not how strongly single pixels changed.
                shift += qGray(b) - qGray(a);
            }
        }
        shift /= 320 * 240;
        QVERIFY2(std::abs(shift) < 40, qPrintable(QString::number(shift)));
        if (tool == "Flood") { // the water lies below the waterline, 0.3 of the height above the bottom
            for (int y = 0; y < 240; ++y) {
                int changed = 0;
                for (int x = 0; x < 320; ++x)
                    changed += result.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
                // 0.7 * 240 puts the water line at row 168. Rows above it must be untouched, rows
                // 168 and 169 may go either way, and from row 170 on each row must contain at
                // least one changed pixel.
                QVERIFY2(y < 168 ? changed == 0 : (y < 170 || changed > 0), qPrintable(QString("row %1").arg(y)));
            }
        }
        // Unset or empty means no file is written. Otherwise the original goes on the left and the
        // result on the right, and a failed save fails the test.
        const QString folder = qEnvironmentVariable("KELV_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QImage both(640, 240, QImage::Format_ARGB32);
            QPainter side(&both);
            side.drawImage(0, 0, picture);
            side.drawImage(320, 0, result);
            side.end();
            QVERIFY(both.save(folder + "/rendered-" + tool.toLower().remove(' ') + ".png"));
        }
    }
};


// Creates the application object and runs the private slots, pairing each test with the function
// of the same name ending in _data. Since the class with Q_OBJECT is defined in this source file,
// moc's output has to be included after it.
QTEST_MAIN(TestKelvDistortRender)
#include "tst_kelvdistortrender.moc"
