// Developing the 24 MP camera-raw file of KelvBenchRawPhoto.h from the file to 16-bit
// sRGB pixels (KelvRawSource::develop, then KelvRawPixelPipeline) at 1 thread and at the
// machine's thread count, against `dcraw -6 -w -T -q N` at 1 thread and `dcraw_emu` with
// the same options at both, writing to the null device. N is the level whose demosaic
// comes closest in quality to ours (bench_kelvrawsource --quality; --level changes it)
// and 3. The render and the pipeline are also timed on their own. What
// bench/packages.txt lists and is missing is skipped.

#include "KelvBenchRawPhoto.h"
#include "KelvRawPixelPipeline.h"
#include "KelvRawSource.h"
#include "KelvRawToneCurves.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <omp.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The dcraw level whose demosaic matched ours in quality when this was written.
constexpr int kEqualLevel = 1;

QString g_dng;

std::unique_ptr<uint16_t[]> pixelsOf(const KelvRawRgbBuffer &output)
{
    return KelvRawPixelPipeline::develop(output, KelvRawToneCurves::developHighlightTable(),
                                         KelvRawToneCurves::developToneCurve(), KelvRawToneCurves::developHighlight());
}

void developFile(benchmark::State &state)
{
    KelvBenchRawPhoto::withThreads(state, [&] {
        for (auto _ : state) {
            KelvRawSource source;
            std::unique_ptr<uint16_t[]> pixels;
            if (source.develop(g_dng))
                pixels = pixelsOf(*source.output());
            if (!pixels) {
                state.SkipWithError("develop failed");
                break;
            }
            benchmark::DoNotOptimize(pixels.get());
        }
    });
}

// The stages after demosaicing, on a source developed once.
void render(benchmark::State &state, KelvRawSource *source)
{
    const QSize size = source->outputSize();
    KelvRawRgbBuffer buffer(size.width(), size.height());
    KelvBenchRawPhoto::withThreads(state, [&] {
        for (auto _ : state) {
            if (!source->render(source->asShotWhiteBalance(), buffer, {0, 0, size.width(), size.height(), 1})) {
                state.SkipWithError("render failed");
                break;
            }
        }
    });
}

void pipeline(benchmark::State &state, KelvRawSource *source)
{
    KelvBenchRawPhoto::withThreads(state, [&] {
        for (auto _ : state)
            benchmark::DoNotOptimize(pixelsOf(*source->output()).get());
    });
}

void runDecoder(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_NUM_THREADS"), QString::number(state.range(0)));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("the decoder failed");
            break;
        }
    }
}

benchmark::internal::Benchmark *timed(benchmark::internal::Benchmark *benchmark)
{
    return benchmark->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

// Registers `name` with the common options, the level and its own output option, at each
// thread count; or says why it is skipped.
void addDecoder(const QString &name, const QStringList &output, int level, const QList<int> &threads)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        fprintf(stderr, "%s is not installed (bench/packages.txt): skipped\n", qPrintable(name));
        return;
    }
    const QStringList arguments = QStringList{QStringLiteral("-6"), QStringLiteral("-w"), QStringLiteral("-T"),
                                              QStringLiteral("-q"), QString::number(level)}
                                  + output + QStringList{g_dng};
    const QByteArray label = QStringLiteral("%1 -6 -w -T -q %2").arg(name).arg(level).toUtf8();
    auto *benchmark = timed(benchmark::RegisterBenchmark(label.constData(), runDecoder, program, arguments));
    for (int count : threads)
        benchmark->Arg(count);
}

// Removes `--level N` from the arguments; the level, or kEqualLevel.
int takeLevel(int &argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0) {
            const int level = std::atoi(argv[i + 1]);
            std::memmove(argv + i, argv + i + 2, size_t(argc - i - 1) * sizeof(char *));
            argc -= 2;
            return level;
        }
    }
    return kEqualLevel;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int level = takeLevel(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    g_dng = folder.filePath(QStringLiteral("elephants.dng"));
    if (!KelvBenchRawPhoto::prepare(g_dng))
        return 0;
    KelvRawToneCurves::init();
    auto source = std::make_unique<KelvRawSource>();
    if (!source->develop(g_dng)) {
        fprintf(stderr, "cannot develop %s\n", qPrintable(g_dng));
        return 1;
    }
    const int processors = omp_get_num_procs();
    timed(benchmark::RegisterBenchmark("develop from the file", developFile))->Arg(1)->Arg(processors);
    timed(benchmark::RegisterBenchmark("render", render, source.get()))->Arg(1)->Arg(processors);
    timed(benchmark::RegisterBenchmark("pixel pipeline", pipeline, source.get()))->Arg(1)->Arg(processors);
    for (int q : {level, 3}) {
        addDecoder(QStringLiteral("dcraw"), {QStringLiteral("-c")}, q, {1});
        addDecoder(QStringLiteral("dcraw_emu"), {QStringLiteral("-Z"), QStringLiteral("-")}, q, {1, processors});
        if (level == 3)
            break;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
