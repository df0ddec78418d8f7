// Decoding the 24 MP camera-raw file of KelvBenchRawPhoto.h with openRawImage, against
// `dcraw -D -4 -T` and LibRaw's `unprocessed_raw` on the same file (both also write their
// output file). What bench/packages.txt lists and is missing is skipped.

#include "KelvBenchRawPhoto.h"
#include "KelvRawDecodeInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString g_dng;

void decodeRaw(benchmark::State &state)
{
    KelvBenchRawPhoto::decodeRuns(state, g_dng);
}

void runDecoder(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments + QStringList{g_dng});
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("the decoder failed");
            break;
        }
    }
}

// Registers the run of `name` with `arguments`, or says why it is skipped.
void addDecoder(const char *label, const QString &name, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        fprintf(stderr, "%s is not installed (bench/packages.txt): skipped\n", qPrintable(name));
        return;
    }
    benchmark::RegisterBenchmark(label, runDecoder, program, arguments)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    g_dng = folder.filePath(QStringLiteral("elephants.dng"));
    if (!KelvBenchRawPhoto::prepare(g_dng))
        return 0;
    benchmark::RegisterBenchmark("openRawImage", decodeRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
    addDecoder("dcraw -D -4 -T", QStringLiteral("dcraw"), {QStringLiteral("-D"), QStringLiteral("-4"), QStringLiteral("-T")});
    addDecoder("unprocessed_raw", QStringLiteral("unprocessed_raw"), {});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
