// Compositing of 6000 x 4000 documents by the canvas view in a 1600 x 1000 window: 1, 4
// and 16 layers, fitted to the window (25 %) and at 100 %. Every other layer above the
// bottom multiplies (the blending program's path), the rest blend normally at 80 %.
// Also the export of the whole document (one layer: a copy of its pixels; more: the GPU
// at full size) and the histogram refresh.
// Run under an X server (xvfb-run -a): the GL context needs one.
#include "KelvBench.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"

#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;

KelvLayer *layer(int seed)
{
    auto *host = new KelvPictureHost(kWidth, kHeight, 4);
    auto *pixels = reinterpret_cast<unsigned *>(host->getData());
    const size_t count = size_t(kWidth) * kHeight;
    for (size_t i = 0; i < count; ++i)
        pixels[i] = unsigned((i + size_t(seed)) * 2654435761u) | 0xC0000000u;
    auto *result = new KelvLayer(QStringLiteral("layer %1").arg(seed));
    result->setKelvPictureHost(host);
    if (seed > 0) {
        result->setBlendMode(seed % 2 ? 30 : 0);
        result->setAlpha(0.8f);
    }
    return result;
}

// A current document of `layers` layers on the canvas view, shown fitted or at 100 %.
std::unique_ptr<KelvContext> document(int layers, bool actualPixels)
{
    KelvCanvas *canvas = KelvCanvas::getInstance(kWidth, kHeight, nullptr);
    auto context = std::make_unique<KelvContext>();
    KelvContextManager *manager = KelvContextManager::getInstance();
    manager->addContext(context.get());
    manager->setCurrentContext(manager->indexOfContext(context.get()));
    context->setCanvas(canvas);
    canvas->reSizeCanvas(kWidth, kHeight, false);
    canvas->setWindowSize(QRect(0, 0, kWindowWidth, kWindowHeight));
    for (int i = 0; i < layers; ++i)
        context->getLayerManager()->addLayer(layer(i), false);
    canvas->moveToCenter(false);
    if (actualPixels)
        canvas->resetToActualPixels(kWindowWidth / 2, kWindowHeight / 2, false);
    return context;
}

void composite(benchmark::State &state)
{
    const int layers = int(state.range(0));
    const bool actualPixels = state.range(1) != 0;
    std::unique_ptr<KelvContext> context = document(layers, actualPixels);
    KelvCanvas *canvas = context->getCanvas();
    for (auto _ : state) {
        canvas->Render(nullptr);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(actualPixels ? "100 %" : "fitted");
    context.reset();
}

// One scroll step at 100 %: the layers' thumbnails follow the view, then the composite.
void scroll(benchmark::State &state)
{
    std::unique_ptr<KelvContext> context = document(int(state.range(0)), true);
    KelvCanvas *canvas = context->getCanvas();
    int direction = 1;
    for (auto _ : state) {
        canvas->horizonSroll(float(64 * direction));
        glFinish();
        direction = -direction;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    context.reset();
}

void exportDocument(benchmark::State &state)
{
    std::unique_ptr<KelvContext> context = document(int(state.range(0)), false);
    KelvCanvas *canvas = context->getCanvas();
    for (auto _ : state)
        delete canvas->renderToImage(nullptr);
    context.reset();
}

void histogram(benchmark::State &state)
{
    std::unique_ptr<KelvContext> context = document(int(state.range(0)), false);
    KelvCanvas *canvas = context->getCanvas();
    for (auto _ : state)
        canvas->updateHistogram();
    context.reset();
}

} // namespace

BENCHMARK(composite)
    ->ArgsProduct({{1, 4, 16}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(scroll)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(exportDocument)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(histogram)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char **argv)
{
    // Sixteen layers pass the memory budget: its questions are answered OK.
    return kelvBenchMain(argc, argv, [] { delete KelvCanvas::getInstance(0, 0, nullptr); });
}
