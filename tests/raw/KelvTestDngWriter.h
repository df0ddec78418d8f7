#ifndef KELVTESTDNGWRITER_H
#define KELVTESTDNGWRITER_H

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writes small uncompressed camera-raw files in the DNG form through libtiff, for the raw
// tests and benchmarks: a colour-filter mosaic, a linear (three samples a pixel) or a
// one-colour picture, with its pattern, levels, colour matrix, as-shot neutral and
// orientation. The samples come from `sample`, or a gentle gradient when it is empty.
struct KelvTestDngWriter
{
    enum Layout { Mosaic, Linear, Monochrome };
    // The value of sample `plane` (0 for a mosaic) of the pixel at row, col.
    using Sampler = std::function<uint16_t(int row, int col, int plane)>;

    int width = 24;
    int height = 24;
    Layout layout = Mosaic;
    // Colour of each position of the repeated mosaic pattern, row by row: 0 red,
    // 1 green, 2 blue, further values as listed in planeColors.
    int patternRows = 2;
    int patternCols = 2;
    std::vector<uint8_t> pattern{0, 1, 1, 2};
    std::vector<uint8_t> planeColors{0, 1, 2};
    // Black levels repeated over blackRows x blackCols pixels (times three samples for a
    // linear picture), row by row.
    int blackRows = 1;
    int blackCols = 1;
    std::vector<float> black{0};
    uint32_t white = 65535;
    // XYZ-to-camera matrix, row by row (3 x 3); none when empty.
    std::vector<float> colorMatrix;
    // The camera's response to the white of the shot (three values); none when empty.
    std::vector<float> asShotNeutral;
    int orientation = 1;
    std::string make = "Kelvari";
    std::string model = "Test Sensor";
    Sampler sample;
    // When not 0, only the first storedSamples samples of the sensor data are stored: a
    // strip cut short while the picture keeps its size.
    size_t storedSamples = 0;

    int samplesPerPixel() const { return layout == Linear ? 3 : 1; }
    uint16_t valueAt(int row, int col, int plane) const;
    bool write(const QString &path) const;
};

#endif // KELVTESTDNGWRITER_H
