// The Gaussian base's blurs of a 6000 x 4000 layer at radii 5, 50 and 250: the single
// blurred image a full application makes of a layer changed since the radius was set,
// the pyramid levels a full application builds, and a radius set and applied to the
// whole layer as a user's OK does it. Run under an X server (xvfb-run -a): the GL
// context needs one.
#include "KelvBench.h"
#include "KelvGLTextureStamps.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvTestDerivedFilters.h"

#include <QtGui/qopengl.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A current document shown on the canvas view, holding one opaque layer on the GPU.
std::unique_ptr<KelvContext> document()
{
    std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(kWidth, kHeight);
    auto *layer = qobject_cast<KelvLayer *>(context->getLayerManager()->getActiveLayer());
    layer->active();
    if (!layer->getEntireTexture())
        layer->refresh();
    return context;
}

void singleImage(benchmark::State &state)
{
    std::unique_ptr<KelvContext> context = document();
    KelvTestGaussianFilter tool;
    tool.setBlurRadius(float(state.range(0)));
    KelvGLTexture2D *entire = qobject_cast<KelvLayer *>(context->getLayerManager()->getActiveLayer())
                                  ->getEntireTexture();
    for (auto _ : state) {
        // As if a pass had drawn into the layer: the blur of the radius is made again.
        KelvGLTextureStamps::noteWritten(entire->getHandle());
        tool.preApplyEntire();
        glFinish();
    }
    tool.disActive();
}

void radiusApplied(benchmark::State &state)
{
    std::unique_ptr<KelvContext> context = document();
    context->getSelection()->selectAll();
    KelvTestGaussianFilter tool;
    for (auto _ : state) {
        tool.setBlurRadius(float(state.range(0)));
        tool.applyEntire(true);
        glFinish();
    }
    tool.disActive();
}

void pyramid(benchmark::State &state)
{
    std::unique_ptr<KelvContext> context = document();
    KelvTestGaussianFilter tool(true);
    tool.setBlurRadius(float(state.range(0)));
    for (auto _ : state) {
        tool.initGaussianTextures();
        const KelvToolGaussianBlurBased::LevelChoice choice = tool.chooseLevels();
        tool.getGaussianTexture(choice.upper);
        glFinish();
        tool.clearGaussianTextures();
    }
}

} // namespace

BENCHMARK(singleImage)->Arg(5)->Arg(50)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(radiusApplied)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(pyramid)->Arg(5)->Arg(50)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
