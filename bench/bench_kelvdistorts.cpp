// The distortion filters of the distortion plug-in applied to a 6000 x 4000 layer,
// end to end as OK does it (undo step, render part by part, reduced copies and
// thumbnails); the coordinate mappings as their one-shot starts do. range(0) is the
// bytes per pixel (4 or 8). Run under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvParamBytes.h"

#include <QPointF>
#include <QtEndian>

#include <cmath>

#include <memory>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The shear's bytes for the key points (0, 128), (80, 190), (170, 70), (255, 128), with
// the table the curve gives (as near as the benchmark needs: a smooth swing).
QByteArray kelvBenchShearBytes()
{
    QByteArray bytes = kelvParamBytes(quint32(4), 0.0, 128.0, 80.0, 190.0, 170.0, 70.0, 255.0, 128.0, qint32(0));
    for (int k = 0; k < 256; ++k) {
        const float value = float(128 + 62 * std::sin(k / 255.0 * 6.283185307));
        char le[4];
        qToLittleEndian(value, le);
        bytes.append(le, 4);
    }
    return bytes;
}

void applyEntire(benchmark::State &state, const char *name, const QByteArray &bytes)
{
    std::unique_ptr<KelvToolBase> tool(kelvBenchFilter(QStringLiteral(KELV_DISTORTS_PLUGIN), QString::fromLatin1(name)));
    kelvBenchApplyToLayer(state, tool.get(), "the distortion plug-in did not load", bytes, kWidth, kHeight);
}

} // namespace

BENCHMARK_CAPTURE(applyEntire, Lens, "Lens", kelvParamBytes(0.5, 1.2, 0.3))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, Offset, "Offset", kelvParamBytes(0.25, -0.3, qint32(0)))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, Perspective, "Perspective", kelvParamBytes(1.2, 0.3, 0.4, -0.2))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, Pinch, "Pinch", kelvParamBytes(0.6))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, PolarToRectangular, "PolarToRectangular", QByteArray())
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// Flood at quality High (256 samples) over 1 degree: 512-pixel blocks.
BENCHMARK_CAPTURE(applyEntire, Flood, "Flood", kelvParamBytes(1.0, 0.2, 0.85, 1.0, 1.0, 0.0174533, qint32(256), 0.8, 0.8, 0.5))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, Glass, "Glass", kelvParamBytes(qint32(2), 0.8, 0.5, 1.0, 0.8, 0.8, 0.5))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, Raindrops, "Rain Drops", kelvParamBytes(0.5, 0.5, 0.5, 0.5, 1.0, 0.8, 0.8, 0.5))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, RectangularToPolar, "RectangularToPolar", QByteArray())
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, Ripple, "Ripple", kelvParamBytes(1.0, QPointF(0.4, 0.6), 0.3, 0.2, 2.0, 0.5, 0.8, 0.8,
                                                                0.5))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// Shear along a curve of four points: the table smoothed and uploaded before the render.
BENCHMARK_CAPTURE(applyEntire, Shear, "Shear", kelvBenchShearBytes())
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, Spherize, "Spherize", kelvParamBytes(0.7, qint32(0)))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, Twirl, "Twirl", kelvParamBytes(270.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(applyEntire, Wave, "Wave", kelvParamBytes(1.0, 0.8, 0.1, 2.0, 0.5, 0.8, 0.8, 0.5))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// Water marks at the defaults but for the chaos: each run draws the relief afresh.
BENCHMARK_CAPTURE(applyEntire, WaterMarks, "Water Marks", kelvParamBytes(0.5, 0.3, 0.5, 0.5, 1.0, 0.8, 0.8, 0.5))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
