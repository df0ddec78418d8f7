/*
 * Selects the connected region of pixels whose colour is close to that of a seed pixel, writing
 * 255 into a mask and returning the region's bounding rectangle. Both grow() forms end in
 * growHost(), which checks the input, scales the tolerance and picks the pixel type; growPixels()
 * then does the fill. The restricted form also limits the region to the nonzero bytes of a second
 * mask.
 */
#include "KelvAlgorithmGrow.h"

#include "KelvPictureHost.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr qint64 kFarApart = 65536;

// The constraint of the restricted form; unlimited when data is null.
struct Constraint {
    const unsigned char *data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    int offsetX = 0;
    int offsetY = 0;

    bool allows(int x, int y) const
    {
        if (!data)
            return true;
        // Picture coordinates are shifted into the constraint: x 5 with offset 10 tests column 15.
        // Whatever falls outside it is refused.
        const int cx = offsetX + x, cy = offsetY + y;
        return cx >= 0 && cy >= 0 && cx < width && cy < height && data[qint64(cy) * stride + cx] != 0;
    }
};

template <typename Pixel>
qint64 distance(const Pixel *pixels, qint64 i, qint64 j, float maximum)
{
    const Pixel &a = pixels[i];
    const Pixel &b = pixels[j];
    if (std::abs(int(a.alpha) - int(b.alpha)) > 128)
        return kFarApart;
    // Colours are weighted by opacity, so two fully transparent pixels are equal whatever colour
    // they hold.
    const float wi = a.alpha / maximum;
    const float wj = b.alpha / maximum;
    const qint64 db = qint64(wi * a.blue - wj * b.blue);
    const qint64 dg = qint64(wi * a.green - wj * b.green);
    const qint64 dr = qint64(wi * a.red - wj * b.red);
    return db * db + dg * dg + dr * dr;
}

struct Point {
    int x;
    int y;
};

// Bytes already set in the mask act as walls: they are neither entered nor counted in the bounds.
// The mask needs width * height bytes without row padding.
template <typename Pixel>
QRect growPixels(const Pixel *pixels, int width, int height, unsigned char *mask, double threshold, int seedX,
                 int seedY, const Constraint &constraint, float maximum)
{
    const qint64 seed = qint64(seedY) * width + seedX;
    // A rectangle of zero size is null to QRect, so the first union replaces it. It is returned as
    // it is when the constraint refuses the seed.
    QRect bounds(seedX, seedY, 0, 0);
    // A pixel is marked when it is pushed, so each is pushed once; since every test is
    // against the seed, the region is the same as marking it when it is taken off.
    std::vector<Point> stack;
    auto push = [&](int x, int y) {
        mask[qint64(y) * width + x] = 255;
        stack.push_back({x, y});
    };
    if (constraint.allows(seedX, seedY))
        push(seedX, seedY);
    auto consider = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        const qint64 index = qint64(y) * width + x;
        if (mask[index] == 0 && distance(pixels, seed, index, maximum) <= threshold && constraint.allows(x, y))
            push(x, y);
    };
    // An explicit stack keeps large regions from exhausting the call stack. Neighbours are the
    // four sharing an edge, so regions touching only at a corner stay separate.
    while (!stack.empty()) {
        const Point point = stack.back();
        stack.pop_back();
        bounds |= QRect(point.x, point.y, 1, 1);
        consider(point.x - 1, point.y);
        consider(point.x + 1, point.y);
        consider(point.x, point.y - 1);
        consider(point.x, point.y + 1);
    }
    return bounds;
}

QRect growHost(KelvPictureHost *host, unsigned char *mask, float tolerance, int x, int y,
               const Constraint &constraint)
{
    if (!host || !mask || !host->getData() || x < 0 || y < 0 || x >= host->getWidth() || y >= host->getHeight())
        return QRect();
    // The tolerance is per channel: 10 gives 300, just reached when all three channels differ by
    // 10.
    const float squared = 3.0f * tolerance * tolerance;
    // Eight bytes per pixel means 16-bit channels. The tolerance is on the 8-bit scale, so its
    // square grows by 256 * 256 = 65536.
    if (host->getPixelWidth() == 8)
        return growPixels(reinterpret_cast<const Pixel16bit *>(host->getData()), host->getWidth(),
                          host->getHeight(), mask, double(squared) * 65536.0, x, y, constraint, 65535.0f);
    return growPixels(reinterpret_cast<const Pixel8bit *>(host->getData()), host->getWidth(), host->getHeight(),
                      mask, double(squared), x, y, constraint, 255.0f);
}

} // namespace

qint64 KelvAlgorithmGrow::getDistance8bit(const Pixel8bit *pixels, qint64 i, qint64 j)
{
    return distance(pixels, i, j, 255.0f);
}

qint64 KelvAlgorithmGrow::getDistance16bit(const Pixel16bit *pixels, qint64 i, qint64 j)
{
    return distance(pixels, i, j, 65535.0f);
}

QRect KelvAlgorithmGrow::grow(KelvPictureHost *host, unsigned char *mask, float tolerance, int x, int y)
{
    return growHost(host, mask, tolerance, x, y, Constraint());
}

QRect KelvAlgorithmGrow::grow(KelvPictureHost *host, unsigned char *mask, float tolerance, int x, int y,
                              const unsigned char *constraint, int constraintWidth, int constraintHeight,
                              int offsetX, int offsetY)
{
    const int cx = offsetX + x, cy = offsetY + y;
    if (!constraint || cx < 0 || cy < 0 || cx >= constraintWidth || cy >= constraintHeight)
        return QRect();
    // Constraint rows are padded to a multiple of 4 bytes: a width of 5 gives a stride of 8, and 8
    // stays 8.
    Constraint limit{constraint, constraintWidth, constraintHeight, (constraintWidth + 3) / 4 * 4, offsetX, offsetY};
    return growHost(host, mask, tolerance, x, y, limit);
}
