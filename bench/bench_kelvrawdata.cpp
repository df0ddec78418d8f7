// The developed raw picture of the 24 MP camera-raw file of KelvBenchRawPhoto.h: the file
// constructor (the whole develop at the machine's thread count), and the GL side the
// develop dialog runs once per picture, createTexture followed by the first
// updateBlurTextures (levels made and filled), on this GPU and as on an Intel GPU (8-bit
// texture from converted pixels); and a later updateBlurTextures that only fills the
// levels. Runs under an X server (xvfb-run -a).

#include "KelvBenchRawPhoto.h"
#include "KelvGpuManager.h"
#include "KelvRawCanvas.h"
#include "KelvRawData.h"
#include "KelvRawToneCurves.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGui/qopengl.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QByteArray g_dng;
std::unique_ptr<KelvRawData> g_developed;

benchmark::internal::Benchmark *timed(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

void fileConstructor(benchmark::State &state)
{
    for (auto _ : state) {
        KelvRawData data(g_dng.constData(), QStringLiteral("hphd"), QStringLiteral("(embedded)"));
        if (!data.isLoaded()) {
            state.SkipWithError("develop failed");
            break;
        }
    }
}

// A picture with a copy of the developed pixels, as a buffer-constructed one.
std::unique_ptr<KelvRawData> copyOfDeveloped()
{
    const int width = g_developed->getWidth();
    const int height = g_developed->getHeight();
    const size_t words = size_t(width) * size_t(height) * 2;
    auto *pixels = new uint[words];
    std::memcpy(pixels, g_developed->getData(), words * sizeof(uint));
    return std::make_unique<KelvRawData>(pixels, width, height, nullptr, nullptr);
}

void textureAndBlurLevels(benchmark::State &state, const QString &vendor)
{
    KelvGpuManager::getInstance()->setVendorOverride(vendor);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KelvRawData> data = copyOfDeveloped();
        state.ResumeTiming();
        if (!data->createTexture()) {
            state.SkipWithError("no texture");
            break;
        }
        data->updateBlurTextures();
        glFinish();
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    KelvGpuManager::getInstance()->setVendorOverride(QString());
}

void refillBlurLevels(benchmark::State &state)
{
    std::unique_ptr<KelvRawData> data = copyOfDeveloped();
    if (!data->createTexture()) {
        state.SkipWithError("no texture");
        return;
    }
    data->updateBlurTextures();
    glFinish();
    for (auto _ : state) {
        data->updateBlurTextures();
        glFinish();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("elephants.dng"));
    g_dng = QFile::encodeName(path);
    if (!KelvBenchRawPhoto::prepare(path))
        return 0;
    KelvRawToneCurves::init();
    g_developed = std::make_unique<KelvRawData>(g_dng.constData(), QString(), QString());
    if (!g_developed->isLoaded()) {
        fprintf(stderr, "cannot develop %s\n", g_dng.constData());
        return 1;
    }
    if (!KelvRawCanvas::getInstance(4, 4, nullptr)) {
        fprintf(stderr, "No raw canvas: run under an X server (xvfb-run -a)\n");
        return 1;
    }
    timed(benchmark::RegisterBenchmark("KelvRawData file constructor", fileConstructor));
    timed(benchmark::RegisterBenchmark("createTexture + updateBlurTextures", textureAndBlurLevels, QString()));
    timed(benchmark::RegisterBenchmark("createTexture + updateBlurTextures, as Intel", textureAndBlurLevels,
                                       QStringLiteral("Intel")));
    timed(benchmark::RegisterBenchmark("updateBlurTextures, levels made", refillBlurLevels));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_developed.reset();
    delete KelvRawCanvas::existingInstance();
    return 0;
}
