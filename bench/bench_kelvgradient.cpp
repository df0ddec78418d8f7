// A gradient over a whole 6000 x 4000 layer, as a drag on the canvas view starts it, in
// each of the five styles: the undo copy of the work rectangle and the per-pixel ramp.
#include "KelvBenchWhiteDocument.h"
#include "KelvHistory.h"
#include "KelvToolGradient.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

void BM_Gradient(benchmark::State &state)
{
    QPoint corner;
    std::unique_ptr<KelvContext> document = kelvBenchWhiteDocument(kWidth, kHeight, 4, &corner);
    KelvToolGradient tool(nullptr);
    tool.active(document.get());
    tool.setStyle(int(state.range(0)));
    for (auto _ : state) {
        tool.onMousePressed(corner.x() + 1000, corner.y() + 2000);
        tool.onMouseMoved(corner.x() + 4000, corner.y() + 2500);
        tool.onMouseReleased(corner.x() + 4000, corner.y() + 2500);
        state.PauseTiming();
        document->getHistory()->clearHistory();
        state.ResumeTiming();
    }
    tool.disActive();
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
}
BENCHMARK(BM_Gradient)->ArgName("style")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
