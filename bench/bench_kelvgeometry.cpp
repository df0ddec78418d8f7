// Geometry of a 6000 x 4000 raster layer, from the full-size texture to the read-back
// host picture: free rotation (cut to a canvas of the layer's size, or whole when video
// memory allows) and resize with the layer's resampling.
// Run under an X server (xvfb-run -a): the GL context needs one.
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGpuManager.h"
#include "KelvLayer.h"
#include "KelvPictureHost.h"

#include <QApplication>
#include <QtGui/qopengl.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// An opaque layer with its textures built, as the active layer has them.
std::unique_ptr<KelvLayer> bigLayer()
{
    auto *host = new KelvPictureHost(unsigned(kWidth), unsigned(kHeight), 4u);
    auto *pixels = reinterpret_cast<unsigned *>(host->getData());
    for (qint64 i = 0; i < qint64(kWidth) * kHeight; ++i)
        pixels[i] = unsigned(i * 2654435761u) | 0xFF000000u;
    auto layer = std::make_unique<KelvLayer>(QStringLiteral("bench"));
    layer->setKelvPictureHost(host);
    layer->active();
    return layer;
}

// A current document of the layer's size shown on the canvas view.
std::unique_ptr<KelvContext> document()
{
    auto context = std::make_unique<KelvContext>();
    KelvContextManager *contexts = KelvContextManager::getInstance();
    contexts->addContext(context.get());
    contexts->setCurrentContext(contexts->indexOfContext(context.get()));
    KelvCanvas *canvas = KelvCanvas::getInstance(16, 16, nullptr);
    context->setCanvas(canvas);
    canvas->reSizeCanvas(kWidth, kHeight, false);
    return context;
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
    std::unique_ptr<KelvContext> context = document();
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
    QApplication app(argc, argv);
    if (!KelvGLContext::getInstance()->makeCurrent()) {
        fprintf(stderr, "No GL context: run under an X server (xvfb-run -a)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
