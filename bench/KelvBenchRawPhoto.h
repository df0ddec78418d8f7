#ifndef KELVBENCHRAWPHOTO_H
#define KELVBENCHRAWPHOTO_H

// What the raw benchmarks share. Their 24 MP camera-raw file is a DNG made from a photo of
// Debian's mate-backgrounds, scaled to 6000 x 4000, made linear and sampled as an RGGB
// mosaic at 14 bits (black 512, white 16383, as-shot neutral 0.5, 1, 0.667), uncompressed.
#include "KelvRawDecodeInfo.h"
#include "KelvTestDngWriter.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <QFile>
#include <QImage>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace KelvBenchRawPhoto {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr float kBlack = 512.0f;
constexpr uint32_t kWhite = 16383;
constexpr const char *kPhoto = "/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg";

// Linear light of each sRGB-encoded 8-bit level.
inline std::array<float, 256> linearLevels()
{
    std::array<float, 256> levels{};
    for (int i = 0; i < 256; ++i) {
        const double v = i / 255.0;
        levels[size_t(i)] = float(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return levels;
}

// The photo at the raw file's size; null when it cannot be read.
inline QImage photo()
{
    return QImage(QString::fromLatin1(kPhoto))
        .convertToFormat(QImage::Format_RGB32)
        .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Writes the raw file made from `picture` (photo()) to `path`.
inline bool writeRaw(const QImage &picture, const QString &path)
{
    if (picture.isNull())
        return false;
    const std::array<float, 256> linear = linearLevels();
    KelvTestDngWriter writer;
    writer.width = kWidth;
    writer.height = kHeight;
    writer.black = {kBlack};
    writer.white = kWhite;
    writer.asShotNeutral = {0.5f, 1.0f, 0.667f};
    writer.colorMatrix = {0.9f, -0.3f, -0.05f, -0.4f, 1.2f, 0.2f, -0.1f, 0.2f, 0.6f};
    writer.sample = [&](int row, int col, int) {
        const QRgb pixel = reinterpret_cast<const QRgb *>(picture.constScanLine(row))[col];
        const int colour = (row & 1) + (col & 1); // RGGB: 0 red, 1 green, 2 blue
        const int level = colour == 0 ? qRed(pixel) : colour == 1 ? qGreen(pixel) : qBlue(pixel);
        const float response = linear[size_t(level)] * writer.asShotNeutral[size_t(colour)];
        return uint16_t(kBlack + response * (float(kWhite) - kBlack) + 0.5f);
    };
    return writer.write(path);
}

// Writes the raw file to `path`, keeping the photo in `picture` when it is given; false,
// with the reason on the standard error stream, when the photo is missing (its package is
// only a benchmark's, bench/packages.txt) or the file cannot be written.
inline bool prepare(const QString &path, QImage *picture = nullptr)
{
    if (!QFile::exists(QString::fromLatin1(kPhoto))) {
        fprintf(stderr, "%s is missing (mate-backgrounds, bench/packages.txt): skipped\n", kPhoto);
        return false;
    }
    const QImage scaled = photo();
    if (!writeRaw(scaled, path)) {
        fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    if (picture)
        *picture = scaled;
    return true;
}

// Runs `body` with the thread count of the benchmark's argument.
inline void withThreads(benchmark::State &state, const std::function<void()> &body)
{
    const int saved = omp_get_max_threads();
    omp_set_num_threads(int(state.range(0)));
    body();
    omp_set_num_threads(saved);
}

// Decodes the raw file at `path` with openRawImage on every iteration of `state`.
inline void decodeRuns(benchmark::State &state, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state) {
        KelvRawDecodeInfo info;
        if (openRawImage(name.constData(), &info) != KelvRawDecoded) {
            state.SkipWithError("openRawImage failed");
            break;
        }
        benchmark::DoNotOptimize(info.pixels.get());
    }
}

} // namespace KelvBenchRawPhoto

#endif // KELVBENCHRAWPHOTO_H
