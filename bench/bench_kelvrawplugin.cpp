// Reading the 24 MP camera-raw file of KelvBenchRawPhoto.h through the raw image-format
// plug-in in the application folder (toolkit image reader, dcraw's identification and
// development, PNM parsing, thumbnail cache), against dcraw's development alone with its
// output thrown away. Run under an X server: the read shows the busy indicator.

#include "KelvBenchRawPhoto.h"

#include <QApplication>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString g_rawPluginDng;

void readThroughPlugin(benchmark::State &state)
{
    for (auto _ : state) {
        QImageReader reader(g_rawPluginDng);
        const QImage image = reader.read();
        if (image.size() != QSize(KelvBenchRawPhoto::kWidth, KelvBenchRawPhoto::kHeight)) {
            state.SkipWithError(qPrintable(QStringLiteral("read failed: ") + reader.errorString()));
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void developOnly(benchmark::State &state, const QString &program)
{
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, {QStringLiteral("-c"), g_rawPluginDng});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("dcraw failed");
            break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString dcraw = QStandardPaths::findExecutable(QStringLiteral("dcraw"));
    if (dcraw.isEmpty()) {
        fprintf(stderr, "dcraw is not installed (scripts/packages.txt): skipped\n");
        return 0;
    }
    QCoreApplication::addLibraryPath(QStringLiteral(KELV_APP_FOLDER));
    QTemporaryDir folder;
    g_rawPluginDng = folder.filePath(QStringLiteral("elephants.dng"));
    if (!KelvBenchRawPhoto::prepare(g_rawPluginDng))
        return 0;
    benchmark::RegisterBenchmark("QImageReader through the plug-in", readThroughPlugin)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("dcraw -c alone", developOnly, dcraw)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
