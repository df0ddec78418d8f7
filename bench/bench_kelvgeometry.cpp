// Geometry of a 6000 x 4000 raster layer, from the full-size texture to the read-back
// host picture: free rotation (cut to a canvas of the layer's size, or whole when video
// memory allows) and resize with the layer's resampling.
// Run under an X server (xvfb-run -a): the GL context needs one.
#include "KelvBench.h"
#include "KelvGpuManager.h"

#include <QtGui/qopengl.h>

#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// An opaque layer with its textures built, as the active layer has them.
std::unique_ptr<KelvLayer> bigLayer()
{
    auto layer = std::make_unique<KelvLayer>(QStringLiteral("bench"));
    layer->setKelvPictureHost(kelvBenchPicture(kWidth, kHeight));
    layer->active();
    return layer;
}

// Free rotation by 30 degrees about the middle; range(0) 1 keeps the whole turned layer
// (as with plenty of video memory), 0 cuts it to the canvas.
void freeRotation(benchmark::State &state)
{
    const bool whole = state.range(0) != 0;
    if (whole) {
        KelvGpuManager::getInstance()->setVendorOverride(QStringLiteral("NVIDIA Corporation"));
        KelvGpuManager::getInstance()->setMemoryQuery([](unsigned) { return 4 * 1024 * 1024; });
    }
    std::unique_ptr<KelvContext> context = kelvBenchDocument(kWidth, kHeight);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KelvLayer> layer = bigLayer();
        layer->setRotationAngle(30);
        glFinish();
        state.ResumeTiming();
        layer->applyRotation();
        state.PauseTiming();
        state.SetLabel(QStringLiteral("%1 to %2 x %3")
                           .arg(whole ? "whole" : "cut")
                           .arg(layer->getWidth())
                           .arg(layer->getHeight())
                           .toStdString());
        layer.reset();
        state.ResumeTiming();
    }
    KelvGpuManager::getInstance()->setVendorOverride(QString());
    KelvGpuManager::getInstance()->setMemoryQuery({});
}

// Resize by the factor range(0) / 100 in both directions.
void resize(benchmark::State &state)
{
    const double factor = state.range(0) / 100.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KelvLayer> layer = bigLayer();
        glFinish();
        state.ResumeTiming();
        layer->resize(factor, factor);
        state.PauseTiming();
        layer.reset();
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("to %1 x %2").arg(int(kWidth * factor)).arg(int(kHeight * factor)).toStdString());
}

} // namespace

BENCHMARK(freeRotation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(resize)->Arg(50)->Arg(30)->Arg(150)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
