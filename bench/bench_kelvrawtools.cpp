// One step of an exposure slider drag in the raw develop dialog: the render control
// recomposes the final lookup table (copy of the before table, the exposure transform,
// composition with the after table) and uploads it; also the parts alone and a forced
// rebuild of all tables. Runs under an X server (xvfb-run -a).

#include "KelvRawCanvas.h"
#include "KelvRawColorMappingFilter.h"
#include "KelvRawColorTable.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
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

KelvRawParamHandler *params()
{
    return KelvRawContextManager::getInstance()->getCurrentContext()->getParamHandler();
}

void dragStep(benchmark::State &state)
{
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    int step = 0;
    for (auto _ : state) {
        params()->exposure.exposure = (step++ % 99) / 100.0;
        control->updateTables(exposureTool(), false);
        glFinish();
    }
}

void composeOnly(benchmark::State &state)
{
    KelvRawRenderControl *control = KelvRawRenderControl::existingInstance();
    KelvRawColorTable *final = control->getFinalTable();
    for (auto _ : state) {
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
        control->updateTables(nullptr, true);
        glFinish();
    }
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
    auto context = std::make_unique<KelvRawContext>(nullptr, nullptr);
    KelvRawContextManager *manager = KelvRawContextManager::getInstance();
    manager->addContext(context.get());
    manager->setCurrentContext(manager->indexOf(context.get()));
    KelvRawRenderControl *control = KelvRawRenderControl::getInstance(canvas);
    KelvRawToolManager::getInstance()->updateAllWidgets();
    control->updateTables(exposureTool(), true);

    benchmark::RegisterBenchmark("exposure drag step (compose + upload)", dragStep)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("final table composition", composeOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("final table upload", uploadOnly)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("forced update, all tables", forcedUpdate)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    manager->removeContext(context.get());
    context.reset();
    delete canvas;
    return 0;
}
