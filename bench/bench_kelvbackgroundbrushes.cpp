// The activation of the background mono and blur brushes on a 6000 x 4000 layer: the
// undo step of the whole layer, the layer snapshot, the GPU pass tile by tile and the
// read-back into the host picture. Leaving the brush (which takes the pass back) is left
// out of the time. Run under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvToolBackgroundBlurBrush.h"
#include "KelvToolBackgroundMonoBrush.h"

#include <QLibrary>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

// The mono brush's program comes from the colour tools' plug-in.
bool loadColourPlugin()
{
    static QLibrary library(QStringLiteral(KELV_COLORS_PLUGIN));
    return library.isLoaded() || library.load();
}

void activations(benchmark::State &state, KelvToolBackgroundMonoBrush &tool)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    for (auto _ : state) {
        tool.active(document.get());
        state.PauseTiming();
        if (!tool.isActive()) {
            state.SkipWithError("the brush was refused");
            break;
        }
        tool.disActive();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
}

void BM_BackgroundMonoActivation(benchmark::State &state)
{
    if (!loadColourPlugin()) {
        state.SkipWithError("the colour tools' plug-in does not load");
        return;
    }
    KelvToolBackgroundMonoBrush tool(nullptr);
    activations(state, tool);
}
BENCHMARK(BM_BackgroundMonoActivation)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackgroundBlurActivation(benchmark::State &state)
{
    KelvToolBackgroundBlurBrush tool(nullptr);
    activations(state, tool);
}
BENCHMARK(BM_BackgroundBlurActivation)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
