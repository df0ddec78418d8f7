// An eraser stroke and a clone-stamp stroke of a 199-pixel tip across a 6000 x 4000
// layer, through the tool's own stroke and painter as a drag feeds them. The undo step
// and the snapshot refresh that end the stroke are left out of the time.
#include "KelvBench.h"
#include "KelvBrush.h"
#include "KelvCloneStampPainter.h"
#include "KelvHistory.h"
#include "KelvStroke.h"
#include "KelvToolCloneStamp.h"
#include "KelvToolEraser.h"

#include <cmath>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kDiameter = 199;

QPointF wave(double x)
{
    return QPointF(x, kHeight / 2 + 600 * std::sin(x / 900));
}

void stroke(KelvToolPaintBase &tool, KelvContext *document, benchmark::State &state)
{
    tool.start(wave(400));
    for (double x = 440; x < kWidth - 200; x += 40) {
        tool.forward(wave(x));
        tool.getStroke()->paint();
    }
    tool.getStroke()->paintToEnd(wave(kWidth - 200));
    state.PauseTiming();
    tool.end();
    document->getHistory()->clearHistory();
    state.ResumeTiming();
}

void BM_EraserStroke(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolEraser tool(nullptr);
    tool.active(document.get());
    tool.setDiameter(kDiameter);
    for (auto _ : state)
        stroke(tool, document.get(), state);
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
        stroke(tool, document.get(), state);
    tool.disActive();
}
BENCHMARK(BM_CloneStroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
