// One step of an exposure slider drag in the raw develop dialog: the render control
// recomposes the final lookup table (copy of the before table, the exposure transform,
// composition with the after table) and uploads it; also the parts alone and a forced
// rebuild of all tables. Then each colour tool's table transform on its own, and the
// full-size develop of a 6000 x 4000 picture with every colour tool on. Runs under an X
// server (xvfb-run -a).

#include "KelvRawCanvas.h"
#include "KelvRawColorMappingFilter.h"
#include "KelvRawColorTable.h"
#include "KelvRawContext.h"
#include "KelvMemory.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawOutputRender.h"
#include "KelvRawParamHandler.h"
#include "KelvRawRenderControl.h"
#include "KelvRawToolManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGui/qopengl.h>

#include <cstdio>
#include <memory>

namespace {

KelvRawTool *exposureTool()
{
    return KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor("20X2"));
}

// The block is looked up through the current context on each call, so a write goes to whichever
// context is current then. fullSizeDevelop puts its own in that place for a while.
KelvRawParamHandler *params()
{
    return KelvRawContextManager::getInstance()->getCurrentContext()->getParamHandler();
}

void dragStep(benchmark::State &state)
{
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    int step = 0;
    for (auto _ : state) {
        // The step wraps after 99 values, 0.00 up to 0.98 (step 98 gives 0.98, step 99 gives 0.00
        // again), so two iterations in a row never set the same exposure.
        params()->exposure.exposure = (step++ % 99) / 100.0;
        control->updateTables(exposureTool(), false);
        // GL may queue the upload and return early; waiting here brings the whole of it into the
        // measured time.
        glFinish();
    }
}

void composeOnly(benchmark::State &state)
{
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    KelvRawColorTable *final = control->getFinalTable();
    for (auto _ : state) {
        // Starting again from the before table keeps the iterations alike: without the copy, each
        // exposure transform and composition would pile onto the result of the last.
        final->copyFrom(*control->getBeforeTable());
        static_cast<KelvRawColorMappingFilter *>(exposureTool())->applyToTable(final);
        final->composeWith(*control->getAfterTable());
        benchmark::DoNotOptimize(final->getTable(0));
    }
}

void uploadOnly(benchmark::State &state)
{
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    for (auto _ : state) {
        control->uploadTables();
        glFinish();
    }
}

void forcedUpdate(benchmark::State &state)
{
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    for (auto _ : state) {
        // No single tool is named here, in contrast to the drag step; the second argument forces
        // the rebuild.
        control->updateTables(nullptr, true);
        glFinish();
    }
}

// Every colour tool away from its neutral setting.
void allColourToolsOn(KelvRawParamHandler *block)
{
    block->exposure.exposure = 0.3;
    // Both ends stay at 0 and 255 while the middle point leaves the diagonal (90 to 120, below 160
    // to 150), so neither curve is the identity.
    block->rgbCurves.curves[0] = {{0, 0}, {90, 120}, {255, 255}};
    block->rgbCurves.curves[1] = {{0, 0}, {160, 150}, {255, 255}};
    block->hsl = {false, 20, 15, -5};
    block->hslCurves.curves[1] = {{0, 0}, {128, 150}, {255, 255}};
    block->whiteBalance = {true, 4200, 1.1};
}

void colourToolTransform(benchmark::State &state, const char *guidSuffix)
{
    // The cast is unchecked: a suffix passed in must belong to a tool that really is a colour
    // mapping filter.
    auto *tool = static_cast<KelvRawColorMappingFilter *>(
        KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor(guidSuffix)));
    KelvRawColorTable table(KelvRawRenderControl::kTableDimension);
    for (auto _ : state) {
        // Each pass must transform a fresh table rather than its own last output. The reset is
        // inside the loop, so its cost is part of the result.
        table.reset();
        tool->applyToTable(&table);
        benchmark::DoNotOptimize(table.getTable(0));
    }
}

// The develop dialog's Open: the colour mapping of a 6000 x 4000 picture at full size into
// host memory, every colour tool on.
void fullSizeDevelop(benchmark::State &state, KelvRawCanvas *canvas)
{
    constexpr int width = 6000;
    constexpr int height = 4000;
    // Two 32-bit words hold the four 16-bit channels of a pixel, which makes 8 bytes per pixel and
    // 192,000,000 bytes in all.
    auto *pixels = new uint[size_t(width) * height * 2];
    auto *channels = reinterpret_cast<quint16 *>(pixels);
    // Multiplying the index and keeping bits 16 to 31 scatters the values yet repeats exactly on
    // every run: index 0 gives 0, 1 gives 40503, 2 gives 15470.
    for (size_t i = 0; i < size_t(width) * height * 4; ++i)
        channels[i] = quint16((i * 2654435761u) >> 16);
    auto *data = new KelvRawData(pixels, width, height, nullptr, nullptr);
    // The canvas's GL context has to be current before the texture is created, hence the order of
    // the two tests.
    if (!canvas->makeCurrent() || !data->createTexture()) {
        state.SkipWithError("no source texture");
        delete data;
        return;
    }
    KelvRawContext context(data, nullptr);
    KelvRawContextManager *manager = KelvRawContextManager::getInstance();
    // Remembered before the switch below, so that the context main set up can be made current
    // again at the end.
    KelvRawContext *previous = manager->getCurrentContext();
    manager->addContext(&context);
    manager->setCurrentContext(manager->indexOf(&context));
    allColourToolsOn(context.getParamHandler());
    // Comes after the context switch and the new settings so that the tables are built from them,
    // and before the loop so that the build is not timed.
    KelvRawRenderControl::existingInstance()->updateTables(nullptr, true);
    for (auto _ : state) {
        unsigned char *developed = KelvRawOutputRender::render(canvas, data);
        if (!developed) {
            state.SkipWithError("develop failed");
            break;
        }
        // Each result is handed back before the next develop, so the buffers do not add up over
        // the iterations. The release is timed too.
        KelvMemory::getInstance()->release(developed);
    }
    // The manager was given the address of a local object, so it has to let go of it before this
    // function returns.
    manager->removeContext(&context);
    // The index is looked up only now, since taking a context out of the list can shift the
    // positions of the others.
    manager->setCurrentContext(manager->indexOf(previous));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    KelvRawCanvas *canvas = KelvRawCanvas::getInstance(4, 4, nullptr);
    if (!canvas) {
        fprintf(stderr, "No raw canvas: run under an X server (xvfb-run -a)\n");
        return 1;
    }
    // The table benchmarks need only a parameter block, so this context has no picture.
    auto context = std::make_unique<KelvRawContext>(nullptr, nullptr);
    KelvRawContextManager *manager = KelvRawContextManager::getInstance();
    manager->addContext(context.get());
    manager->setCurrentContext(manager->indexOf(context.get()));
    // Has to run before any benchmark, as they fetch the control through existingInstance() and
    // use it without a null check.
    KelvRawRenderControl *control = KelvRawRenderControl::getInstance(canvas);
    KelvRawToolManager::getInstance()->updateAllWidgets();
    control->updateTables(exposureTool(), true);

    benchmark::RegisterBenchmark("exposure drag step (compose + upload)", dragStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("final table composition", composeOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("final table upload", uploadOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("forced update, all tables", forcedUpdate)->Unit(benchmark::kMicrosecond);
    // This takes effect at once, while the benchmarks registered above run only later, so they too
    // find these settings; the drag step then overwrites the exposure.
    allColourToolsOn(params());
    for (const char *suffix : {"20X3", "2001", "20X4"}) {
        const QString name = QStringLiteral("table transform: ") + KelvRawToolManager::getInstance()->getTool(KelvRawToolManager::guidFor(suffix))->getName();
        // The suffix is kept as a bare pointer until the benchmark runs. That holds because it
        // points to a string literal, which outlives this loop.
        benchmark::RegisterBenchmark(name.toUtf8().constData(), colourToolTransform, suffix)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("full-size develop 6000 x 4000, every colour tool on", fullSizeDevelop, canvas)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The manager holds a plain pointer, so the context is taken out of it before being destroyed.
    manager->removeContext(context.get());
    context.reset();
    delete canvas;
    return 0;
}
