// The test invert filter applied by the filter base to a 6000 x 4000 layer, end to end:
// the undo step, the render part by part over the layer's render targets, the copy into
// the full-size texture with its reduced copies and the thumbnails. range(0) is the
// bytes per pixel (4 or 8); range(1) 1 reads the result back into host memory as well.
// Run under an X server (xvfb-run -a): the GL context needs one.
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "KelvToolBase.h"
#include "KelvToolPlugin.h"

#include <QApplication>
#include <QtGui/qopengl.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A current document shown on the canvas view, holding one opaque layer.
std::unique_ptr<KelvContext> document(int bytesPerPixel)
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
    auto *host = new KelvPictureHost(unsigned(kWidth), unsigned(kHeight), unsigned(bytesPerPixel));
    auto *words = reinterpret_cast<unsigned *>(host->getData());
    for (qint64 i = 0; i < host->byteSize() / 4; ++i)
        words[i] = unsigned(i * 2654435761u) | 0xFF000000u;
    auto *layer = new KelvLayer(QStringLiteral("bench"));
    layer->setKelvPictureHost(host);
    context->getLayerManager()->addLayer(layer, false);
    canvas->moveToCenter(true);
    return context;
}

void applyEntire(benchmark::State &state)
{
    const int bytesPerPixel = int(state.range(0));
    const bool readBack = state.range(1) != 0;
    std::unique_ptr<KelvContext> context = document(bytesPerPixel);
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
    QApplication app(argc, argv);
    if (!KelvGLContext::getInstance()->makeCurrent()) {
        fprintf(stderr, "No GL context: run under an X server (xvfb-run -a)\n");
        return 1;
    }
    // No action list here: the history's notice of it must not wait for a click.
    KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &) { return QMessageBox::Ok; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
