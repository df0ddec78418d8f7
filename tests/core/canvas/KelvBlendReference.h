#ifndef KELVBLENDREFERENCE_H
#define KELVBLENDREFERENCE_H

#include <QColor>
#include <QImage>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>

// The compositing of the canvas computed on the CPU, pixel by pixel in doubles, from the
// usual definitions of the blend modes, to check what the GPU draws.
namespace KelvBlendReference {

using Rgb = std::array<double, 3>;

inline double lum(const Rgb &c)
{
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
}

inline Rgb clipColor(Rgb c)
{
    const double l = lum(c);
    const double n = std::min({c[0], c[1], c[2]});
    const double x = std::max({c[0], c[1], c[2]});
    for (double &v : c) {
        if (n < 0)
            v = l + (v - l) * l / (l - n);
    }
    for (double &v : c) {
        if (x > 1)
            v = l + (v - l) * (1 - l) / (x - l);
    }
    return c;
}

inline Rgb setLum(Rgb c, double l)
{
    const double d = l - lum(c);
    for (double &v : c)
        v += d;
    return clipColor(c);
}

inline double sat(const Rgb &c)
{
    return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
}

inline Rgb setSat(Rgb c, double s)
{
    const double n = std::min({c[0], c[1], c[2]});
    const double x = std::max({c[0], c[1], c[2]});
    for (double &v : c)
        v = x > n ? (v - n) * s / (x - n) : 0;
    return c;
}

inline double dodge(double b, double s)
{
    return b == 0 ? 0 : s == 1 ? 1 : std::min(1.0, b / (1 - s));
}

inline double burn(double b, double s)
{
    return b == 1 ? 1 : s == 0 ? 0 : 1 - std::min(1.0, (1 - b) / s);
}

inline double hardLight(double b, double s)
{
    return s <= 0.5 ? b * 2 * s : b + (2 * s - 1) - b * (2 * s - 1);
}

inline double separable(int mode, double b, double s)
{
    switch (mode) {
    case 20: return std::min(b, s);
    case 30: return b * s;
    case 40: return burn(b, s);
    case 50: return std::max(0.0, b + s - 1);
    case 70: return std::max(b, s);
    case 80: return b + s - b * s;
    case 90: return dodge(b, s);
    case 100: return std::min(1.0, b + s);
    case 120: return hardLight(s, b);
    case 130: {
        if (s <= 0.5)
            return b - (1 - 2 * s) * b * (1 - b);
        const double d = b <= 0.25 ? ((16 * b - 12) * b + 4) * b : std::sqrt(b);
        return b + (2 * s - 1) * (d - b);
    }
    case 140: return hardLight(b, s);
    case 150: return s <= 0.5 ? burn(b, 2 * s) : dodge(b, 2 * s - 1);
    case 160: return std::clamp(b + 2 * s - 1, 0.0, 1.0);
    case 170: return s <= 0.5 ? std::min(b, 2 * s) : std::max(b, 2 * s - 1);
    case 180: return b + s >= 1 ? 1 : 0;
    case 190: return std::abs(b - s);
    case 200: return b + s - 2 * b * s;
    default: return s;
    }
}

inline Rgb blend(int mode, const Rgb &b, const Rgb &s)
{
    const double sumS = s[0] + s[1] + s[2], sumB = b[0] + b[1] + b[2];
    switch (mode) {
    case 60: return sumS < sumB ? s : b;
    case 110: return sumS > sumB ? s : b;
    case 210: return setLum(setSat(s, sat(b)), lum(b));
    case 220: return setLum(setSat(b, sat(s)), lum(b));
    case 230: return setLum(s, lum(b));
    case 240: return setLum(b, lum(s));
    default: return {separable(mode, b[0], s[0]), separable(mode, b[1], s[1]), separable(mode, b[2], s[2])};
    }
}

inline Rgb rgbOf(QRgb c)
{
    return {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0};
}

inline QRgb toRgb(const Rgb &c)
{
    auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return qRgb(byte(c[0]), byte(c[1]), byte(c[2]));
}

// One layer pixel `src` with coverage `cover` (mask x opacity, 0 to 1) over an opaque
// destination pixel in blend mode `mode`.
inline QRgb over(QRgb dst, QRgb src, double cover, int mode)
{
    const double a = qAlpha(src) / 255.0 * cover;
    const Rgb b = rgbOf(dst);
    Rgb m = blend(mode, b, rgbOf(src));
    for (int i = 0; i < 3; ++i)
        m[i] = a * std::clamp(m[i], 0.0, 1.0) + (1 - a) * b[i];
    return toRgb(m);
}

// The checkerboard under the composite: 8 x 8 squares from the framebuffer's corner.
inline QRgb checker(int x, int y)
{
    return (x / 8 + y / 8) % 2 ? qRgb(204, 204, 204) : qRgb(255, 255, 255);
}

// A layer of a document at full resolution.
struct Layer {
    QImage image; // ARGB32, straight alpha
    QPoint position;
    int mode = 0;
    double opacity = 1;
    QImage mask; // Grayscale8 of the image's size, or null
};

// The composite of the document's part starting at `origin` (document pixels), as the
// canvas draws it at 100 %: the checkerboard, then the layers from the bottom; the bottom
// layer always blends normally.
inline QImage composite(const QVector<Layer> &layers, QSize size, QPoint origin = QPoint())
{
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            QRgb c = checker(x, y);
            for (int i = 0; i < layers.size(); ++i) {
                const Layer &l = layers[i];
                const QPoint p = QPoint(x, y) + origin - l.position;
                if (!l.image.rect().contains(p))
                    continue;
                const double m = l.mask.isNull() ? 1.0 : qRed(l.mask.pixel(p)) / 255.0;
                c = over(c, l.image.pixel(p), l.opacity * m, i == 0 ? 0 : l.mode);
            }
            out.setPixel(x, y, c);
        }
    }
    return out;
}

// The document composited over transparent black with straight alpha, as the export
// draws it: where the composite below is transparent a layer shows as it is.
inline QImage compositeOnTransparent(const QVector<Layer> &layers, QSize size)
{
    QImage out(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            Rgb c{0, 0, 0};
            double alpha = 0;
            for (int i = 0; i < layers.size(); ++i) {
                const Layer &l = layers[i];
                const QPoint p = QPoint(x, y) - l.position;
                if (!l.image.rect().contains(p))
                    continue;
                const QRgb src = l.image.pixel(p);
                const double m = l.mask.isNull() ? 1.0 : qRed(l.mask.pixel(p)) / 255.0;
                const double a = qAlpha(src) / 255.0 * l.opacity * m;
                const Rgb s = rgbOf(src);
                const Rgb blended = blend(i == 0 ? 0 : l.mode, c, s);
                const double outAlpha = a + alpha * (1 - a);
                Rgb next{0, 0, 0};
                for (int k = 0; k < 3 && outAlpha > 0; ++k) {
                    const double mixed = s[k] + (std::clamp(blended[k], 0.0, 1.0) - s[k]) * alpha;
                    next[k] = (a * mixed + (1 - a) * alpha * c[k]) / outAlpha;
                }
                c = next;
                alpha = outAlpha;
            }
            const QRgb rgb = toRgb(c);
            out.setPixel(x, y, qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), int(std::lround(alpha * 255))));
        }
    }
    return out;
}

// The largest of `difference(p, q)` over the pixels of two images of one size.
template <typename Difference>
int maxDifferenceBy(const QImage &a, const QImage &b, Difference difference, QPoint *where)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int d = difference(a.pixel(x, y), b.pixel(x, y));
            if (d > worst) {
                worst = d;
                if (where)
                    *where = QPoint(x, y);
            }
        }
    }
    return worst;
}

inline int colourDifference(QRgb p, QRgb q)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
}

// The largest difference of a colour channel between two images of one size.
inline int maxDifference(const QImage &a, const QImage &b, QPoint *where = nullptr)
{
    return maxDifferenceBy(a, b, colourDifference, where);
}

// The same with alpha; colours count only where both pixels are clearly visible, since
// faint colours are stored with few bits.
inline int maxDifferenceArgb(const QImage &a, const QImage &b, QPoint *where = nullptr)
{
    return maxDifferenceBy(
        a, b,
        [](QRgb p, QRgb q) {
            const int alpha = std::abs(qAlpha(p) - qAlpha(q));
            return qAlpha(p) >= 32 && qAlpha(q) >= 32 ? std::max(alpha, colourDifference(p, q)) : alpha;
        },
        where);
}

} // namespace KelvBlendReference

#endif // KELVBLENDREFERENCE_H
