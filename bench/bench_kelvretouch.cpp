// A blur, a sharpen and a beauty stroke of a 199-pixel tip across a 6000 x 4000 layer,
// through the tool's own stroke and painter as a drag feeds them, the beauty brush's
// grid build at its starting blur radius, and a 100-dab liquify stroke of a 499-pixel tip
// across the layer. The undo step and the snapshot refresh that end a stroke are left out
// of the time.
#include "KelvBeautyPainter.h"
#include "KelvLiquifyPainter.h"
#include "KelvBenchStroke.h"
#include "KelvToolBeautyBrush.h"
#include "KelvToolBlurBrush.h"
#include "KelvToolLiquifyBrush.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kDiameter = 199;

void BM_BlurSharpenStroke(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolBlurBrush tool(nullptr, state.range(0) != 0);
    tool.active(document.get());
    tool.setDiameter(kDiameter);
    for (auto _ : state)
        kelvBenchStroke(tool, document.get(), state, 400, kWidth, kHeight);
    tool.disActive();
}
BENCHMARK(BM_BlurSharpenStroke)->ArgName("blur")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_BeautyStroke(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolBeautyBrush tool(nullptr);
    tool.active(document.get());
    tool.setDiameter(kDiameter);
    for (auto _ : state)
        kelvBenchStroke(tool, document.get(), state, 400, kWidth, kHeight);
    tool.disActive();
}
BENCHMARK(BM_BeautyStroke)->Unit(benchmark::kMillisecond);

void BM_BeautyGrid(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolBeautyBrush tool(nullptr);
    tool.active(document.get());
    for (auto _ : state)
        tool.getBeautyPainter()->buildGrid();
    tool.disActive();
}
BENCHMARK(BM_BeautyGrid)->Unit(benchmark::kMillisecond);

// Each move paints one dab at the point before it, 56 pixels apart from x = 200 on: 100
// dabs, the first of which only records its place.
void BM_LiquifyStroke(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolLiquifyBrush tool(nullptr);
    tool.active(document.get());
    tool.setDiameter(499);
    for (auto _ : state) {
        tool.getLiquifyPainter()->resetStroke();
        tool.start(kelvBenchWave(200, kHeight));
        for (int dab = 1; dab <= 100; ++dab) {
            tool.forward(kelvBenchWave(200 + 56 * dab, kHeight));
            tool.getStroke()->paint();
        }
        state.PauseTiming();
        tool.end();
        document->getHistory()->clearHistory();
        state.ResumeTiming();
    }
    tool.disActive();
}
BENCHMARK(BM_LiquifyStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
