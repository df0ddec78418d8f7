/*
 * Counts 8-bit pixels into five tables that share m_bins, each at its own offset: red, green,
 * blue, gray and luminosity. updateData() fills them, derives m_ar and m_ab from the nearly grey
 * pixels and ends with the maxima; the clip methods then work on shares of the pixel count. An
 * update adds to the bins but replaces the pixel count, so clear() goes before each new picture.
 */
#include "KelvHistogram.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

KelvHistogram::KelvHistogram() = default;

void KelvHistogram::clear()
{
    m_bins.fill(0);
    m_maxValue = m_redMax = m_greenMax = m_blueMax = m_luminosityMax = 0;
}

void KelvHistogram::updateData(const Pixel8bit *pixels, int width, int rows)
{
    const qint64 count = qint64(qMax(width, 0)) * qMax(rows, 0);
    qint64 nearGrey = 0;
    double sumY = 0, sumCb = 0, sumCr = 0;
    for (qint64 i = 0; i < count; ++i) {
        const int r = pixels[i].red, g = pixels[i].green, b = pixels[i].blue;
        ++m_bins[size_t(kRed + r)];
        ++m_bins[size_t(kGreen + g)];
        ++m_bins[size_t(kBlue + b)];
        ++m_bins[size_t(kGray + (r + g + b) / 3)];
        // Red 200, green 100, blue 50 counts at gray 116 (350 / 3) and at luminosity 124 (58.7 +
        // 59.8 + 5.7 = 124.2).
        const double y = (0.587 * g + 0.299 * r) + 0.114 * b;
        ++m_bins[size_t(kLuminosity + int(y))];
        const double cb = 0.5 * b - 0.3313 * g - 0.1687 * r;
        const double cr = 0.5 * r - 0.4187 * g - 0.0813 * b;
        // Nearly grey means that brightness outweighs colour by more than m_phi: the pixel above
        // gives 124.2 - 41.87 - 54.065 = 28.265, while a pure grey of 100 gives the full 100.
        if (y - std::fabs(cb) - std::fabs(cr) > m_phi) {
            ++nearGrey;
            sumY += y;
            sumCb += cb;
            sumCr += cr;
        }
    }

    m_ar = m_ab = 0;
    if (nearGrey > 0 && rows >= 1) {
        const double ym = sumY / nearGrey, cbm = sumCb / nearGrey, crm = sumCr / nearGrey;
        const double a1 = 0.5 * ym + 0.701 * crm;
        const double a2 = 0.866 * cbm + 0.5 * ym;
        const double b1 = -0.0813 * ym - 0.1441 * cbm;
        const double b2 = -0.1687 * ym - 0.2365 * crm;
        const double c1 = 0.3313 * ym - 0.114 * cbm - 0.2366 * crm;
        const double c2 = 0.4187 * ym - 0.1441 * cbm - 0.299 * crm;
        // Cramer's rule for a1 * ar + b1 * ab = c2 and b2 * ar + a2 * ab = c1. Averages with cb
        // and cr at 0 give 1 for both; without nearly grey pixels both stay 0.
        m_ar = (b1 * c1 - a2 * c2) / (b1 * b2 - a1 * a2);
        m_ab = (a1 * c1 - b2 * c2) / (a1 * a2 - b1 * b2);
    }
    m_countedPixels = int(count);
    countMaxValue();
}

int KelvHistogram::maximumOf(int offset) const
{
    return *std::max_element(m_bins.begin() + offset, m_bins.begin() + offset + kBins);
}

void KelvHistogram::countMaxValue()
{
    m_maxValue = maximumOf(kGray);
    m_redMax = maximumOf(kRed);
    m_greenMax = maximumOf(kGreen);
    m_blueMax = maximumOf(kBlue);
    m_luminosityMax = maximumOf(kLuminosity);
    const int colourMax = std::max({m_redMax, m_greenMax, m_blueMax});
    // The quotient is the bin height of a perfectly even channel; a taller colour bin hands the
    // choice to the luminosity table.
    m_maxValue = colourMax <= m_countedPixels / kBins ? colourMax : spikeTolerantMaximum();
}

// A tall spike may overflow a drawing: about the top 2.5 % of the occupied bins are
// let through, and the display scales to the next value down.
int KelvHistogram::spikeTolerantMaximum() const
{
    // The occupied bins themselves: the first n bins would miss them when the picture's
    // tones sit high (one colour gave a maximum of 0).
    const int *luminosity = getLuminosityHistogram();
    std::vector<int> scratch;
    std::copy_if(luminosity, luminosity + kBins, std::back_inserter(scratch), [](int bin) { return bin != 0; });
    const int occupied = int(scratch.size());
    if (occupied == 0)
        return 0;
    // 256 occupied bins give 6, so the sixth largest count is returned.
    const int k = int(occupied * 0.025);
    // With fewer than 40 occupied bins nothing overflows: the largest value.
    const size_t rank = size_t(qMax(k, 1));
    std::partial_sort(scratch.begin(), scratch.begin() + long(rank), scratch.end(), std::greater<int>());
    return scratch[rank - 1];
}

int KelvHistogram::clip(int offset, float fraction) const
{
    if (m_countedPixels <= 0)
        return 255;
    long double sum = 0;
    for (int i = 0; i < kBins; ++i) {
        sum += m_bins[size_t(offset + i)];
        // With 100 pixels, counts of 10, 15 and 5 and a fraction of 0.25, the running shares are
        // 0.10, 0.25 and 0.30; the share has to exceed the fraction, so bin 2 is returned.
        if (sum / m_countedPixels > static_cast<long double>(fraction))
            return i;
    }
    return 255;
}

int KelvHistogram::clipGray(float fraction) const
{
    return clip(kGray, fraction);
}

int KelvHistogram::clipRed(float fraction) const
{
    return clip(kRed, fraction);
}

int KelvHistogram::clipGreen(float fraction) const
{
    return clip(kGreen, fraction);
}

int KelvHistogram::clipBlue(float fraction) const
{
    return clip(kBlue, fraction);
}
