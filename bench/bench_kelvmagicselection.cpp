// The magic wand on a 6000 x 4000 layer: one click with tolerance 32 that grows a large
// ellipse out of a noisy photo-like picture, and one with tolerance 255 that floods the
// whole picture. Each click is the tool's whole work: the area's buffer, the grow, the
// merge into the selection with its smoothing, its recorded state and its texture. Run
// under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvToolMagicSelection.h"

#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A shaded backdrop with a large ellipse of another hue, both with sensor-like noise of
// a few levels.
KelvPictureHost *picture()
{
    auto *host = new KelvPictureHost(unsigned(kWidth), unsigned(kHeight), 4);
    quint32 state = 12345;
    for (int y = 0; y < kHeight; ++y) {
        unsigned char *row = host->getData() + qint64(y) * kWidth * 4;
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1103515245u + 12345u;
            const int noise = int((state >> 16) % 13) - 6;
            const double ex = (x - kWidth / 2.0) / (kWidth * 0.3);
            const double ey = (y - kHeight / 2.0) / (kHeight * 0.35);
            const bool inside = ex * ex + ey * ey < 1.0;
            const int shade = 60 + (x + y) * 80 / (kWidth + kHeight);
            row[x * 4 + 0] = uchar(qBound(0, (inside ? 60 : shade + 40) + noise, 255));
            row[x * 4 + 1] = uchar(qBound(0, (inside ? 120 : shade + 20) + noise, 255));
            row[x * 4 + 2] = uchar(qBound(0, (inside ? 200 : shade) + noise, 255));
            row[x * 4 + 3] = 255;
        }
    }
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
