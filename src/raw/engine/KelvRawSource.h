#ifndef KELVRAWSOURCE_H
#define KELVRAWSOURCE_H

#include "KelvArray2D.h"
#include "KelvRawColorTemp.h"
#include "KelvRawDecodeInfo.h"
#include "KelvRawGlobal.h"
#include "KelvRawRegion.h"
#include "KelvRawRgbBuffer.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// Develops one camera-raw file on the CPU: decodes it, derives the camera's white balance,
// colour matrices and as-shot colour temperature, normalises the samples into a
// black-corrected, white-balanced float working array (0 to 65535 for the white point)
// demosaics a mosaic into red, green and blue planes, and renders them upright, white-
// balanced and in linear sRGB into its output buffer. A source is used once: develop, read
// the results, destroy. After a failed develop it holds no record, no planes and no
// output, and its as-shot white balance stays (-1, -1).
class KELVRAW_EXPORT KelvRawSource
{
public:
    using Matrix3 = std::array<std::array<double, 3>, 3>;

    KelvRawSource();
    ~KelvRawSource();
    KelvRawSource(const KelvRawSource &) = delete;
    KelvRawSource &operator=(const KelvRawSource &) = delete;

    // Decodes the file at `path` and develops it into output(); false when the decoder
    // rejects the file or developing fails (logged).
    bool develop(const QString &path);
    // Develops an already decoded record.
    bool develop(KelvRawDecodeInfo info);

    // The first steps of develop: takes the record, measures the white balance, builds the
    // matrices, the output size and the normalised working array (with the green
    // equilibration), and allocates the planes. False (logged, nothing kept) on a
    // singular camera matrix, a saturation level at or below black, an unusable white
    // balance or missing memory.
    bool load(KelvRawDecodeInfo info);
    // Fills the red, green and blue planes from the working array of a mosaic; false when
    // memory is short.
    bool demosaic();

    // The output size of a record before the limit: the sensor layout's frame, turned
    // upright, less the border on every side; never negative.
    static QSize fullOutputSize(const KelvRawDecodeInfo &info);
    // Classifies every pixel of a mosaic's working array into `map` (width x height,
    // allocated unless it has that size): 1 interpolate along the row, 2 along the column,
    // 0 from all four sides; entries the classification does not reach keep the column
    // activity, or 0. False when memory is short.
    static bool classifyDirections(const KelvArray2D &working, KelvArray2D &map);

    // Renders `region` of the developed picture into `buffer`: white-balanced for
    // `whiteBalance`, turned upright, with a diagonal sensor laid out and the rows of a
    // doubled-row sensor completed, false colour suppressed and converted to linear sRGB.
    // The region is cut to the turned frame less the borders; pixels it does not reach
    // keep their value. False (logged, buffer untouched) when the white balance gives
    // multipliers that are not positive numbers.
    bool render(const KelvRawColorTemp &whiteBalance, KelvRawRgbBuffer &buffer, const KelvRawRegion &region) const;
    // The red, green and blue multipliers render applies for a white balance and step;
    // the smallest equals initialGain() / step^2. False when one is not a positive number.
    bool channelMultipliers(const KelvRawColorTemp &whiteBalance, int step, float m[3]) const;
    // Replaces each pixel's chroma (YIQ's I and Q) by a 3 x 3 mean of 3 x 3 medians, keeping
    // its Y; the outermost rows and columns stay. Nothing happens below 4 rows. The result
    // does not depend on the thread count.
    static void suppressFalseColour(KelvRawRgbBuffer &buffer);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const KelvRawDecodeInfo *decodeInfo() const { return m_decodeInfo.get(); }
    const QByteArray &make() const { return m_make; }
    const QByteArray &model() const { return m_model; }
    bool isMosaic() const { return m_mosaic; }
    // The record's pattern, with colour 3 made green for a three-colour mosaic.
    uint32_t filters() const { return m_filters; }
    bool isD1x() const { return m_d1x; }
    int border() const { return m_border; }
    bool isDiagonal() const { return m_diagonal; }
    float channelBlackLevel(int channel) const { return m_channelBlackLevel[channel]; }
    float scale(int channel) const { return m_scale[channel]; }
    double cameraWbRatio(int channel) const { return m_cameraWbRatio[channel]; }
    double initialGain() const { return m_initialGain; }
    const Matrix3 &cameraToRgb() const { return m_cameraToRgb; }
    const Matrix3 &rgbToCamera() const { return m_rgbToCamera; }
    const Matrix3 &cameraToXyz() const { return m_cameraToXyz; }
    const KelvRawColorTemp &asShotWhiteBalance() const { return m_asShotWhiteBalance; }
    // The output size before and after the image size limit, and whether the limit cut
    // the picture (to its top-left part in the upright orientation).
    QSize fullSize() const { return m_fullSize; }
    QSize outputSize() const { return m_outputSize; }
    bool isOutputClipped() const { return m_fullSize != m_outputSize; }
    const KelvArray2D &working() const { return m_working; }
    const KelvArray2D &red() const { return m_red; }
    const KelvArray2D &green() const { return m_green; }
    const KelvArray2D &blue() const { return m_blue; }
    // The developed picture, linear sRGB, of outputSize(); null until develop succeeds.
    const KelvRawRgbBuffer *output() const { return m_output.get(); }

private:
    void release();
    bool takeRecord(KelvRawDecodeInfo info);
    bool makeMatrices();
    void measureMultipliers(float m[4]);
    bool applyMultipliers(float m[4]);
    void makeOutputSize();
    bool buildWorkingData();
    void normalise();
    void equilibrateGreen();
    void interpolateGreen(const KelvArray2D &map);
    void interpolateRedBlue();

    // Where a region lies on the sensor: the first source column and row, the line
    // length and count, and a diagonal sensor's line offset.
    struct SensorLines
    {
        int left = 0;
        int top = 0;
        int length = 0;
        int count = 0;
        int offset = 0;
    };
    SensorLines sensorLines(const KelvRawRegion &region) const;
    void limitLines(SensorLines &lines, const KelvRawRgbBuffer &buffer) const;
    void readLine(const SensorLines &lines, int n, int step, const float m[3], float *const out[3]) const;
    void renderLines(const SensorLines &lines, int step, const float m[3], KelvRawRgbBuffer &buffer) const;
    void convertToSrgb(KelvRawRgbBuffer &buffer) const;

    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<KelvRawDecodeInfo> m_decodeInfo;
    QByteArray m_make;
    QByteArray m_model;
    bool m_mosaic = false;
    uint32_t m_filters = 0;
    bool m_d1x = false;
    int m_border = 4;
    bool m_diagonal = false;
    float m_channelBlackLevel[4] = {};
    float m_scale[4] = {};
    double m_cameraWbRatio[3] = {};
    double m_initialGain = 0.0;
    Matrix3 m_cameraToRgb{};
    Matrix3 m_rgbToCamera{};
    Matrix3 m_cameraToXyz{};
    // Camera colours to linear sRGB, through XYZ: the matrix render ends with.
    Matrix3 m_cameraToSrgb{};
    KelvRawColorTemp m_asShotWhiteBalance;
    QSize m_fullSize;
    QSize m_outputSize;
    KelvArray2D m_red;
    KelvArray2D m_green;
    KelvArray2D m_blue;
    KelvArray2D m_working;
    std::unique_ptr<KelvRawRgbBuffer> m_output;
};

#endif // KELVRAWSOURCE_H
