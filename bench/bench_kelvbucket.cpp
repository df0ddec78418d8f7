// A bucket fill of a whole 6000 x 4000 layer of one colour, as a click on the canvas view
// starts it: the region grow, the undo copy of the work rectangle and the fill loop.
// Successive fills alternate two colours, so that every pixel changes each time.
#include "KelvBenchWhiteDocument.h"
#include "KelvCanvas.h"
#include "KelvHistory.h"
#include "KelvToolBucket.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

void BM_BucketFill(benchmark::State &state)
{
    QPoint corner;
    std::unique_ptr<KelvContext> document = kelvBenchWhiteDocument(kWidth, kHeight, int(state.range(0)), &corner);
    KelvCanvas *canvas = document->getCanvas();
    const QPoint click = corner + QPoint(10, 10);
    KelvToolBucket tool(nullptr);
    tool.active(document.get());
    bool black = true;
    for (auto _ : state) {
        canvas->setFgColor(black ? Qt::black : Qt::white);
        black = !black;
        tool.onMouseReleased(click.x(), click.y());
        state.PauseTiming();
        tool.onTimeout();
        document->getHistory()->clearHistory();
        state.ResumeTiming();
    }
    tool.disActive();
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
}
BENCHMARK(BM_BucketFill)->ArgName("bytes")->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
