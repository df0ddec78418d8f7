// A bucket fill of a whole 6000 x 4000 layer of one colour, as a click on the canvas view
// starts it: the region grow, the undo copy of the work rectangle and the fill loop.
// Successive fills alternate two colours, so that every pixel changes each time.
#include "KelvBench.h"
#include "KelvCanvas.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvToolBucket.h"

#include <cstring>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

void BM_BucketFill(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight, int(state.range(0)));
    auto *layer = qobject_cast<KelvLayer *>(document->getLayerManager()->getActiveLayer());
    KelvPictureHost *host = layer->getPictureHost();
    std::memset(host->getData(), 0xff, size_t(host->byteSize()));
    KelvCanvas *canvas = document->getCanvas();
    canvas->setScale(1, false);
    canvas->setOrigin(QPointF(), true);
    const QPoint click = QPoint(10, 10) - canvas->uiToCanvasCoord(0, 0, false).toPoint();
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
