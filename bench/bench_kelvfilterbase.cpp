// The test invert filter applied by the filter base to a 6000 x 4000 layer, end to end:
// the undo step, the render part by part over the layer's render targets, the copy into
// the full-size texture with its reduced copies and the thumbnails. range(0) is the
// bytes per pixel (4 or 8); range(1) 1 reads the result back into host memory as well.
// Run under an X server (xvfb-run -a): the GL context needs one.
#include "KelvBench.h"
#include "KelvLayer.h"
#include "KelvToolBase.h"
#include "KelvToolPlugin.h"

#include <QtGui/qopengl.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void applyEntire(benchmark::State &state)
{
    const int bytesPerPixel = int(state.range(0));
    const bool readBack = state.range(1) != 0;
    std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(kWidth, kHeight, bytesPerPixel);
    auto *tool = qobject_cast<KelvToolBase *>(getInstance(nullptr, QStringLiteral("invert")));
    auto *layer = qobject_cast<KelvLayer *>(context->getLayerManager()->getActiveLayer());
    for (auto _ : state) {
        tool->applyEntire(false);
        if (readBack) {
            layer->fboTextureToHost(true);
            layer->setLatestPlace(2);
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
    context.reset();
    delete tool;
}

} // namespace

BENCHMARK(applyEntire)
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({8, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
