// A whole batch run over a folder of photos against its fair peer, one libvips process
// doing the same work: every photo resized to half its size, then brightness 1.3 and
// contrast 1.6, written as JPEG at quality 90. Kelvari runs the batch dialog's engine
// (photos read ahead and written behind on worker threads, the actions on the GPU);
// the peer is bench/kelvvipsbatch.c, built against Debian's libvips-dev, which starts
// libvips once and times its own runs. Both sides run on the same cores with the same
// thread counts: unless set already, LP_NUM_THREADS (the software GL driver),
// VIPS_CONCURRENCY and OMP_NUM_THREADS are set to the number of cores the process may
// use, so pin it with taskset (bench/batchrun.sh does). The closing note gives both
// times, their ratio and Kelvari's time per photo by stage.
//
//   taskset -c 0-2 xvfb-run -a bench/bench_kelvbatchrun [FOLDER] [--benchmark_...]
//
// FOLDER holds the JPEG photos (not its subfolders). Without one, twelve photos of
// 1920 x 1280 to 2560 x 1600 are made from the photographs of mate-backgrounds
// (bench/packages.txt), or drawn when those are missing.
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionResize.h"
#include "KelvBatchControl.h"
#include "KelvBatchImageStep.h"
#include "KelvBatchRun.h"
#include "KelvBench.h"
#include "KelvBenchPhotoJpeg.h"
#include "KelvHugePages.h"
#include "KelvToolManager.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kBatchRunQuality = 90;
constexpr double kBatchRunBrightness = 1.3;
constexpr double kBatchRunContrast = 1.6;
constexpr int kBatchRunTimes = 5;
constexpr const char *kMatePhotos = "/usr/share/backgrounds/mate";
// Twelve photographs of mate-backgrounds, each made one of three sizes in turn.
constexpr const char *kPhotoNames[] = {"nature/Aqua",      "nature/Blinds",    "nature/Dune",
                                       "abstract/Elephants", "abstract/Elephants_3840x2160",
                                       "nature/Garden",    "nature/LadyBird",  "nature/RainDrops",
                                       "nature/Storm",     "nature/TwoWings",  "nature/Wood",
                                       "nature/YellowFlower"};
constexpr QSize kPhotoSizes[] = {{1920, 1280}, {2240, 1400}, {2560, 1600}};

QString g_folder;
QStringList g_inputs;
QTemporaryDir *g_scratch = nullptr;
int g_cores = 0;
// Milliseconds of each measured run, by side, and the processor time all threads spent.
std::vector<double> g_kelvariMs;
std::vector<double> g_vipsMs;
std::vector<double> g_kelvariProcessorMs;
std::vector<double> g_vipsProcessorMs;
KelvBatchPhoto::Timings g_stages;
int g_stagePhotos = 0;

// The photos of the folder, else made ones; once, for both sides.
bool inputsReady();

// KELV_BATCH_OUT names a folder that keeps Kelvari's outputs, to compare them with another build's.
QString outputFolder(const char *side)
{
    const QString kept = qEnvironmentVariable("KELV_BATCH_OUT");
    const QString folder = kept.isEmpty() || std::strcmp(side, "kelvari") != 0 ? g_scratch->filePath(QLatin1String(side))
                                                                               : kept;
    QDir().mkpath(folder);
    return folder;
}

QString outputFor(const QString &folder, const QString &input)
{
    return QDir(folder).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".jpg"));
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// User and system time of every thread of the process so far.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// One run of the engine over every input, as the dialog's ticks drive it; the time in ms.
double runOnce(KelvBatchRun *run, const QStringList &outputs, QList<KelvBatchAction *> *actions, bool *ok)
{
    int failed = 0;
    const QMetaObject::Connection counter =
        QObject::connect(run, &KelvBatchRun::photoDone, [&failed](int, bool written) { failed += written ? 0 : 1; });
    QElapsedTimer clock;
    clock.start();
    run->start(g_inputs, outputs, actions);
    while (!run->isDone())
        run->advance();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    QObject::disconnect(counter);
    *ok = failed == 0;
    return ms;
}

void kelvariBatch(benchmark::State &state)
{
    if (!inputsReady()) {
        state.SkipWithError("no photos");
        return;
    }
    KelvToolBase *tool = kelvBenchFilter(QStringLiteral(KELV_COLORS_PLUGIN), QStringLiteral("Bright Contrast"));
    if (!tool) {
        state.SkipWithError("the colour plug-in did not load");
        return;
    }
    KelvToolManager tools;
    tools.regist(tool);
    KelvBatchControl control;
    control.setToolManager(&tools);
    KelvBatchImageStep step(&control);
    step.setQuality(kBatchRunQuality);
    KelvBatchRun run(&step);

    KelvBatchActionResize resize;
    resize.setReference(0);
    resize.setParam(50, 50);
    KelvBatchActionFilter adjust;
    adjust.setGuid(tool->getGUID());
    {
        QDataStream stream(adjust.getParamByteArray(), QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_7);
        stream << kBatchRunBrightness << kBatchRunContrast;
    }
    QList<KelvBatchAction *> actions{&resize, &adjust};

    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(16, 16);
    document->setApplyingBatch(true); // as during a run: no undo steps
    const QString folder = outputFolder("kelvari");
    QStringList outputs;
    for (const QString &input : std::as_const(g_inputs))
        outputs << outputFor(folder, input);

    bool ok = false;
    runOnce(&run, outputs, &actions, &ok); // programs built, storage and files warm
    if (!ok) {
        state.SkipWithError("a photo was not processed");
        return;
    }
    g_stages = KelvBatchPhoto::Timings();
    g_stagePhotos = 0;
    for (auto _ : state) {
        const double processorBefore = processorMs();
        const double ms = runOnce(&run, outputs, &actions, &ok);
        state.SetIterationTime(ms / 1000);
        g_kelvariMs.push_back(ms);
        g_kelvariProcessorMs.push_back(processorMs() - processorBefore);
        g_stages += run.getTimings();
        g_stagePhotos += int(g_inputs.size());
    }
    state.SetItemsProcessed(state.iterations() * g_inputs.size());
}

// bench/kelvvipsbatch: one process, a first run to warm up, then one run an iteration.
void vipsBatch(benchmark::State &state)
{
    if (!inputsReady()) {
        state.SkipWithError("no photos");
        return;
    }
    const QString program = QStringLiteral(KELV_VIPS_BATCH);
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        state.SkipWithError("kelvvipsbatch was not built (Debian package libvips-dev)");
        return;
    }
    QStringList arguments{outputFolder("libvips"), QString::number(state.max_iterations + 1),
                          QString::number(kBatchRunQuality), QString::number(kBatchRunBrightness, 'g', 17),
                          QString::number(kBatchRunContrast, 'g', 17)};
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The peer runs as a program of its own would, without the setting Kelvari starts
    // itself with.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(QStringLiteral("GLIBC_TUNABLES")) == QLatin1String("glibc.malloc.hugetlb=1"))
        environment.remove(QStringLiteral("GLIBC_TUNABLES"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments + g_inputs);
    // A line a run: its milliseconds and the processor milliseconds of all threads.
    auto nextRun = [&process](double *ms, double *processor) {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(-1))
                return false;
        const QList<QByteArray> numbers = process.readLine().simplified().split(' ');
        bool wall = false, used = false;
        *ms = numbers.value(0).toDouble(&wall);
        *processor = numbers.value(1).toDouble(&used);
        return wall && used;
    };
    double ms = 0, processor = 0;
    if (!nextRun(&ms, &processor)) {
        state.SkipWithError("kelvvipsbatch failed");
        return;
    }
    for (auto _ : state) {
        if (!nextRun(&ms, &processor)) {
            state.SkipWithError("kelvvipsbatch failed");
            break;
        }
        state.SetIterationTime(ms / 1000);
        g_vipsMs.push_back(ms);
        g_vipsProcessorMs.push_back(processor);
    }
    process.waitForFinished(-1);
    state.SetItemsProcessed(state.iterations() * g_inputs.size());
}

// A photo of the given size from a larger or smaller one: scaled to cover it, the middle kept.
bool writeCoveringPhoto(const QString &source, const QString &target, QSize size)
{
    const QImage photo(source);
    if (photo.isNull())
        return false;
    const QImage covering = photo.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage cut = covering.copy(QRect(QPoint((covering.width() - size.width()) / 2,
                                                  (covering.height() - size.height()) / 2),
                                           size));
    QImageWriter writer(target, "jpg");
    writer.setQuality(92);
    return writer.write(cut);
}

bool makePhotos()
{
    int i = 0;
    bool real = true;
    for (const char *name : kPhotoNames) {
        const QString source = QStringLiteral("%1/%2.jpg").arg(QLatin1String(kMatePhotos), QLatin1String(name));
        real = real && QFileInfo::exists(source);
        const QSize size = kPhotoSizes[i % 3];
        g_inputs << g_scratch->filePath(QStringLiteral("photo%1.jpg").arg(i++, 2, 10, QLatin1Char('0')));
        if (!(real ? writeCoveringPhoto(source, g_inputs.last(), size)
                   : kelvWritePhotoJpeg(g_inputs.last(), size.width(), size.height())))
            return false;
    }
    if (!real)
        printf("mate-backgrounds is not installed: drawn photos are used\n");
    return true;
}

// The folder named on the command line, taken out of the arguments.
QString takeFolder(int *argc, char **argv)
{
    QString folder;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        if (folder.isEmpty() && std::strncmp(argv[i], "--", 2) != 0)
            folder = QString::fromLocal8Bit(argv[i]);
        else
            argv[kept++] = argv[i];
    }
    *argc = kept;
    return folder;
}

bool inputsReady()
{
    static const bool ready = [] {
        if (g_folder.isEmpty())
            return makePhotos();
        const QFileInfoList photos = QDir(g_folder).entryInfoList(
            {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &photo : photos)
            g_inputs << photo.absoluteFilePath();
        if (g_inputs.isEmpty())
            fprintf(stderr, "No JPEG photos in %s\n", qPrintable(g_folder));
        return !g_inputs.isEmpty();
    }();
    return ready;
}

// Both sides get as many threads as the process has cores, unless told otherwise.
void setThreadCounts()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    g_cores = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    const QByteArray count = QByteArray::number(g_cores);
    for (const char *name : {"LP_NUM_THREADS", "VIPS_CONCURRENCY", "OMP_NUM_THREADS"})
        setenv(name, count.constData(), 0);
}

void reportBatchRun()
{
    const double kelvari = median(g_kelvariMs), vips = median(g_vipsMs);
    printf("Batch run of %lld photos on %d cores (LP_NUM_THREADS=%s, VIPS_CONCURRENCY=%s, OMP_NUM_THREADS=%s), "
           "median of %d runs:\n",
           static_cast<long long>(g_inputs.size()), g_cores, getenv("LP_NUM_THREADS"), getenv("VIPS_CONCURRENCY"),
           getenv("OMP_NUM_THREADS"), kBatchRunTimes);
    if (kelvari < 0 || vips <= 0)
        printf("  not both sides measured\n");
    else
        printf("  Kelvari %.0f ms, libvips (one process) %.0f ms, Kelvari / libvips = %.2f\n"
               "  processor time of all threads: Kelvari %.0f ms, libvips %.0f ms\n",
               kelvari, vips, kelvari / vips, median(g_kelvariProcessorMs), median(g_vipsProcessorMs));
    if (g_stagePhotos == 0)
        return;
    const KelvBatchPhoto::Timings &t = g_stages;
    const double n = g_stagePhotos;
    printf("  Kelvari per photo, ms (worker threads: read, encode, Exif, write; GL thread: the rest):\n"
           "    read %.1f, upload %.1f, actions %.1f, read-back %.1f, encode %.1f, Exif %.1f, write %.1f; "
           "sum %.1f, wall %.1f\n",
           t.read / n, t.upload / n, t.actions / n, t.readBack / n, t.encode / n, t.exif / n, t.write / n,
           t.total() / n, kelvari / double(g_inputs.size()));
}

} // namespace

int main(int argc, char **argv)
{
    // As the program itself starts.
    KelvHugePages::relaunchWithHugePages(argv);
    setThreadCounts();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    g_scratch = &scratch;
    g_folder = takeFolder(&argc, argv);
    benchmark::RegisterBenchmark("batchRun/kelvari", kelvariBatch)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kBatchRunTimes);
    benchmark::RegisterBenchmark("batchRun/libvips", vipsBatch)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kBatchRunTimes);
    return kelvBenchMain(argc, argv, reportBatchRun);
}
