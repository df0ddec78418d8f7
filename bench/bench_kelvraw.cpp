// Decoding a 24 MP camera-raw file with openRawImage, against `dcraw -D -4 -T` and
// LibRaw's `unprocessed_raw` on the same file (both also write their output file).
// The file is a DNG made from a photo of Debian's mate-backgrounds: scaled to
// 6000 x 4000, made linear and sampled as an RGGB mosaic at 14 bits (black 512,
// white 16383, as-shot neutral 0.5, 1, 0.667), uncompressed. What bench/packages.txt
// lists and is missing is skipped.

#include "KelvRawDecodeInfo.h"
#include "KelvTestDngWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr float kBlack = 512.0f;
constexpr uint32_t kWhite = 16383;
const char *const kPhoto = "/usr/share/backgrounds/mate/abstract/Elephants_5640x3172.jpg";

QString g_dng;

// Linear light of each sRGB-encoded 8-bit level.
std::array<float, 256> linearLevels()
{
    std::array<float, 256> levels{};
    for (int i = 0; i < 256; ++i) {
        const double v = i / 255.0;
        levels[size_t(i)] = float(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return levels;
}

bool writeRawFromPhoto(const QString &path)
{
    const QImage photo = QImage(QString::fromLatin1(kPhoto))
                             .convertToFormat(QImage::Format_RGB32)
                             .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (photo.isNull())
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
        const QRgb pixel = reinterpret_cast<const QRgb *>(photo.constScanLine(row))[col];
        const int colour = (row & 1) + (col & 1); // RGGB: 0 red, 1 green, 2 blue
        const int level = colour == 0 ? qRed(pixel) : colour == 1 ? qGreen(pixel) : qBlue(pixel);
        const float response = linear[size_t(level)] * writer.asShotNeutral[size_t(colour)];
        return uint16_t(kBlack + response * (float(kWhite) - kBlack) + 0.5f);
    };
    return writer.write(path);
}

void decodeRaw(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(g_dng);
    for (auto _ : state) {
        KelvRawDecodeInfo info;
        if (openRawImage(path.constData(), &info) != KelvRawDecoded) {
            state.SkipWithError("openRawImage failed");
            break;
        }
        benchmark::DoNotOptimize(info.pixels.get());
    }
}

void runDecoder(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments + QStringList{g_dng});
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("the decoder failed");
            break;
        }
    }
}

// Registers the run of `name` with `arguments`, or says why it is skipped.
void addDecoder(const char *label, const QString &name, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        fprintf(stderr, "%s is not installed (bench/packages.txt): skipped\n", qPrintable(name));
        return;
    }
    benchmark::RegisterBenchmark(label, runDecoder, program, arguments)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!QFile::exists(QString::fromLatin1(kPhoto))) {
        fprintf(stderr, "%s is missing (mate-backgrounds, bench/packages.txt): skipped\n", kPhoto);
        return 0;
    }
    QTemporaryDir folder;
    g_dng = folder.filePath(QStringLiteral("elephants.dng"));
    if (!writeRawFromPhoto(g_dng)) {
        fprintf(stderr, "cannot write %s\n", qPrintable(g_dng));
        return 1;
    }
    benchmark::RegisterBenchmark("openRawImage", decodeRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
    addDecoder("dcraw -D -4 -T", QStringLiteral("dcraw"), {QStringLiteral("-D"), QStringLiteral("-4"), QStringLiteral("-T")});
    addDecoder("unprocessed_raw", QStringLiteral("unprocessed_raw"), {});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
