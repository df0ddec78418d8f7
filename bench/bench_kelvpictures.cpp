// Host-picture work on a 6000 x 4000 picture: reading a JPEG into a host picture
// (against a bare libjpeg-turbo decode of the same file), a picture made, filled and
// freed again and again (with the allocator's kept buffers and without), the histogram
// and region growing.

#include "KelvAlgorithmGrow.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvHistogram.h"
#include "KelvMemory.h"
#include "KelvPagePrefault.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QString g_jpegPath;

// A photo-like picture: smooth gradients with a little texture.
QImage makePicture()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            row[x] = qRgba((x / 24 + (x * y) % 7) & 255, (y / 16) & 255, ((x + y) / 40) & 255, 255);
    }
    return image;
}

void readJpegToHost(benchmark::State &state)
{
    KelvPictureReader reader;
    for (auto _ : state) {
        std::unique_ptr<KelvPictureHost> host(reader.ReadPictureToHost(g_jpegPath));
        benchmark::DoNotOptimize(host.get());
    }
}

// Arg 0: into one buffer reused by every run; arg 1: into fresh memory each run, as a
// reader must (the difference is the cost of faulting the pages in); arg 2: into fresh
// memory whose pages a second thread maps ahead of the decoder, as the reader does.
void bareLibjpegDecode(benchmark::State &state)
{
    const size_t size = size_t(kWidth) * kHeight * 4;
    std::vector<unsigned char> reused(size);
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> fresh(state.range(0) ? new unsigned char[size] : nullptr);
        unsigned char *pixels = fresh ? fresh.get() : reused.data();
        std::optional<KelvPagePrefault> prefault;
        if (state.range(0) == 2)
            prefault.emplace(pixels, size);
        FILE *file = fopen(g_jpegPath.toLocal8Bit().constData(), "rb");
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRA; // the host picture's layout
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels + size_t(info.output_scanline) * info.output_width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        fclose(file);
        benchmark::DoNotOptimize(pixels);
    }
}

std::unique_ptr<KelvPictureHost> hostPicture()
{
    KelvPictureReader reader;
    return std::unique_ptr<KelvPictureHost>(reader.ReadPictureToHost(g_jpegPath));
}

void histogram(benchmark::State &state)
{
    std::unique_ptr<KelvPictureHost> host = hostPicture();
    KelvHistogram histogram;
    for (auto _ : state) {
        histogram.clear();
        histogram.updateData(reinterpret_cast<const Pixel8bit *>(host->getData()), kWidth, kHeight);
        benchmark::DoNotOptimize(histogram.getMaxValue());
    }
}

void regionGrow(benchmark::State &state)
{
    std::unique_ptr<KelvPictureHost> host = hostPicture();
    std::vector<unsigned char> mask(size_t(kWidth) * kHeight);
    const float tolerance = float(state.range(0));
    QRect bounds;
    for (auto _ : state) {
        std::fill(mask.begin(), mask.end(), 0);
        bounds = KelvAlgorithmGrow::grow(host.get(), mask.data(), tolerance, kWidth / 2, kHeight / 2);
        benchmark::DoNotOptimize(bounds);
    }
    state.SetLabel(QString("region %1x%2").arg(bounds.width()).arg(bounds.height()).toStdString());
}

// A picture of the same size made, written through and freed, as each filter step,
// export or batch photo does; with 0 the allocator's kept buffers are dropped each time,
// so every picture starts on fresh pages.
void hostPictureComesAndGoes(benchmark::State &state)
{
    const bool keep = state.range(0) != 0;
    KelvMemory *memory = KelvMemory::getInstance();
    for (auto _ : state) {
        if (!keep)
            memory->dropKeptBuffers();
        auto host = std::make_unique<KelvPictureHost>(unsigned(kWidth), unsigned(kHeight), 4u);
        KelvMemory::kelvMemset(host->getData(), 128, size_t(host->byteSize()));
        benchmark::DoNotOptimize(host->getData());
    }
    memory->dropKeptBuffers();
}

} // namespace

BENCHMARK(hostPictureComesAndGoes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readJpegToHost)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(bareLibjpegDecode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(histogram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(regionGrow)->Arg(32)->Arg(255)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path()); // the log files land here
    g_jpegPath = folder.filePath("picture.jpg");
    if (!makePicture().save(g_jpegPath, "JPEG", 90)) {
        fprintf(stderr, "cannot write the test picture\n");
        return 1;
    }
    // The reader works for the current document.
    KelvContext context;
    KelvContextManager::getInstance()->addContext(&context);
    KelvContextManager::getInstance()->setCurrentContext(0);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
