// The GPU benchmark's full run (224 filter steps on its 4096 x 4096 test picture, each
// rendered on the canvas view, as the user's run measures it) and one tick of the
// real-time demo over a 640 x 480 rectangle of the desktop. The filters come from the
// plug-ins of the application folder, with the warm-up picture of its theme.

#include "KelvBenchmarkLite.h"
#include "KelvBench.h"
#include "KelvRealProcDemo.h"
#include "KelvToolManager.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QRegularExpression>

namespace {

// The application folder's plug-ins, loaded once into the manager the runs use.
void loadBenchmarkTools()
{
    static const bool loaded = [] {
        KelvToolManager *tools = KelvToolManager::getInstance();
        tools->setToolsPath(QStringLiteral("./plugin"));
        tools->loadTools();
        return true;
    }();
    Q_UNUSED(loaded);
}

// The whole run, from the first tick to the result panel, which is closed at once.
void benchmarkFullRun(benchmark::State &state)
{
    loadBenchmarkTools();
    // The used time the result panel shows, the run's own measure.
    double usedMs = 0;
    KelvMessageSink::getInstance()->setDialogHandler([&usedMs](QDialog *dialog) {
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("label"))) {
            static const QRegularExpression usedTime(QStringLiteral("Used time:(\\d+) ms"));
            usedMs = usedTime.match(label->text()).captured(1).toDouble();
        }
        return int(QDialog::Accepted);
    });
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(16, 16);
        KelvBenchmarkLite run;
        QEventLoop loop;
        QObject::connect(&run, &KelvBenchmarkLite::finished, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        run.start();
        loop.exec();
        glFinish();
        state.PauseTiming();
        if (run.getMissingStepCount() > 0)
            state.SkipWithError("filters of the step list are not loaded");
        document.reset();
        state.ResumeTiming();
    }
    KelvMessageSink::getInstance()->setDialogHandler({});
    state.counters["used_ms"] = usedMs;
}

// Capture, flood filter and render of one 640 x 480 frame: the demo's frame time.
void demoTick(benchmark::State &state)
{
    loadBenchmarkTools();
    std::unique_ptr<KelvContext> document = kelvBenchDocument(640, 480);
    KelvRealProcDemo demo;
    demo.setRect(0, 0, 639, 479);
    demo.captureAndRender();
    for (auto _ : state) {
        demo.captureAndRender();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(benchmarkFullRun)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(demoTick)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The plug-ins and the theme's pictures of the application folder.
    QDir::setCurrent(QStringLiteral(KELV_APP_FOLDER));
    // The result panel's ranking page; the process may run as root here.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return kelvBenchMain(argc, argv);
}
