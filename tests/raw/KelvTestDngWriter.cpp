/*
 * Writes a DNG as a TIFF with one directory and one uncompressed strip of 16-bit samples. write()
 * sets the tags from the fields of the struct, fills a buffer through valueAt(), stores it as
 * strip 0 and writes the directory last. It returns false when the file cannot be opened or one of
 * the two writes fails.
 */
#include "KelvTestDngWriter.h"

#include <tiffio.h>

#include <algorithm>
#include <memory>

namespace {

constexpr uint16_t kCfaPhotometric = 32803;
constexpr uint16_t kLinearRawPhotometric = 34892;
constexpr uint16_t kD65Illuminant = 21;

// Lets unique_ptr close the file on each way out of write(). It is not called for the null pointer
// of a failed open.
struct TiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

} // namespace

uint16_t KelvTestDngWriter::valueAt(int row, int col, int plane) const
{
    if (sample)
        return sample(row, col, plane);
    const float level = black.empty() ? 0.0f : black.front();
    // Grows along the rows and stays below 1, so the value does not reach white. For 24 x 24
    // pixels the last sample of plane 2 gives (575 + 14) / (576 + 14) = 589 / 590.
    const double t = double(row * width + col + plane * 7) / double(width * height + 14);
    return uint16_t(level + t * (double(white) - level));
}

bool KelvTestDngWriter::write(const QString &path) const
{
    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(path.toLocal8Bit().constData(), "w"));
    if (!tiff)
        return false;
    TIFF *t = tiff.get();
    const int spp = samplesPerPixel();
    const uint8_t version[4] = {1, 4, 0, 0};
    const uint8_t backward[4] = {1, 1, 0, 0};

    TIFFSetField(t, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(spp));
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // As many rows to a strip as the picture has, so that the one strip written below holds it
    // all.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, uint32_t(height));
    TIFFSetField(t, TIFFTAG_ORIENTATION, uint16_t(orientation));
    TIFFSetField(t, TIFFTAG_MAKE, make.c_str());
    TIFFSetField(t, TIFFTAG_MODEL, model.c_str());
    TIFFSetField(t, TIFFTAG_DNGVERSION, version);
    TIFFSetField(t, TIFFTAG_DNGBACKWARDVERSION, backward);
    TIFFSetField(t, TIFFTAG_UNIQUECAMERAMODEL, (make + " " + model).c_str());
    if (layout == Mosaic) {
        const uint16_t dim[2] = {uint16_t(patternRows), uint16_t(patternCols)};
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, kCfaPhotometric);
        TIFFSetField(t, TIFFTAG_CFAREPEATPATTERNDIM, dim);
        TIFFSetField(t, TIFFTAG_CFAPATTERN, uint16_t(pattern.size()), pattern.data());
        TIFFSetField(t, TIFFTAG_CFAPLANECOLOR, uint16_t(planeColors.size()), planeColors.data());
        TIFFSetField(t, TIFFTAG_CFALAYOUT, uint16_t(1));
    } else {
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, layout == Linear ? kLinearRawPhotometric : kLinearRawPhotometric);
    }
    const uint16_t blackDim[2] = {uint16_t(blackRows), uint16_t(blackCols)};
    TIFFSetField(t, TIFFTAG_BLACKLEVELREPEATDIM, blackDim);
    TIFFSetField(t, TIFFTAG_BLACKLEVEL, uint16_t(black.size()), black.data());
    TIFFSetField(t, TIFFTAG_WHITELEVEL, uint16_t(1), &white);
    // A matrix of another size than nine is left out without an error, and the illuminant it
    // belongs to goes with it.
    if (colorMatrix.size() == 9) {
        TIFFSetField(t, TIFFTAG_COLORMATRIX1, uint16_t(9), colorMatrix.data());
        TIFFSetField(t, TIFFTAG_CALIBRATIONILLUMINANT1, kD65Illuminant);
    }
    if (asShotNeutral.size() == 3)
        TIFFSetField(t, TIFFTAG_ASSHOTNEUTRAL, uint16_t(3), asShotNeutral.data());

    const size_t total = size_t(width) * size_t(height) * size_t(spp);
    // Limited to the size of the picture. A 24 x 24 mosaic has 576 samples: storedSamples = 100
    // stores 200 bytes, while the tags still say 24 x 24.
    const size_t stored = storedSamples ? std::min(storedSamples, total) : total;
    std::vector<uint16_t> samples(stored);
    size_t i = 0;
    // The limit is tested in all three loops, since a shortened strip can end in the middle of a
    // row or a pixel.
    for (int row = 0; row < height && i < stored; ++row)
        for (int col = 0; col < width && i < stored; ++col)
            for (int plane = 0; plane < spp && i < stored; ++plane)
                samples[i++] = valueAt(row, col, plane);
    // The raw call stores the bytes as they are and takes a strip shorter than the tags promise.
    // It returns -1 on failure.
    if (TIFFWriteRawStrip(t, 0, samples.data(), tmsize_t(stored * sizeof(uint16_t))) < 0)
        return false;
    // Comes after the strip, so that the directory records where the strip lies and how long it
    // is.
    return TIFFWriteDirectory(t) != 0;
}
