// The HDR merge of three 6000 x 4000 exposures on the selected OpenCL device and on the
// CPU, and their alignment. The OpenCL case reports an error where no device exists
// (pocl-opencl-icd gives a CPU device).
#include "KelvComputeEnvironment.h"
#include "KelvHDRAlignment.h"
#include "KelvHDRMerge.h"

#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Synthetic exposures are drawn once, kept for the whole process and shared by the timed cases.
// The two merges read the shared pixels in place, while the alignment gets fresh QImage copies for
// each run, so the cases can run in any order on the same input.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kExposures = 3;

// Blocks of many sizes, drawn a few pixels apart and darker or brighter per exposure.
QImage exposure(int index)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(QColor(80 + 40 * index, 80 + 40 * index, 80 + 40 * index));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.translate(index * 3, index * 2);
    // The fixed seed gives every exposure the same blocks, so only shift and brightness differ.
    // This holds as long as each block takes the same number of draws whatever the index.
    QRandomGenerator random(42);
    for (int i = 0; i < 20000; ++i) {
        // A draw of 100 gives level 100 and colour (100, 90, 205) in exposure 0, but level 150 and
        // (150, 115, 180) in exposure 2.
        const int level = int(random.bounded(200u)) + 25 * index;
        painter.setBrush(QColor(qMin(level, 255), qMin(level / 2 + 40, 255), qMin(255 - level / 2, 255)));
        const int extent = 6 + int(random.bounded(200u));
        painter.drawRect(int(random.bounded(quint32(kWidth))), int(random.bounded(quint32(kHeight))), extent, extent);
    }
    return picture;
}

const std::vector<QImage> &exposures()
{
    // Built on the first call, which each case makes outside its timed stretch.
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> made;
        for (int i = 0; i < kExposures; ++i)
            made.push_back(exposure(i));
        return made;
    }();
    return pictures;
}

void BM_MergeOpenCL(benchmark::State &state)
{
    if (!KelvComputeEnvironment::getInstance()->getSelectedDevice()) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    const std::vector<QImage> &pictures = exposures();
    std::vector<const uchar *> inputs;
    for (const QImage &picture : pictures)
        inputs.push_back(picture.constBits());
    QImage merged(kWidth, kHeight, QImage::Format_RGB32);
    // Overwritten by each run, so the check and the counter below see the last one; negative means
    // failure.
    qint64 kernelMs = 0;
    for (auto _ : state)
        kernelMs = openclHdrMerge(merged.bits(), inputs.data(), kWidth, kHeight, kExposures);
    if (kernelMs < 0)
        state.SkipWithError("the OpenCL merge failed");
    state.counters["kernel_ms"] = double(kernelMs);
}

void BM_MergeCpu(benchmark::State &state)
{
    QList<QImage *> pictures;
    for (const QImage &picture : exposures())
        pictures.append(const_cast<QImage *>(&picture));
    const QVector<QRect> covered(kExposures, QRect(0, 0, kWidth, kHeight));
    QImage merged;
    for (auto _ : state)
        benchmark::DoNotOptimize(cpuHdrMerge(pictures, covered, &merged));
}

void BM_Align(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QList<QImage *> pictures;
        // A QImage copy shares its pixels until written to, so a write during alignment detaches
        // 96 MB inside the timed part and leaves the shared exposure unchanged.
        for (const QImage &picture : exposures())
            pictures.append(new QImage(picture));
        state.ResumeTiming();
        benchmark::DoNotOptimize(mtbAlignExposures(pictures));
        state.PauseTiming();
        qDeleteAll(pictures);
        state.ResumeTiming();
    }
}

} // namespace

// Wall-clock time also counts work done outside the calling thread, such as on the device.
BENCHMARK(BM_MergeOpenCL)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_MergeCpu)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Align)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
