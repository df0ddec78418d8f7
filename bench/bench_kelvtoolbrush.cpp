// The brush and the pencil painting one long stroke of a 199-pixel tip across a
// 6000 x 4000 layer, through the tool's own stroke and painter as a drag feeds them: the
// press, a move every 40 pixels along a gentle wave, the release. The undo step and the
// texture refresh that end the stroke are left out of the time.
#include "KelvBench.h"
#include "KelvBrush.h"
#include "KelvHistory.h"
#include "KelvStroke.h"
#include "KelvToolBrush.h"

#include <cmath>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kDiameter = 199;

QPointF wave(double x)
{
    return QPointF(x, kHeight / 2 + 600 * std::sin(x / 900));
}

void BM_ToolStroke(benchmark::State &state)
{
    const bool pencil = state.range(0) != 0;
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolBrush tool(nullptr, pencil);
    tool.active(document.get());
    tool.setDiameter(kDiameter);
    for (auto _ : state) {
        tool.start(wave(200));
        for (double x = 240; x < kWidth - 200; x += 40) {
            tool.forward(wave(x));
            tool.getStroke()->paint();
        }
        tool.getStroke()->paintToEnd(wave(kWidth - 200));

        state.PauseTiming();
        tool.end();
        document->getHistory()->clearHistory();
        state.ResumeTiming();
    }
    tool.disActive();
}
BENCHMARK(BM_ToolStroke)->Arg(0)->Arg(1)->ArgName("pencil")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
