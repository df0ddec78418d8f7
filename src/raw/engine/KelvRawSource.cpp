#include "KelvRawSource.h"

#include "KelvGlobalSettings.h"
#include "KelvLog.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

// Samples above the saturation level less this margin spoil the 8 x 8 block they are in
// for the automatic white balance.
constexpr int kSaturationMargin = 25;
constexpr int kWhiteBalanceBlock = 8;

// sRGB primaries with the D50 white, to XYZ.
const KelvRawSource::Matrix3 kSrgbToXyzD50 = {{{0.4360747, 0.3850649, 0.1430804},
                                               {0.2225045, 0.7168786, 0.0606169},
                                               {0.0139322, 0.0971045, 0.7141733}}};

// XYZ (D50 white) to linear sRGB.
const KelvRawSource::Matrix3 kXyzD50ToSrgb = {{{3.1338561, -1.6168667, -0.4906146},
                                               {-0.9787684, 1.9161415, 0.0334540},
                                               {0.0719453, -0.2289914, 1.4052427}}};

// The one model whose sensor delivers half the rows: they are doubled on output, and the
// border grows.
bool isD1xModel(const QByteArray &model)
{
    return model == "D1X";
}

int borderFor(bool d1x)
{
    return d1x ? 8 : 4;
}

KelvRawSource::Matrix3 multiply(const KelvRawSource::Matrix3 &a, const KelvRawSource::Matrix3 &b)
{
    KelvRawSource::Matrix3 result{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                result[i][j] += a[i][k] * b[k][j];
    return result;
}

// The inverse by cofactors over the determinant; false when the matrix is singular.
bool invert(const KelvRawSource::Matrix3 &m, KelvRawSource::Matrix3 &inverse)
{
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    if (det == 0.0 || !std::isfinite(det))
        return false;
    inverse[0][0] = c00 / det;
    inverse[1][0] = c01 / det;
    inverse[2][0] = c02 / det;
    inverse[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    inverse[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    inverse[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    inverse[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    inverse[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    inverse[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return true;
}

// A sample less its colour's black, truncated toward zero and at least 0.
inline double aboveBlack(int sample, float black)
{
    return std::max(0.0, std::trunc(double(sample) - double(black)));
}

// Sums and counts per colour of the samples of one stretch of the picture.
struct ColourTotals
{
    double sum[4] = {};
    double count[4] = {};

    void add(const ColourTotals &other)
    {
        for (int k = 0; k < 4; ++k) {
            sum[k] += other.sum[k];
            count[k] += other.count[k];
        }
    }
};

// The totals of one 8 x 8 block whose top-left pixel is (top, left); false when a sample
// of it is above `ceiling`.
bool addBlock(const KelvRawDecodeInfo &info, int top, int left, int ceiling, const float black[4],
              ColourTotals &totals)
{
    const int bottom = std::min(top + kWhiteBalanceBlock, info.height);
    const int right = std::min(left + kWhiteBalanceBlock, info.width);
    const int n = info.samplesPerPixel();
    ColourTotals block;
    for (int row = top; row < bottom; ++row) {
        const uint16_t *samples = info.rows[size_t(row)];
        for (int col = left; col < right; ++col) {
            for (int s = 0; s < n; ++s) {
                const int sample = samples[col * n + s];
                if (sample > ceiling)
                    return false;
                const int k = n == 1 ? info.colorAt(row, col) : s;
                block.sum[k] += aboveBlack(sample, black[k]);
                block.count[k] += 1.0;
            }
        }
    }
    totals.add(block);
    return true;
}

// The white balance measured from the picture: every 8 x 8 block without a sample near
// saturation adds its samples above black.
ColourTotals measurePicture(const KelvRawDecodeInfo &info, const float black[4])
{
    const int ceiling = info.maximum - kSaturationMargin;
    ColourTotals totals;
    for (int top = 0; top < info.height; top += kWhiteBalanceBlock)
        for (int left = 0; left < info.width; left += kWhiteBalanceBlock)
            addBlock(info, top, left, ceiling, black, totals);
    return totals;
}

} // namespace

KelvRawSource::KelvRawSource()
    : m_asShotWhiteBalance(KelvRawColorTemp::fromTemperature(-1.0, -1.0))
{
}

KelvRawSource::~KelvRawSource() = default;

bool KelvRawSource::develop(const QString &path)
{
    release();
    KelvRawDecodeInfo info;
    const int code = openRawImage(QFile::encodeName(path).constData(), &info);
    if (code != KelvRawDecoded) {
        KelvLog::Instance()->Log("Raw develop: %s cannot be decoded (code %d)\n", qPrintable(path), code);
        return false;
    }
    return develop(std::move(info));
}

bool KelvRawSource::develop(KelvRawDecodeInfo info)
{
    if (!load(std::move(info)))
        return false;
    if (m_outputSize.isEmpty()) {
        KelvLog::Instance()->Log("Raw develop: a picture of %d x %d is too small to develop\n", m_width, m_height);
        release();
        return false;
    }
    if (m_mosaic && !demosaic()) {
        KelvLog::Instance()->Log("Raw develop: no memory to demosaic %d x %d pixels\n", m_width, m_height);
        release();
        return false;
    }
    auto output = std::make_unique<KelvRawRgbBuffer>(m_outputSize.width(), m_outputSize.height());
    if (output->isNull()) {
        KelvLog::Instance()->Log("Raw develop: no memory for an output of %d x %d pixels\n", m_outputSize.width(),
                                 m_outputSize.height());
        release();
        return false;
    }
    const KelvRawRegion region{0, 0, m_outputSize.width(), m_outputSize.height(), 1};
    if (!render(m_asShotWhiteBalance, *output, region)) {
        release();
        return false;
    }
    m_output = std::move(output);
    return true;
}

bool KelvRawSource::load(KelvRawDecodeInfo info)
{
    release();
    if (takeRecord(std::move(info)) && makeMatrices()) {
        float m[4];
        measureMultipliers(m);
        if (applyMultipliers(m)) {
            if (m_mosaic && m_decodeInfo->colors == 3)
                m_filters &= ~((m_filters & 0x55555555u) << 1); // colour 3 becomes green
            makeOutputSize();
            if (buildWorkingData())
                return true;
            KelvLog::Instance()->Log("Raw develop: no memory for %d x %d pixels\n", m_width, m_height);
        }
    }
    release();
    return false;
}

void KelvRawSource::release()
{
    m_decodeInfo.reset();
    m_red.release();
    m_green.release();
    m_blue.release();
    m_working.release();
    m_output.reset();
    m_asShotWhiteBalance = KelvRawColorTemp::fromTemperature(-1.0, -1.0);
    m_fullSize = m_outputSize = QSize();
}

bool KelvRawSource::takeRecord(KelvRawDecodeInfo info)
{
    try {
        m_decodeInfo = std::make_unique<KelvRawDecodeInfo>(std::move(info));
    } catch (const std::bad_alloc &) {
        return false;
    }
    const KelvRawDecodeInfo &record = *m_decodeInfo;
    m_width = record.width;
    m_height = record.height;
    m_mosaic = record.filters != 0;
    m_filters = record.filters;
    m_make = record.make;
    m_model = record.model;
    m_d1x = isD1xModel(m_model);
    m_border = borderFor(m_d1x);
    m_diagonal = record.fujiWidth != 0;
    if (int64_t(record.maximum) <= int64_t(record.black)) {
        KelvLog::Instance()->Log("Raw develop: saturation level %d is not above black %u\n", record.maximum,
                                 record.black);
        return false;
    }
    return true;
}

bool KelvRawSource::makeMatrices()
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m_cameraToRgb[i][j] = double(m_decodeInfo->cameraToRgb[i][j]);
    if (!invert(m_cameraToRgb, m_rgbToCamera)) {
        KelvLog::Instance()->Log("Raw develop: the camera matrix cannot be inverted\n");
        return false;
    }
    m_cameraToXyz = multiply(kSrgbToXyzD50, m_cameraToRgb);
    m_cameraToSrgb = multiply(kXyzD50ToSrgb, m_cameraToXyz);
    return true;
}

// The camera's multipliers m, from its white grid, its recorded multipliers, the picture
// itself or the daylight presets; sets the channel black levels. Works on the pattern as
// decoded.
void KelvRawSource::measureMultipliers(float m[4])
{
    const KelvRawDecodeInfo &record = *m_decodeInfo;
    float *black = m_channelBlackLevel;
    for (int c = 0; c < 4; ++c) {
        black[c] = float(record.channelBlack[c] + record.black);
        m[c] = record.presetMultipliers[c];
    }
    if (record.cameraMultipliers[0] != -1.0f) {
        ColourTotals grid;
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col) {
                const int k = record.colorAt(row, col);
                const double v = std::trunc(double(record.whiteGrid[row][col]) - double(black[k]));
                if (v > 0)
                    grid.sum[k] += v;
                grid.count[k] += 1.0;
            }
        }
        if (grid.sum[0] != 0 && grid.sum[1] != 0 && grid.sum[2] != 0 && grid.sum[3] != 0) {
            for (int k = 0; k < 4; ++k)
                m[k] = float(grid.count[k] / grid.sum[k]);
        } else if (record.cameraMultipliers[0] != 0 && record.cameraMultipliers[2] != 0) {
            std::copy(record.cameraMultipliers, record.cameraMultipliers + 4, m);
        } else {
            std::fputs("Cannot use camera white balance.\n", stderr);
        }
    } else {
        const ColourTotals totals = measurePicture(record, black);
        for (int k = 0; k < 4; ++k)
            if (totals.sum[k] != 0)
                m[k] = float(totals.count[k] / totals.sum[k]);
    }
    if (m[3] == 0)
        m[3] = record.colors < 4 ? m[1] : 1.0f;
}

// Normalises the multipliers to the largest, derives the scales, the white-balance ratios,
// the initial gain and the as-shot white balance. False when a multiplier of the three
// colours is not a positive number: the ratios and the gain would be infinite.
bool KelvRawSource::applyMultipliers(float m[4])
{
    const KelvRawDecodeInfo &record = *m_decodeInfo;
    const float dmax = std::max({0.0f, m[0], m[1], m[2], m[3]});
    const bool usable = dmax > 0 && std::isfinite(dmax) && m[0] > 0 && m[1] > 0 && m[2] > 0;
    if (!usable) {
        KelvLog::Instance()->Log("Raw develop: unusable white balance %f %f %f %f\n", double(m[0]), double(m[1]),
                                 double(m[2]), double(m[3]));
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        m[k] /= dmax;
        m_scale[k] = float(double(m[k]) * 65535.0 / double(int64_t(record.maximum) - int64_t(record.black)));
    }
    for (int c = 0; c < 3; ++c)
        m_cameraWbRatio[c] = double(record.presetMultipliers[c]) / double(m[c]);
    m_initialGain = 1.0 / double(std::min({m[0], m[1], m[2]}));
    double wb[3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            wb[i] += m_cameraToRgb[i][j] * m_cameraWbRatio[j];
    m_asShotWhiteBalance = KelvRawColorTemp(wb[0], wb[1], wb[2]);
    return true;
}

QSize KelvRawSource::fullOutputSize(const KelvRawDecodeInfo &info)
{
    const bool d1x = isD1xModel(info.model);
    int w = info.width;
    int h = info.height;
    if (info.fujiWidth) {
        w = 2 * info.fujiWidth + 1;
        h = 2 * (info.height - info.fujiWidth) + 1;
    } else if (d1x) {
        h = 2 * info.height - 1;
    }
    if (info.rotation == 90 || info.rotation == 270)
        std::swap(w, h);
    const int border = borderFor(d1x);
    return QSize(std::max(0, w - 2 * border), std::max(0, h - 2 * border));
}

// The full output size and the part of it the image size limit lets through: a larger
// picture keeps its top-left part, and the cut is logged so that it can be told.
void KelvRawSource::makeOutputSize()
{
    m_fullSize = fullOutputSize(*m_decodeInfo);
    const QSize limit = KelvGlobalSettings::getInstance()->getImageLimitSize();
    m_outputSize = QSize(std::min(m_fullSize.width(), std::max(0, limit.width())),
                         std::min(m_fullSize.height(), std::max(0, limit.height())));
    if (isOutputClipped())
        KelvLog::Instance()->Log("Raw develop: the picture of %d x %d is cut to its top-left %d x %d by the image "
                                 "size limit\n",
                                 m_fullSize.width(), m_fullSize.height(), m_outputSize.width(),
                                 m_outputSize.height());
}

bool KelvRawSource::buildWorkingData()
{
    const int rowLength = m_mosaic ? m_width : 3 * m_width;
    if (m_mosaic
        && !(m_red.allocate(m_width, m_height, false) && m_green.allocate(m_width, m_height, true)
             && m_blue.allocate(m_width, m_height, false)))
        return false;
    if (!m_working.allocate(rowLength, m_height, false))
        return false;
    normalise();
    equilibrateGreen();
    return true;
}

// Every sample less its colour's black, times its colour's scale. On a mosaic the green
// of odd rows takes channel 1, that of even rows channel 3; a fourth colour is stored as
// it is. Without a mosaic a sample of 0 stays 0.
void KelvRawSource::normalise()
{
    const KelvRawDecodeInfo &record = *m_decodeInfo;
    float black[4];
    for (int k = 0; k < 4; ++k)
        black[k] = std::max(m_channelBlackLevel[k], 0.0f);
    for (int row = 0; row < m_height; ++row) {
        const uint16_t *samples = record.rows[size_t(row)];
        float *out = m_working[row];
        if (m_mosaic) {
            const int greenChannel = (row & 1) ? 1 : 3;
            for (int col = 0; col < m_width; ++col) {
                const int colour = KelvRawDecodeInfo::colorOf(m_filters, row, col);
                if (colour == 3) {
                    out[col] = float(samples[col]);
                    continue;
                }
                const int k = colour == 1 ? greenChannel : colour;
                const float above = float(samples[col]) - black[k];
                out[col] = above * m_scale[k];
            }
        } else {
            for (int i = 0; i < 3 * m_width; ++i) {
                const int k = i % 3;
                out[i] = samples[i] ? (float(samples[i]) - black[k]) * m_scale[k] : 0.0f;
            }
        }
    }
}
