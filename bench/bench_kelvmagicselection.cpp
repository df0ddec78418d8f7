// The magic wand on a 6000 x 4000 layer: one click with tolerance 32 that grows a large
// ellipse out of a noisy photo-like picture, and one with tolerance 255 that floods the
// whole picture. Each click is the tool's whole work: the area's buffer, the grow, the
// merge into the selection with its smoothing, its recorded state and its texture. Run
// under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvBenchEllipsePicture.h"
#include "KelvToolMagicSelection.h"

#include <cstring>
#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The ellipse picture as a layer's host picture.
KelvPictureHost *picture()
{
    const QImage image = kelvBenchEllipsePicture(kWidth, kHeight);
    auto *host = new KelvPictureHost(unsigned(kWidth), unsigned(kHeight), 4);
    memcpy(host->getData(), image.constBits(), size_t(host->byteSize()));
    return host;
}

// range(0) is the tolerance; the click lands in the ellipse's centre.
void wandClick(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocument(kWidth, kHeight);
    document->setSelection(new KelvSelection(nullptr, kWidth, kHeight));
    document->getCanvas()->setWindowSize(QRect(0, 0, 1200, 800));
    auto *layer = new KelvLayer(QStringLiteral("bench"));
    layer->setKelvPictureHost(picture());
    document->getLayerManager()->addLayer(layer, false);
    KelvToolMagicSelection tool(nullptr);
    tool.active(document.get());
    tool.setThreshold(int(state.range(0)));
    for (auto _ : state) {
        if (!tool.selectAt(QPointF(kWidth / 2.0, kHeight / 2.0))) {
            state.SkipWithError("nothing selected");
            break;
        }
        glFinish();
    }
    state.counters["selected"] = document->getSelection()->getVisibleCount();
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
    tool.disActive();
}

} // namespace

BENCHMARK(wandClick)->Arg(32)->Arg(255)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
