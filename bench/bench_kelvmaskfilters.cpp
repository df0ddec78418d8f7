// Mask Curves applied to the mask of a 6000 x 4000 layer, as OK does it (full mask undo
// step, render through the mapping table, read back into the mask's bytes). Run under an
// X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvChannelCurves.h"
#include "KelvLayerMask.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void maskCurves(benchmark::State &state)
{
    std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(kWidth, kHeight);
    auto *layer = qobject_cast<KelvLayer *>(context->getLayerManager()->getActiveLayer());
    layer->createLayerMask();
    KelvLayerMask *mask = layer->getLayerMask();
    for (qint64 i = 0; i < mask->byteSize(); ++i)
        mask->getData()[i] = uchar(i * 7);
    mask->update();
    layer->setEdittingMask(true);
    KelvChannelCurves tool(nullptr);
    for (auto _ : state) {
        tool.active(context.get());
        tool.getKeyPoints()->insert(1, QPointF(90, 160));
        tool.buildMappingTable();
        tool.ok();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
}
BENCHMARK(maskCurves)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
