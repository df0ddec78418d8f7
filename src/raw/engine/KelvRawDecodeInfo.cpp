#include "KelvRawDecodeInfo.h"

#include <libraw.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr uint64_t kMiB = 1024 * 1024;
// LibRaw describes a mosaic by the 8 x 2 colour rule only from this code on; smaller codes
// name other layouts (1 Leaf 16 x 16, 9 X-Trans).
constexpr unsigned kFirstRuleFilters = 1000;

// What remains of LibRaw's repeating black pattern when it does not fold into the
// channel blacks; it is subtracted from the samples.
struct BlackPattern
{
    unsigned rows = 0;
    unsigned cols = 0;
    std::vector<unsigned> values;

    bool isEmpty() const { return values.empty(); }
    unsigned at(unsigned row, unsigned col) const { return values[(row % rows) * cols + col % cols]; }
};

// Opening for reading is checked here, so that LibRaw's own open failures can all mean
// that the file is not a raw picture. Only regular files count: opening a pipe would wait
// for a writer.
bool isReadableFile(const char *path)
{
    struct stat status;
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// Mosaics must follow the colour rule with three colours; other pictures carry one or
// three samples a pixel. X-Trans, Leaf 16 x 16 and four-colour sensors would develop in
// wrong colours, so they are refused.
bool isSupportedLayout(unsigned filters, int colors)
{
    if (filters == 0)
        return colors == 1 || colors == 3;
    return filters >= kFirstRuleFilters && colors == 3;
}

uint64_t memoryLimit(const LibRaw &raw)
{
    return uint64_t(raw.imgdata.params.max_raw_memory_mb) * kMiB;
}

// The sizes come from an untrusted file: the samples LibRaw unpacks and the pictures made
// from them stay within LibRaw's memory cap.
bool fitsMemoryLimit(const LibRaw &raw)
{
    const libraw_image_sizes_t &sizes = raw.imgdata.sizes;
    const uint64_t pixels = uint64_t(sizes.width) * uint64_t(sizes.height);
    const uint64_t sensor = uint64_t(sizes.raw_width) * uint64_t(sizes.raw_height);
    const uint64_t limit = memoryLimit(raw);
    return pixels * 4 * sizeof(uint16_t) <= limit && sensor * sizeof(uint16_t) <= limit;
}

// Plain single-sample sensors are copied straight from LibRaw's sensor buffer; the
// four-sample picture LibRaw would build for them costs four times the memory.
bool hasPlainSensorBuffer(LibRaw &raw)
{
    const libraw_rawdata_t &data = raw.imgdata.rawdata;
    const bool oneSample = raw.imgdata.idata.filters || raw.imgdata.idata.colors == 1;
    return oneSample && data.raw_image && !raw.is_fuji_rotated() && !data.ph1_cblack && !data.ph1_rblack;
}

int rotationOf(int flip)
{
    switch (flip) {
    case 5:
        return 270;
    case 3:
        return 180;
    case 6:
        return 90;
    default:
        return 0;
    }
}

// A matrix that the file carries replaces the decoders' own when its first element
// exceeds 0.25.
void copyMatrix(KelvRawDecodeInfo &info, const libraw_colordata_t &color)
{
    const float(*matrix)[4] = color.cmatrix[0][0] > 0.25f ? color.cmatrix : color.rgb_cam;
    for (int row = 0; row < 3; ++row)
        std::copy(matrix[row], matrix[row] + 3, info.cameraToRgb[row]);
}

bool blockHasFourColours(const KelvRawDecodeInfo &info)
{
    bool seen[4] = {};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            seen[info.colorAt(row, col)] = true;
    return std::all_of(seen, seen + 4, [](bool s) { return s; });
}

// LibRaw keeps a repeating black pattern beside the channel blacks (cblack[4] rows by
// cblack[5] columns from cblack[6] on). One value, or at most 2 x 2 values over a mosaic
// whose 2 x 2 block holds four colours, folds into the channel blacks; any other pattern
// gives its smallest value to the common black and the rest is returned. Then the common
// part of the channel blacks moves into the common black.
BlackPattern foldBlacks(KelvRawDecodeInfo &info, const libraw_colordata_t &color)
{
    info.black = color.black;
    std::copy(color.cblack, color.cblack + 4, info.channelBlack);
    BlackPattern rest;
    const unsigned rows = color.cblack[4];
    const unsigned cols = color.cblack[5];
    const unsigned *pattern = color.cblack + 6;
    if (rows > 0 && cols > 0 && uint64_t(rows) * cols <= LIBRAW_CBLACK_SIZE - 6) {
        if (rows == 1 && cols == 1) {
            for (unsigned &black : info.channelBlack)
                black += pattern[0];
        } else if (rows <= 2 && cols <= 2 && info.filters && blockHasFourColours(info)) {
            for (unsigned row = 0; row < 2; ++row)
                for (unsigned col = 0; col < 2; ++col)
                    info.channelBlack[info.colorAt(int(row), int(col))] += pattern[(row % rows) * cols + col % cols];
        } else {
            const unsigned least = *std::min_element(pattern, pattern + rows * cols);
            info.black += least;
            rest.rows = rows;
            rest.cols = cols;
            for (unsigned i = 0; i < rows * cols; ++i)
                rest.values.push_back(pattern[i] - least);
        }
    }
    const unsigned common = *std::min_element(info.channelBlack, info.channelBlack + 4);
    for (unsigned &black : info.channelBlack)
        black -= common;
    info.black += common;
    return rest;
}

void fillFacts(KelvRawDecodeInfo &info, LibRaw &raw)
{
    const libraw_data_t &data = raw.imgdata;
    const libraw_colordata_t &color = data.color;
    info.width = data.sizes.width;
    info.height = data.sizes.height;
    info.rotation = rotationOf(data.sizes.flip);
    std::copy(color.cam_mul, color.cam_mul + 4, info.cameraMultipliers);
    std::copy(color.pre_mul, color.pre_mul + 4, info.presetMultipliers);
    copyMatrix(info, color);
    for (int row = 0; row < 8; ++row)
        std::copy(color.white[row], color.white[row] + 8, info.whiteGrid[row]);
    info.colors = data.idata.colors;
    info.maximum = int(color.maximum);
    info.make = QByteArray(data.idata.make, int(qstrnlen(data.idata.make, sizeof data.idata.make)));
    info.model = QByteArray(data.idata.model, int(qstrnlen(data.idata.model, sizeof data.idata.model)));
    info.filters = data.idata.filters;
    info.fujiWidth = uint16_t(raw.is_fuji_rotated());
}

// The samples are left unset here: the copy writes every one of them, in parallel, so
// that their memory is first touched by the threads that fill it.
void allocateSamples(KelvRawDecodeInfo &info)
{
    const size_t rowLength = size_t(info.width) * size_t(info.samplesPerPixel());
    info.pixels.reset(new uint16_t[rowLength * size_t(info.height)]);
    info.rows.resize(size_t(info.height));
    for (int row = 0; row < info.height; ++row)
        info.rows[size_t(row)] = info.pixels.get() + size_t(row) * rowLength;
}

// Writes `value` as sample `col` of `row`: once for a mosaic, into all three samples for a
// one-colour sensor.
inline void putSensorSample(uint16_t *row, int col, bool mosaic, uint16_t value)
{
    if (mosaic) {
        row[col] = value;
    } else {
        uint16_t *pixel = row + 3 * col;
        pixel[0] = pixel[1] = pixel[2] = value;
    }
}

// The visible area of LibRaw's sensor buffer; samples outside the sensor are 0.
void copyFromSensor(KelvRawDecodeInfo &info, const libraw_data_t &data)
{
    const libraw_image_sizes_t &sizes = data.sizes;
    const uint16_t *sensor = data.rawdata.raw_image;
    const size_t pitch = sizes.raw_pitch / sizeof(uint16_t);
    const int rows = std::min(info.height, int(sizes.raw_height) - int(sizes.top_margin));
    const int cols = std::max(0, std::min(info.width, int(sizes.raw_width) - int(sizes.left_margin)));
    const bool mosaic = info.filters != 0;
    const size_t n = size_t(info.samplesPerPixel());
#pragma omp parallel for schedule(static)
    for (int row = 0; row < info.height; ++row) {
        uint16_t *target = info.rows[size_t(row)];
        int copied = 0;
        if (row < rows) {
            const uint16_t *source = sensor + size_t(row + sizes.top_margin) * pitch + sizes.left_margin;
            for (; copied < cols; ++copied)
                putSensorSample(target, copied, mosaic, source[copied]);
        }
        std::fill(target + size_t(copied) * n, target + size_t(info.width) * n, uint16_t(0));
    }
}

// LibRaw's four-sample picture: a mosaic sample from the slot of its own colour, else
// the first three slots (the first into all three for a one-colour sensor).
void copyFromPicture(KelvRawDecodeInfo &info, const libraw_data_t &data)
{
    const size_t width = size_t(info.width);
    const bool mosaic = info.filters != 0;
    const bool oneColour = info.colors == 1;
#pragma omp parallel for schedule(static)
    for (int row = 0; row < info.height; ++row) {
        const ushort(*source)[4] = data.image + size_t(row) * width;
        uint16_t *target = info.rows[size_t(row)];
        for (int col = 0; col < info.width; ++col) {
            if (mosaic || oneColour) {
                putSensorSample(target, col, mosaic, source[col][mosaic ? info.colorAt(row, col) : 0]);
            } else {
                for (int k = 0; k < 3; ++k)
                    target[3 * col + k] = source[col][k];
            }
        }
    }
}

void subtractPattern(KelvRawDecodeInfo &info, const BlackPattern &pattern)
{
    const int n = info.samplesPerPixel();
#pragma omp parallel for schedule(static)
    for (int row = 0; row < info.height; ++row) {
        uint16_t *samples = info.rows[size_t(row)];
        for (int col = 0; col < info.width; ++col) {
            const unsigned black = pattern.at(unsigned(row), unsigned(col));
            for (int k = 0; k < n; ++k) {
                uint16_t &sample = samples[col * n + k];
                sample = sample > black ? uint16_t(sample - black) : 0;
            }
        }
    }
}

int decodeWith(LibRaw &raw, const char *path, KelvRawDecodeInfo &decoded)
{
    libraw_output_params_t &params = raw.imgdata.params;
    params.half_size = 0;
    params.use_camera_wb = 0;
    params.use_camera_matrix = 0; // the file's matrix is chosen by its own rule below
    int code = rawDecodeResult(KelvRawDecodeStep::Identify, raw.open_file(path));
    if (code != KelvRawDecoded)
        return code;
    if (!isSupportedLayout(raw.imgdata.idata.filters, raw.imgdata.idata.colors))
        return KelvRawNotRecognised;
    if (!fitsMemoryLimit(raw))
        return KelvRawOutOfMemory;
    if ((code = rawDecodeResult(KelvRawDecodeStep::Load, raw.unpack())) != KelvRawDecoded)
        return code;
    const bool plain = hasPlainSensorBuffer(raw);
    if (!plain && (code = rawDecodeResult(KelvRawDecodeStep::Picture, raw.raw2image_ex(0))) != KelvRawDecoded)
        return code;

    fillFacts(decoded, raw);
    const BlackPattern rest = foldBlacks(decoded, raw.imgdata.color);
    allocateSamples(decoded);
    if (plain)
        copyFromSensor(decoded, raw.imgdata);
    else
        copyFromPicture(decoded, raw.imgdata);
    if (!rest.isEmpty())
        subtractPattern(decoded, rest);
    return KelvRawDecoded;
}

} // namespace

int rawDecodeResult(KelvRawDecodeStep step, int librawError)
{
    switch (librawError) {
    case LIBRAW_SUCCESS:
        return KelvRawDecoded;
    case LIBRAW_UNSUFFICIENT_MEMORY:
    case LIBRAW_MEMPOOL_OVERFLOW:
    case LIBRAW_TOO_BIG:
        return KelvRawOutOfMemory;
    default:
        return step == KelvRawDecodeStep::Identify ? KelvRawNotRecognised : KelvRawLoadFailed;
    }
}

int openRawImage(const char *path, KelvRawDecodeInfo *info)
{
    if (!path || !info || !isReadableFile(path))
        return KelvRawCannotOpen;
    try {
        auto raw = std::make_unique<LibRaw>();
        KelvRawDecodeInfo decoded;
        const int code = decodeWith(*raw, path, decoded);
        if (code == KelvRawDecoded)
            *info = std::move(decoded);
        return code;
    } catch (const std::bad_alloc &) {
        return KelvRawOutOfMemory;
    }
}
