#ifndef KELVMASKFILTER_H
#define KELVMASKFILTER_H

#include <QRect>

#include <vector>

// Gaussian feathering and median filtering of one-byte-a-pixel mask rows (the
// selection's host buffer). Positions outside the mask read its edge pixels. Weighted
// sums are rounded to the nearest byte, so solid 255 and empty 0 areas keep their
// values. Row loops run in parallel (OpenMP); the caller's thread waits for them.
class KelvMaskFilter
{
public:
    KelvMaskFilter(unsigned char *data, int width, int height, int stride);

    // The normalised taps for a radius: 2 * ceil(radius - 0.5) + 1 of them, each the
    // normal density (sigma = radius / 3) integrated over one pixel. Empty for radius <= 0.
    static std::vector<float> gaussianKernel(float radius);
    static int kernelSize(float radius);
    // The outer product of the kernel with itself, row by row.
    static std::vector<float> gaussianKernel2D(float radius);

    // One pixel convolved with `size` taps spread `step` pixels apart.
    unsigned char convHorizontal(int x, int y, const float *kernel, int size, int step) const;
    unsigned char convVertical(int x, int y, const float *kernel, int size, int step) const;
    // A size x size kernel stored row by row.
    unsigned char conv2D(int x, int y, const float *kernel, int size, int step) const;

    // Blurs `outer` with the separable kernel, a horizontal then a vertical stage; the
    // solid `inner` (empty for none), shrunk by the kernel's reach, is skipped.
    void feather2way(QRect inner, QRect outer, float radius);
    // Blurs the frame between `outer` and `inner` in passes of the 2D kernel whose tap
    // spacing grows by 3.5 each pass, so large radii cost few taps.
    void featherRepeatMethod(QRect inner, QRect outer, float radius);
    // Every pixel of `rect` becomes the median of its (2 * radius + 1)^2 neighbours.
    void medianFilter(int radius, QRect rect);

private:
    struct Kernel {
        const float *taps;
        int rows;
        int columns;
        int step;
    };

    QRect bounds() const { return QRect(0, 0, m_width, m_height); }
    const unsigned char *row(int y) const;
    // Convolves `count` pixels of row y from column x0 into `out`.
    void convolve(const Kernel &kernel, int y, int x0, int count, unsigned char *out) const;
    // Convolves every pixel of `region` except the inside of `solid` (its edge rows and
    // columns included), reading the buffer as it was before the stage.
    void convolveRegion(const Kernel &kernel, QRect region, QRect solid);

    unsigned char *m_data;
    int m_width;
    int m_height;
    int m_stride;
};

#endif // KELVMASKFILTER_H
