#ifndef KELVHISTOGRAM_H
#define KELVHISTOGRAM_H

#include "KelvCoreGlobal.h"
#include "KelvPixelTypes.h"

#include <array>

// Five 256-bin histograms of 8-bit pixels (gray, red, green, blue, luminosity) with
// one display maximum shared by all of them, clip levels for automatic levels, and two
// white-balance coefficients estimated from the near-grey pixels. The bins are held by
// value: copying a histogram copies them.
class KELVCORE_EXPORT KelvHistogram
{
public:
    static constexpr int kBins = 256;

    KelvHistogram();

    // Zeroes the bins and the maxima.
    void clear();
    // Adds width x rows packed pixels to the bins (the caller clears first), estimates
    // the white-balance coefficients and recomputes the maxima.
    void updateData(const Pixel8bit *pixels, int width, int rows);
    void countMaxValue();

    int clipGray(float fraction) const;
    int clipRed(float fraction) const;
    int clipGreen(float fraction) const;
    int clipBlue(float fraction) const;

    int *getGrayHistogram() { return m_bins.data() + kGray; }
    int *getRedHistogram() { return m_bins.data() + kRed; }
    int *getGreenHistogram() { return m_bins.data() + kGreen; }
    int *getBlueHistogram() { return m_bins.data() + kBlue; }
    int *getLuminosityHistogram() { return m_bins.data() + kLuminosity; }
    const int *getGrayHistogram() const { return m_bins.data() + kGray; }
    const int *getRedHistogram() const { return m_bins.data() + kRed; }
    const int *getGreenHistogram() const { return m_bins.data() + kGreen; }
    const int *getBlueHistogram() const { return m_bins.data() + kBlue; }
    const int *getLuminosityHistogram() const { return m_bins.data() + kLuminosity; }

    // Every maximum getter answers the display maximum drawings scale to.
    int getMaxValue() const { return m_maxValue; }
    int getGrayMaxValue() const { return m_maxValue; }
    int getRedMaxValue() const { return m_maxValue; }
    int getGreenMaxValue() const { return m_maxValue; }
    int getBlueMaxValue() const { return m_maxValue; }
    int getLuminosityMaxValue() const { return m_maxValue; }

    int getCountedPixels() const { return m_countedPixels; }
    void setCountedPixels(int count) { m_countedPixels = count; }
    double getPhi() const { return m_phi; }
    void setPhi(double phi) { m_phi = phi; }
    double getAr() const { return m_ar; }
    void setAr(double ar) { m_ar = ar; }
    double getAb() const { return m_ab; }
    void setAb(double ab) { m_ab = ab; }

private:
    static constexpr int kGray = 0;
    static constexpr int kRed = 256;
    static constexpr int kGreen = 512;
    static constexpr int kBlue = 768;
    static constexpr int kLuminosity = 1024;

    int clip(int offset, float fraction) const;
    int maximumOf(int offset) const;
    int spikeTolerantMaximum() const;

    std::array<int, 5 * kBins> m_bins{};
    int m_maxValue = 0;
    int m_redMax = 0;
    int m_greenMax = 0;
    int m_blueMax = 0;
    int m_luminosityMax = 0;
    int m_countedPixels = 0;
    double m_phi = 0;
    double m_ar = 0;
    double m_ab = 0;
};

#endif // KELVHISTOGRAM_H
