// Geometry of a 6000 x 4000 raster layer: resize with the layer's resampling, from
// the full-size texture to the read-back host picture.
// Run under an X server (xvfb-run -a): the GL context needs one.
#include "KelvGLContext.h"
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
