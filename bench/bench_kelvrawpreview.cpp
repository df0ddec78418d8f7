// The raw develop dialog's preview of a 6000 x 4000 picture in a 1000 x 700 canvas: the
// pre-pass and the colour-mapping pass at fit (16.67 %) and at 100 %, at fit also with the
// three detail tools on, the picture's four blur levels, each detail tool's pass over the
// whole picture (8-bit textures, as the full-size develop uses at that size), and the
// dialog's full-size develop of it read back into host memory. Runs under an X server
// (xvfb-run -a).

#include "KelvGLFramebufferObject.h"
#include "KelvGLTexture2D.h"
#include "KelvMemory.h"
#include "KelvRawCanvas.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawOutputRender.h"
#include "KelvRawParamHandler.h"
#include "KelvRawRenderControl.h"
#include "KelvRawToneCurves.h"
#include "KelvRawToolNeighborSenstive.h"
#include "KelvToolUtil.h"
#include "KelvTestDngWriter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGui/qopengl.h>

#include <cstdio>
#include <memory>

namespace {

KelvRawCanvas *g_canvas = nullptr;
KelvRawData *g_picture = nullptr;

void preview(benchmark::State &state, int step)
{
    g_canvas->fitToWindow();
    if (step >= 0) {
        g_canvas->resetToActualPixels();
        g_canvas->zoomStep(500, 350, step - 20);
    }
    for (auto _ : state) {
        g_canvas->updatePrePass();
        g_canvas->render();
        glFinish();
    }
    state.counters["texels"] = double(g_canvas->getOutputTexture()->getWidth()) * g_canvas->getOutputTexture()->getHeight();
}

// The preview at fit with the three detail tools on: their passes run with each render.
void previewWithDetail(benchmark::State &state)
{
    KelvRawParamHandler *params = KelvRawTool::currentParams();
    params->usm.enabled = params->luminanceDenoise.enabled = params->colorDenoise.enabled = true;
    g_picture->updateBlurTextures();
    preview(state, -1);
    params->usm.enabled = params->luminanceDenoise.enabled = params->colorDenoise.enabled = false;
}

void blurLevels(benchmark::State &state)
{
    for (auto _ : state) {
        g_picture->updateBlurTextures();
        glFinish();
    }
}

// One detail tool's pass over the whole picture, with the default radius.
void detailPass(benchmark::State &state, const char *guidSuffix)
{
    KelvRawParamHandler *params = KelvRawTool::currentParams();
    params->usm.enabled = params->luminanceDenoise.enabled = params->colorDenoise.enabled = true;
    KelvRawToolNeighborSenstive *tool = KelvRawOutputRender::enabledTool(guidSuffix);
    g_picture->updateBlurTextures();
    const int width = g_picture->getWidth();
    const int height = g_picture->getHeight();
    const QRectF whole(0, 0, width, height);
    KelvGLTexture2D source(width, height, GL_RGBA, true);
    KelvGLTexture2D target(width, height, GL_RGBA, true);
    KelvToolUtil::copyTextureToTexture(&source, g_picture->getTexture(), whole, whole);
    KelvGLFramebufferObject fbo(width, height);
    for (auto _ : state) {
        if (!tool || !tool->renderPass(&target, &source, g_picture, whole, &fbo)) {
            state.SkipWithError("the pass did not run");
            break;
        }
        glFinish();
    }
    params->usm.enabled = params->luminanceDenoise.enabled = params->colorDenoise.enabled = false;
}

// The full-size develop without neighbourhood tools: one colour-mapping pass into the 8-bit
// output and its read-back.
void fullSizeDevelop(benchmark::State &state)
{
    for (auto _ : state) {
        unsigned char *pixels = KelvRawOutputRender::render(g_canvas, g_picture);
        if (!pixels) {
            state.SkipWithError("no develop");
            break;
        }
        KelvMemory::getInstance()->release(pixels);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    KelvRawToneCurves::init();
    g_canvas = KelvRawCanvas::getInstance(4, 4, nullptr);
    if (!g_canvas) {
        fprintf(stderr, "No raw canvas: run under an X server (xvfb-run -a)\n");
        return 1;
    }
    QTemporaryDir folder;
    KelvTestDngWriter writer;
    writer.width = 6000;
    writer.height = 4000;
    writer.layout = KelvTestDngWriter::Linear;
    const QString path = folder.filePath(QStringLiteral("preview.dng"));
    if (!writer.write(path))
        return 1;
    g_picture = new KelvRawData(QFile::encodeName(path).constData(), QStringLiteral("hphd"),
                                QStringLiteral("(embedded)"));
    if (!g_picture->isLoaded() || !g_picture->createTexture()) {
        fprintf(stderr, "cannot develop the test picture\n");
        return 1;
    }
    auto context = std::make_unique<KelvRawContext>(g_picture, nullptr); // owns the picture
    context->getParamHandler()->usm.enabled = false; // no detail tool but where asked for
    KelvRawContextManager *manager = KelvRawContextManager::getInstance();
    manager->addContext(context.get());
    manager->setCurrentContext(manager->indexOf(context.get()));
    g_canvas->resize(1000, 700);
    g_canvas->setMinimumSize(1000, 700);
    g_canvas->show();
    QApplication::processEvents();
    g_canvas->setContext(context.get());

    benchmark::RegisterBenchmark("preview at fit", preview, -1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("preview at 100 %", preview, 20)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("preview at fit, detail tools on", previewWithDetail)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("blur levels", blurLevels)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("unsharp mask pass", detailPass, "20S1")->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("colour denoise pass", detailPass, "20D2")->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("luminance denoise pass", detailPass, "20D1")->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("full-size develop", fullSizeDevelop)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_canvas->setContext(nullptr);
    manager->removeContext(context.get());
    context.reset();
    delete g_canvas;
    return 0;
}
