// The raw source's stages on the 24 MP camera-raw file of KelvBenchRawPhoto.h: decoding,
// normalisation (KelvRawSource::load from a decoded record), demosaicing and the three
// together from the file, each at 1 thread and at the machine's thread count.
//
// With --quality it measures instead, once, how close the demosaiced planes come to the
// photo the file was made from: the PSNR of linear values with each channel's gain
// matched by least squares, over the picture less a 16-pixel margin, beside that of
// `dcraw -4 -o 0 -w -q N` and `dcraw_emu` with the same options for N = 0 to 3 (both
// with the as-shot white balance, as the source). What bench/packages.txt lists and is
// missing is skipped.

#include "KelvBenchRawPhoto.h"
#include "KelvRawSource.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <omp.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int kMargin = 16;

QString g_dng;
KelvRawDecodeInfo g_record;

// A copy of a decoded record, for runs that consume one.
KelvRawDecodeInfo copyRecord(const KelvRawDecodeInfo &from)
{
    KelvRawDecodeInfo to;
    to.width = from.width;
    to.height = from.height;
    const size_t rowLength = size_t(from.width) * size_t(from.samplesPerPixel());
    const size_t count = rowLength * size_t(from.height);
    to.pixels.reset(new uint16_t[count]);
    std::memcpy(to.pixels.get(), from.pixels.get(), count * sizeof(uint16_t));
    for (int row = 0; row < from.height; ++row)
        to.rows.push_back(to.pixels.get() + size_t(row) * rowLength);
    to.rotation = from.rotation;
    std::memcpy(to.cameraMultipliers, from.cameraMultipliers, sizeof to.cameraMultipliers);
    std::memcpy(to.presetMultipliers, from.presetMultipliers, sizeof to.presetMultipliers);
    std::memcpy(to.cameraToRgb, from.cameraToRgb, sizeof to.cameraToRgb);
    to.black = from.black;
    std::memcpy(to.channelBlack, from.channelBlack, sizeof to.channelBlack);
    std::memcpy(to.whiteGrid, from.whiteGrid, sizeof to.whiteGrid);
    to.colors = from.colors;
    to.maximum = from.maximum;
    to.make = from.make;
    to.model = from.model;
    to.filters = from.filters;
    to.fujiWidth = from.fujiWidth;
    return to;
}

void decode(benchmark::State &state)
{
    KelvBenchRawPhoto::withThreads(state, [&] { KelvBenchRawPhoto::decodeRuns(state, g_dng); });
}

void normalise(benchmark::State &state)
{
    KelvBenchRawPhoto::withThreads(state, [&] {
        for (auto _ : state) {
            state.PauseTiming();
            KelvRawDecodeInfo record = copyRecord(g_record);
            auto source = std::make_unique<KelvRawSource>();
            state.ResumeTiming();
            if (!source->load(std::move(record))) {
                state.SkipWithError("load failed");
                break;
            }
            state.PauseTiming();
            source.reset();
            state.ResumeTiming();
        }
    });
}

void demosaic(benchmark::State &state)
{
    KelvRawSource source;
    if (!source.load(copyRecord(g_record))) {
        state.SkipWithError("load failed");
        return;
    }
    KelvBenchRawPhoto::withThreads(state, [&] {
        for (auto _ : state) {
            if (!source.demosaic()) {
                state.SkipWithError("demosaic failed");
                break;
            }
        }
    });
}

void develop(benchmark::State &state)
{
    KelvBenchRawPhoto::withThreads(state, [&] {
        for (auto _ : state) {
            KelvRawSource source;
            if (!source.develop(g_dng)) {
                state.SkipWithError("develop failed");
                break;
            }
        }
    });
}

// Linear values of a picture: value(row, col, channel).
using LinearPicture = std::function<double(int row, int col, int channel)>;

// The PSNR of `picture` against the photo in linear light, after scaling each channel by
// the gain that fits it best, over the picture less the margin.
double psnrAgainstPhoto(const QImage &photo, const LinearPicture &picture)
{
    const std::array<float, 256> linear = KelvBenchRawPhoto::linearLevels();
    const auto reference = [&](int row, int col, int channel) {
        const QRgb pixel = reinterpret_cast<const QRgb *>(photo.constScanLine(row))[col];
        return double(linear[size_t(channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : qBlue(pixel))]);
    };
    const auto eachPixel = [&](const std::function<void(int, int, int)> &visit) {
        for (int row = kMargin; row < photo.height() - kMargin; ++row)
            for (int col = kMargin; col < photo.width() - kMargin; ++col)
                for (int c = 0; c < 3; ++c)
                    visit(row, col, c);
    };
    double cross[3] = {};
    double square[3] = {};
    eachPixel([&](int row, int col, int c) {
        const double v = picture(row, col, c);
        cross[c] += v * reference(row, col, c);
        square[c] += v * v;
    });
    double error = 0.0;
    double count = 0.0;
    eachPixel([&](int row, int col, int c) {
        const double gain = square[c] > 0 ? cross[c] / square[c] : 0.0;
        const double d = gain * picture(row, col, c) - reference(row, col, c);
        error += d * d;
        count += 1.0;
    });
    return 10.0 * std::log10(count / error);
}

// The 16-bit samples of a binary PPM of `width` x `height`, or none.
std::vector<uint16_t> ppmSamples(const QByteArray &ppm, int width, int height)
{
    QList<QByteArray> fields;
    int at = 0;
    while (fields.size() < 4 && at < ppm.size()) {
        while (at < ppm.size() && std::isspace(uchar(ppm[at])))
            ++at;
        const int start = at;
        while (at < ppm.size() && !std::isspace(uchar(ppm[at])))
            ++at;
        fields.append(ppm.mid(start, at - start));
    }
    ++at; // the one space after the header
    const size_t count = size_t(width) * size_t(height) * 3;
    if (fields.size() < 4 || fields[0] != "P6" || fields[1].toInt() != width || fields[2].toInt() != height
        || fields[3].toInt() != 65535 || size_t(ppm.size() - at) < count * 2)
        return {};
    std::vector<uint16_t> samples(count);
    const auto *bytes = reinterpret_cast<const uchar *>(ppm.constData() + at);
    for (size_t i = 0; i < count; ++i)
        samples[i] = uint16_t(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    return samples;
}

// The PSNR of a decoder's output, or a note why there is none.
QString decoderPsnr(const QImage &photo, const QString &name, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return QStringLiteral("not installed (bench/packages.txt)");
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return QStringLiteral("failed");
    const std::vector<uint16_t> samples = ppmSamples(process.readAllStandardOutput(), photo.width(), photo.height());
    if (samples.empty())
        return QStringLiteral("unexpected output");
    const size_t width = size_t(photo.width());
    const double psnr = psnrAgainstPhoto(photo, [&](int row, int col, int c) {
        return double(samples[(size_t(row) * width + size_t(col)) * 3 + size_t(c)]);
    });
    return QStringLiteral("%1 dB").arg(psnr, 0, 'f', 2);
}

int reportQuality(const QImage &photo)
{
    printf("Demosaic quality against the photo (PSNR, linear, gains matched, %d-pixel margin)\n", kMargin);
    KelvRawSource source;
    if (!source.develop(g_dng)) {
        fprintf(stderr, "the raw source cannot develop %s\n", qPrintable(g_dng));
        return 1;
    }
    const KelvArray2D *planes[3] = {&source.red(), &source.green(), &source.blue()};
    const double ours = psnrAgainstPhoto(photo, [&](int row, int col, int c) { return double((*planes[c])[row][col]); });
    printf("  %-24s %.2f dB\n", "KelvRawSource", ours);
    fflush(stdout);
    const QStringList common = {QStringLiteral("-4"), QStringLiteral("-o"), QStringLiteral("0"), QStringLiteral("-w")};
    for (int level = 0; level <= 3; ++level) {
        const QStringList quality = {QStringLiteral("-q"), QString::number(level)};
        const QString dcraw = decoderPsnr(photo, QStringLiteral("dcraw"), common + quality + QStringList{QStringLiteral("-c"), g_dng});
        printf("  %-24s %s\n", qPrintable(QStringLiteral("dcraw -q %1").arg(level)), qPrintable(dcraw));
        fflush(stdout);
        const QString emu = decoderPsnr(photo, QStringLiteral("dcraw_emu"),
                                        common + quality + QStringList{QStringLiteral("-Z"), QStringLiteral("-"), g_dng});
        printf("  %-24s %s\n", qPrintable(QStringLiteral("dcraw_emu -q %1").arg(level)), qPrintable(emu));
        fflush(stdout);
    }
    return 0;
}

void registerStage(const char *name, void (*stage)(benchmark::State &))
{
    benchmark::RegisterBenchmark(name, stage)
        ->ArgName("threads")
        ->Arg(1)
        ->Arg(omp_get_num_procs())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool quality = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quality") == 0) {
            quality = true;
            std::memmove(argv + i, argv + i + 1, size_t(argc - i) * sizeof(char *));
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    g_dng = folder.filePath(QStringLiteral("elephants.dng"));
    QImage photo;
    if (!KelvBenchRawPhoto::prepare(g_dng, &photo))
        return 0;
    if (quality)
        return reportQuality(photo);
    if (openRawImage(QFile::encodeName(g_dng).constData(), &g_record) != KelvRawDecoded) {
        fprintf(stderr, "cannot decode %s\n", qPrintable(g_dng));
        return 1;
    }
    photo = QImage();
    registerStage("decode", decode);
    registerStage("normalise", normalise);
    registerStage("demosaic", demosaic);
    registerStage("develop from the file", develop);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
