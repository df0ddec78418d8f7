// The sharpen plug-in's filters (sharpening, blurs, lens and skin effects, colour
// denoising, defog, film looks, isolated points and fringes) applied to a 6000 x 4000
// layer, end to end as OK does it (blur pyramid, undo step, render part by part,
// thumbnails); the one-shot tools as their start does; defog's dark-channel scan apart.
// range(0) is the bytes per pixel (4 or 8). Run under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvLayerManager.h"
#include "KelvParamBytes.h"
#include "KelvToolDefog.h"

#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void applyEntire(benchmark::State &state, const char *name, const QByteArray &bytes)
{
    std::unique_ptr<KelvToolBase> tool(
        kelvBenchFilter(QStringLiteral(KELV_SHARPENS_PLUGIN), QString::fromLatin1(name)));
    kelvBenchApplyToLayer(state, tool.get(), "the sharpen plug-in did not load", bytes, kWidth, kHeight);
}

// Advanced defog's dark-channel scan alone: the full-size layer read back band by band
// and its largest dark value, as each activation and each whole-layer apply does it.
void defogScan(benchmark::State &state)
{
    std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(kWidth, kHeight, int(state.range(0)));
    auto *layer = qobject_cast<KelvLayer *>(context->getLayerManager()->getActiveLayer());
    for (auto _ : state)
        benchmark::DoNotOptimize(KelvToolDefog::darkChannelMaximum(layer));
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
}

} // namespace

BENCHMARK(defogScan)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, USMDefaults, "USM Sharpen", kelvParamBytes(0.87, 1.5, 0.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, USMWide, "USM Sharpen", kelvParamBytes(250.0, 5.0, 0.1))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, Sharpen, "Sharpen", QByteArray())
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, GaussianBlurDefault, "Gaussian Blur", kelvParamBytes(4.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, GaussianBlurLargest, "Gaussian Blur", kelvParamBytes(250.0))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, Blur, "Blur", QByteArray())
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, HighPass, "High pass", kelvParamBytes(4.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, BackgroundBlurDefaults, "Background Blur lens", kelvParamBytes(12.5, 20.0, 50.0, 50.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, TiltShiftDefaults, "TS lens", kelvParamBytes(12.5, 0.2, 0.0, 0.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, SoftFocusDefaults, "Soft Focus", kelvParamBytes(10.0, 0.2))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, SoftenSkinDefaults, "Soften Skin", kelvParamBytes(3.3, 0.05, 0.02))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, ColorDenoiseDefault, "Color Denoising", kelvParamBytes(0.8))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, MovieDefaults, "Movie", kelvParamBytes(1.25, 0.25, qint32(0)))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, DefogDefaults, "Defog", kelvParamBytes(0.65, 0.1, 1.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, IsolatedPointsDefaults, "Isolated Point Noise Reduction",
                  kelvParamBytes(qint32(2), double(30 / 255.0f)))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, IsolatedPointsWidest, "Isolated Point Noise Reduction",
                  kelvParamBytes(qint32(3), 0.0))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, FringesDefaults, "Remove Purple Fringing", kelvParamBytes(18.5, 0.0, double(0.8333333f)))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
