// Colour range's OK on a 6000 x 4000 document: the value of every pixel of the
// composited picture into a full-size mask (rows in parallel) and the selection's copy
// of it with its recorded state and texture. The dialog's opening, which composites the
// picture, is not timed. Run under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvToolSelectionColorRange.h"

#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void colorRangeOk(benchmark::State &state)
{
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    document->getCanvas()->setFgColor(QColor(200, 120, 60));
    KelvToolSelectionColorRange *tool = KelvToolSelectionColorRange::getInstance(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        tool->active(document.get());
        if (!tool->isActive()) {
            state.SkipWithError("the tool did not open");
            break;
        }
        state.ResumeTiming();
        tool->apply();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
}

} // namespace

BENCHMARK(colorRangeOk)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
