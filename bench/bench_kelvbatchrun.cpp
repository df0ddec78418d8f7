// A whole batch run over a folder of photos, against vips doing the same: every picture
// resized to half its size, then brightness 1.3 and contrast 1.6, written as JPEG at
// quality 90. Kelvari goes through the per-image step of its batch dialog (read, actions
// on the GPU, read back, write with Exif); vips runs `vips resize` and `vips linear`
// (Debian's libvips-tools) on the same files. The closing note gives both times and
// their ratio.
//
//   xvfb-run -a bench/bench_kelvbatchrun [FOLDER] [--benchmark_...]
//
// FOLDER holds the JPEG photos (not its subfolders); without one, eight generated
// 3000 x 2000 photo-like pictures are used.
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionResize.h"
#include "KelvBatchControl.h"
#include "KelvBatchImageStep.h"
#include "KelvBench.h"
#include "KelvBenchPhotoJpeg.h"
#include "KelvToolManager.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstring>

namespace {

constexpr int kBatchRunQuality = 90;
constexpr double kBatchRunBrightness = 1.3;
constexpr double kBatchRunContrast = 1.6;
constexpr int kGeneratedPhotos = 8;

QStringList g_inputs;
QTemporaryDir *g_scratch = nullptr;
// Mean milliseconds of one whole run, by side; negative until measured.
double g_kelvariMs = -1;
double g_vipsMs = -1;

QString outputFolder(const char *side)
{
    const QString folder = g_scratch->filePath(QLatin1String(side));
    QDir().mkpath(folder);
    return folder;
}

QString outputFor(const QString &folder, const QString &input)
{
    return QDir(folder).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".jpg"));
}

void kelvariBatch(benchmark::State &state)
{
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
    const QString folder = outputFolder("kelvari");
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer run;
        run.start();
        for (const QString &input : std::as_const(g_inputs)) {
            if (!step.processImage(input, outputFor(folder, input), &actions)) {
                state.SkipWithError(qPrintable(QStringLiteral("could not process ") + input));
                return;
            }
        }
        total += run.elapsed();
    }
    g_kelvariMs = double(total) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * g_inputs.size());
}

bool runVips(const QString &vips, const QStringList &arguments)
{
    QProcess process;
    process.start(vips, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The shader's (colour x brightness - 0.5) x contrast + 0.5 on 0..255 values.
void vipsBatch(benchmark::State &state)
{
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vips"));
    if (vips.isEmpty()) {
        state.SkipWithError("vips is not installed (Debian package libvips-tools)");
        return;
    }
    const QString scale = QString::number(kBatchRunBrightness * kBatchRunContrast, 'g', 17);
    const QString offset = QString::number(127.5 * (1 - kBatchRunContrast), 'g', 17);
    const QString folder = outputFolder("vips");
    const QString half = g_scratch->filePath(QStringLiteral("half.v"));
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer run;
        run.start();
        for (const QString &input : std::as_const(g_inputs)) {
            const QString output = outputFor(folder, input) + QStringLiteral("[Q=%1]").arg(kBatchRunQuality);
            if (!runVips(vips, {QStringLiteral("resize"), input, half, QStringLiteral("0.5")})
                // "--" ends the options: the offset is negative.
                || !runVips(vips, {QStringLiteral("linear"), QStringLiteral("--uchar"), QStringLiteral("--"), half,
                                   output, scale, offset})) {
                state.SkipWithError(qPrintable(QStringLiteral("vips failed on ") + input));
                return;
            }
        }
        total += run.elapsed();
    }
    g_vipsMs = double(total) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * g_inputs.size());
}

// The folder named on the command line (taken out of the arguments), else generated photos.
bool collectInputs(int *argc, char **argv)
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
    if (!folder.isEmpty()) {
        const QFileInfoList photos = QDir(folder).entryInfoList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")},
                                                                QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &photo : photos)
            g_inputs << photo.absoluteFilePath();
        if (g_inputs.isEmpty())
            fprintf(stderr, "No JPEG photos in %s\n", qPrintable(folder));
        return !g_inputs.isEmpty();
    }
    for (int i = 0; i < kGeneratedPhotos; ++i) {
        g_inputs << g_scratch->filePath(QStringLiteral("photo%1.jpg").arg(i));
        if (!kelvWritePhotoJpeg(g_inputs.last(), 3000, 2000))
            return false;
    }
    return true;
}

void reportBatchRun()
{
    if (g_kelvariMs < 0 || g_vipsMs <= 0) {
        printf("Batch run: not both sides measured\n");
        return;
    }
    printf("Batch run of %lld pictures: Kelvari %.0f ms, vips %.0f ms, Kelvari / vips = %.2f\n",
           static_cast<long long>(g_inputs.size()), g_kelvariMs, g_vipsMs, g_kelvariMs / g_vipsMs);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    g_scratch = &scratch;
    if (!scratch.isValid() || !collectInputs(&argc, argv))
        return 1;
    benchmark::RegisterBenchmark("batchRun/kelvari", kelvariBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
    benchmark::RegisterBenchmark("batchRun/vips", vipsBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
    return kelvBenchMain(argc, argv, reportBatchRun);
}
