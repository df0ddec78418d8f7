// The brush and the pencil painting one long stroke of a 199-pixel tip across a
// 6000 x 4000 layer, through the tool's own stroke and painter as a drag feeds them: the
// press, a move every 40 pixels along a gentle wave, the release. The undo step and the
// texture refresh that end the stroke are left out of the time.
#include "KelvBenchStroke.h"
#include "KelvBrush.h"
#include "KelvToolBrush.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kDiameter = 199;

void BM_ToolStroke(benchmark::State &state)
{
    const bool pencil = state.range(0) != 0;
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight);
    KelvToolBrush tool(nullptr, pencil);
    tool.active(document.get());
    tool.setDiameter(kDiameter);
    for (auto _ : state)
        kelvBenchStroke(tool, document.get(), state, 200, kWidth, kHeight);
    tool.disActive();
}
BENCHMARK(BM_ToolStroke)->Arg(0)->Arg(1)->ArgName("pencil")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
