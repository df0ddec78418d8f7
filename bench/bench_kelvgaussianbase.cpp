// The Gaussian base's blurs of a 6000 x 4000 layer at radii 5, 50 and 250: the single
// blurred image a full application makes and the pyramid levels a full application
// builds. Run under an X server (xvfb-run -a): the GL context needs one.
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvTestDerivedFilters.h"

#include <QApplication>
#include <QtGui/qopengl.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A current document shown on the canvas view, holding one opaque layer on the GPU.
std::unique_ptr<KelvContext> document()
{
    auto context = std::make_unique<KelvContext>();
    KelvContextManager *contexts = KelvContextManager::getInstance();
    contexts->addContext(context.get());
    contexts->setCurrentContext(contexts->indexOfContext(context.get()));
    KelvCanvas *canvas = KelvCanvas::getInstance(16, 16, nullptr);
    context->setCanvas(canvas);
    context->setSelection(new KelvSelection(nullptr, kWidth, kHeight));
    canvas->reSizeCanvas(kWidth, kHeight, false);
    canvas->setWindowSize(QRect(0, 0, 1200, 800));
    auto *host = new KelvPictureHost(unsigned(kWidth), unsigned(kHeight), 4u);
    auto *words = reinterpret_cast<unsigned *>(host->getData());
    for (qint64 i = 0; i < host->byteSize() / 4; ++i)
        words[i] = unsigned(i * 2654435761u) | 0xFF000000u;
    auto *layer = new KelvLayer(QStringLiteral("bench"));
    layer->setKelvPictureHost(host);
    context->getLayerManager()->addLayer(layer, false);
    canvas->moveToCenter(true);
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
    for (auto _ : state) {
        tool.preApplyEntire();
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
BENCHMARK(pyramid)->Arg(5)->Arg(50)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!KelvGLContext::getInstance()->makeCurrent()) {
        fprintf(stderr, "No GL context: run under an X server (xvfb-run -a)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
