// The three quick-select phases on a 6000 x 4000 picture, which loading scales down to a
// 1536 x 1024 working image: mode 0 (regions and graph), mode 1 (cut and smoothing) and
// mode 2 (alpha matting on the cut's boundary band), and the tool's two ends: loading the
// rendered document into the working image and turning the cut's alpha back into a
// canvas-sized mask on apply. No GL is needed.
#include "KelvBenchEllipsePicture.h"
#include "KelvQuickSelectCut.h"
#include "KelvQuickSelectData.h"
#include "KelvQuickSelectMatting.h"
#include "KelvQuickSelectRegions.h"
#include "KelvToolQuickSelect.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void markRect(QImage &marks, const QRect &rect, QRgb color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            marks.setPixel(x, y, color);
}

// The loaded picture with its regions, a foreground stroke inside the ellipse and
// background strokes in two corners; built once for all benchmarks.
KelvQuickSelectData &loaded()
{
    static std::unique_ptr<KelvQuickSelectData> data;
    if (!data) {
        data = std::make_unique<KelvQuickSelectData>();
        data->load(kelvBenchEllipsePicture(kWidth, kHeight));
        KelvQuickSelectRegions::initRegionGraph(*data);
        markRect(data->marksImage, QRect(600, 400, 300, 200), KelvQuickSelectData::kForegroundMark);
        markRect(data->marksImage, QRect(20, 20, 200, 100), KelvQuickSelectData::kBackgroundMark);
        markRect(data->marksImage, QRect(1300, 900, 200, 100), KelvQuickSelectData::kBackgroundMark);
    }
    return *data;
}

void initRegionGraph(benchmark::State &state)
{
    KelvQuickSelectData &data = loaded();
    for (auto _ : state)
        KelvQuickSelectRegions::initRegionGraph(data);
    state.counters["regions"] = double(data.regionSizes.size());
    state.counters["edges"] = double(data.graph->edges().size());
}

void cutRegionGraph(benchmark::State &state)
{
    KelvQuickSelectData &data = loaded();
    for (auto _ : state)
        KelvQuickSelectCut::cutRegionGraph(data);
}

void extractAlpha(benchmark::State &state)
{
    KelvQuickSelectData &data = loaded();
    KelvQuickSelectCut::cutRegionGraph(data);
    int band = 0;
    for (int y = 0; y < data.marksImage.height(); ++y)
        for (int x = 0; x < data.marksImage.width(); ++x)
            band += data.marksImage.pixel(x, y) == KelvQuickSelectData::kBoundaryMark;
    for (auto _ : state)
        KelvQuickSelectMatting::extractAlpha(data);
    state.counters["band"] = band;
}

// The document rendered at full size scaled down and made opaque.
void loadDocument(benchmark::State &state)
{
    const QImage rendered = kelvBenchEllipsePicture(kWidth, kHeight);
    KelvQuickSelectData data;
    for (auto _ : state)
        data.load(rendered);
    state.counters["working"] = double(data.workingImage.width()) * data.workingImage.height();
}

// The cut's alpha stretched bilinearly to the 6000 x 4000 canvas mask.
void applyMask(benchmark::State &state)
{
    KelvQuickSelectData &data = loaded();
    KelvQuickSelectCut::cutRegionGraph(data);
    const int stride = (kWidth + 3) / 4 * 4;
    std::vector<unsigned char> mask(size_t(stride) * kHeight);
    for (auto _ : state)
        KelvToolQuickSelect::alphaToMask(data.alphaImage, kWidth, kHeight, stride, mask.data());
}

} // namespace

BENCHMARK(loadDocument)->Name("QuickSelect/Load")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(applyMask)->Name("QuickSelect/ApplyStretch")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(initRegionGraph)->Name("QuickSelect/Mode0/Regions")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(cutRegionGraph)->Name("QuickSelect/Mode1/Cut")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(extractAlpha)->Name("QuickSelect/Mode2/Alpha")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
