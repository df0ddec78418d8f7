// Feathering a 6000 x 4000 selection mask. Run under an X server (xvfb-run -a): the
// selection keeps its mask in a GL texture too.
#include "KelvBench.h"
#include "KelvSelection.h"
#include "KelvSelectionPath.h"

#include <QtGui/qopengl.h>

#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// An ellipse over most of the picture: long soft edges and a large solid interior.
std::unique_ptr<KelvSelection> ellipseSelection()
{
    auto selection = std::make_unique<KelvSelection>(nullptr, kWidth, kHeight);
    auto path = std::make_unique<KelvSelectionPath>();
    path->addPoint(500, 400);
    path->addPoint(kWidth - 500, kHeight - 400);
    path->setType(KelvSelectionPath::Ellipse);
    selection->pathToSelection(path.get(), 0);
    return selection;
}

// The blur alone over the whole mask.
void featherMask(benchmark::State &state)
{
    auto selection = ellipseSelection();
    const float radius = float(state.range(0));
    for (auto _ : state)
        selection->feather2way(QRect(), QRect(0, 0, kWidth, kHeight), radius);
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}

// The Feather command: the blur over the selection's box, the new state and the texture.
void featherCommand(benchmark::State &state)
{
    auto selection = ellipseSelection();
    const float radius = float(state.range(0));
    for (auto _ : state) {
        selection->feather(radius);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}

} // namespace

BENCHMARK(featherMask)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(featherCommand)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
