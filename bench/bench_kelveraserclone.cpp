// An eraser stroke and a clone-stamp stroke of a 199-pixel tip across a 6000 x 4000
// layer, through the tool's own stroke and painter as a drag feeds them. The undo step
// and the snapshot refresh that end the stroke are left out of the time.
#include "KelvBenchStroke.h"
#include "KelvBrush.h"
#include "KelvCloneStampPainter.h"
#include "KelvToolCloneStamp.h"
#include "KelvToolEraser.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kDiameter = 199;

void BM_EraserStroke(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolEraser tool(nullptr);
    tool.active(document.get());
    tool.setDiameter(kDiameter);
    for (auto _ : state)
        kelvBenchStroke(tool, document.get(), state, 400, kWidth, kHeight);
    tool.disActive();
}
BENCHMARK(BM_EraserStroke)->Unit(benchmark::kMillisecond);

void BM_CloneStroke(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolCloneStamp tool(nullptr);
    tool.active(document.get());
    tool.setDiameter(kDiameter);
    tool.getClonePainter()->setSourceOffset(300, 0);
    for (auto _ : state)
        kelvBenchStroke(tool, document.get(), state, 400, kWidth, kHeight);
    tool.disActive();
}
BENCHMARK(BM_CloneStroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
