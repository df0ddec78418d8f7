// The blur, noise, denoise, stylise and frame filters of the blur plug-in applied to a 6000 x
// 4000 layer, end to end as OK does it (undo step, render part by part, reduced copies and
// thumbnails); edge detection as its one-shot start does. range(0) is the bytes per
// pixel (4 or 8). Run under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvParamBytes.h"

#include <QColor>
#include <QImage>
#include <QVector4D>

#include <memory>

namespace {

// Times filters of one plug-in, each looked up by name and given a fixed set of parameter bytes.
// The registrations at namespace scope run before main, which only hands over to kelvBenchMain.
// Each case passes its name and bytes to applyEntire, which creates the filter and leaves the
// application to the shared helper, together with the benchmark state. The cases share no filter
// object, so a new one needs only another registration with the filter's exact name and its values
// in order.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The filter is created anew for every run, so the 4-byte and 8-byte cases of one registration do
// not share an instance. The unique_ptr owns it and deletes it after the helper has returned.
void applyEntire(benchmark::State &state, const char *name, const QByteArray &bytes)
{
    std::unique_ptr<KelvToolBase> tool(kelvBenchFilter(QStringLiteral(KELV_BLURS_PLUGIN), QString::fromLatin1(name)));
    kelvBenchApplyToLayer(state, tool.get(), "the blur plug-in did not load", bytes, kWidth, kHeight);
}

// A frame texture of the textured frame's size, in two colours.
QImage frameTexture()
{
    QImage texture(128, 128, QImage::Format_ARGB32);
    // The sum of the two cell numbers alternates the colours in 16-pixel squares: (0, 0) gives 0
    // and the dark colour, (16, 0) gives 1 and the light one, (16, 16) gives 2 and dark again.
    // Every pixel is written, which matters because a new QImage starts uninitialised.
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x)
            texture.setPixel(x, y, (x / 16 + y / 16) % 2 ? qRgb(200, 160, 40) : qRgb(90, 60, 20));
    }
    return texture;
}

} // namespace

// Iterations fixes the loop count instead of letting the library choose it from the elapsed time,
// and UseRealTime reports wall time, which includes waiting that uses no CPU time.
BENCHMARK_CAPTURE(applyEntire, MotionBlurDefaults, "MotionBlur", kelvParamBytes(40.0, 0.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, MotionBlurLongest, "MotionBlur", kelvParamBytes(999.0, 30.0))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, Mosaic, "Mosaic", kelvParamBytes(12.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, Emboss, "Emboss", kelvParamBytes(0.8, 45.0, 3.0))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, Diffuse, "Diffuse", kelvParamBytes(qint32(2)))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, StainedGlass, "Stained Glass", kelvParamBytes(20.0, 90.0, 15.0, QColor(250, 240, 10)))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, DetectEdge, "Detect edge", QByteArray())
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// With a single iteration the reported time is one sample, not an average.
BENCHMARK_CAPTURE(applyEntire, AddNoise, "Add Noise", kelvParamBytes(0.3, qint32(1), qint32(0)))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, Median, "Median", kelvParamBytes(qint32(2), qint32(3)))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, KNN, "KNN Denoising", kelvParamBytes(qint32(3), 0.1, 0.2))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, LuminanceDenoise, "Luminance Denoising", kelvParamBytes(qint32(5), qint32(20)))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, NLM, "NLM Denoising", kelvParamBytes(qint32(1), 0.7, 0.2))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, OilPainting, "Oil Painting", kelvParamBytes(16.0, qint32(1)))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, SpinBlur, "RadialBlur", kelvParamBytes(10.0, qint32(0), qint32(2), 0.5, 0.5))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Differs from the spin case only in the second value, 1 instead of 0.
BENCHMARK_CAPTURE(applyEntire, ZoomBlur, "RadialBlur", kelvParamBytes(10.0, qint32(1), qint32(2), 0.5, 0.5))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// The 100.0 makes this a floating-point division, about 33.33; 100 / 3 would pass the integer 33.
BENCHMARK_CAPTURE(applyEntire, SurfaceBlurDefaults, "SurfaceBlur", kelvParamBytes(2.5, 100.0 / 3))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, SurfaceBlurLargest, "SurfaceBlur", kelvParamBytes(250.0, 100.0 / 3))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(applyEntire, ClassicalPictureFrame, "Classical Picture Frame",
                  kelvParamBytes(qint32(2), -112.0, 25.0, 3.0, 1.0, QColor(0, 0, 0), QColor(255, 255, 255),
                                 QColor(204, 204, 204)))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// The macro puts its arguments inside the function it registers, so frameTexture() is called when
// the case runs, not during static initialisation.
BENCHMARK_CAPTURE(applyEntire, TexturedPictureFrame, "Texture Picture Frame",
                  kelvParamBytes(QVector4D(120, 120, 120, 120), frameTexture(), false))
    ->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(applyEntire, TexturedPictureFrameTiled, "Texture Picture Frame",
                  kelvParamBytes(QVector4D(120, 120, 120, 120), frameTexture(), true))
    ->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
