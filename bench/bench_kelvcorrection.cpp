// A stroke of a 199-pixel tip across a 6000 x 4000 layer for each of the dodge, burn,
// red-eye, repair and mosaic tools, through the tool's own stroke and painter as a drag
// feeds them. The undo step (and, for dodge and burn, the snapshot refresh) that ends the
// stroke is left out of the time.
#include "KelvBenchStroke.h"
#include "KelvDodgeBurnPainter.h"
#include "KelvToolDodgeBurn.h"
#include "KelvToolMosaicBrush.h"
#include "KelvToolRedEye.h"
#include "KelvToolRepair.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kDiameter = 199;

template <class Tool>
void strokes(benchmark::State &state, Tool &tool)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    tool.active(document.get());
    tool.setDiameter(kDiameter);
    for (auto _ : state)
        kelvBenchStroke(tool, document.get(), state, 400, kWidth, kHeight);
    tool.disActive();
}

void BM_DodgeMidtonesStroke(benchmark::State &state)
{
    KelvToolDodgeBurn tool(nullptr, true);
    tool.setToneRange(KelvDodgeBurnPainter::Midtones);
    strokes(state, tool);
}
BENCHMARK(BM_DodgeMidtonesStroke)->Unit(benchmark::kMillisecond);

void BM_BurnShadowsStroke(benchmark::State &state)
{
    KelvToolDodgeBurn tool(nullptr, false);
    strokes(state, tool);
}
BENCHMARK(BM_BurnShadowsStroke)->Unit(benchmark::kMillisecond);

void BM_RedEyeStroke(benchmark::State &state)
{
    KelvToolRedEye tool(nullptr);
    strokes(state, tool);
}
BENCHMARK(BM_RedEyeStroke)->Unit(benchmark::kMillisecond);

void BM_RepairStroke(benchmark::State &state)
{
    KelvToolRepair tool(nullptr);
    strokes(state, tool);
}
BENCHMARK(BM_RepairStroke)->Unit(benchmark::kMillisecond);

void BM_MosaicStroke(benchmark::State &state)
{
    KelvToolMosaicBrush tool(nullptr);
    strokes(state, tool);
}
BENCHMARK(BM_MosaicStroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
