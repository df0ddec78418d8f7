// Texture transfers and texture-to-texture work on a 6000 x 4000 picture.
// Run under an X server (xvfb-run -a): the GL context needs one.
#include "KelvBench.h"
#include "KelvGLTexture2D.h"
#include "KelvToolUtil.h"

#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
// 96,000,000 bytes per pass. The 64-bit type matters once this is multiplied by the iterations: 23
// passes already exceed the range of a 32-bit int.
constexpr int64_t kBytes = int64_t(kWidth) * kHeight * 4;

std::vector<unsigned> picture()
{
    std::vector<unsigned> pixels(size_t(kWidth) * kHeight);
    // The product is cut to 32 bits and its top byte set to 255, which is the alpha of an RGBA8
    // texel on a little-endian machine. Pixel 0 becomes 0xFF000000 and pixel 1 0xFF3779B1.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = unsigned(i * 2654435761u) | 0xFF000000u;
    return pixels;
}

void upload(benchmark::State &state)
{
    std::vector<unsigned> pixels = picture();
    // Created once outside the loop, so the passes time the transfer into an existing texture and
    // not its allocation.
    KelvGLTexture2D texture(kWidth, kHeight, GL_RGBA8, true);
    for (auto _ : state) {
        texture.load(kWidth, kHeight, pixels.data(), true);
        glFinish();
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

void readBack(benchmark::State &state)
{
    std::vector<unsigned> pixels = picture();
    KelvGLTexture2D texture(kWidth, kHeight, pixels.data(), GL_RGBA8, true);
    for (auto _ : state) {
        // The source vector doubles as the destination; it has one 32-bit word per texel, just
        // what a full RGBA8 picture takes.
        texture.write(pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(state.iterations() * kBytes);
}

// Texel for texel between two textures (a storage copy), and the same by the source's
// name, which draws a textured quad.
void copy(benchmark::State &state)
{
    std::vector<unsigned> pixels = picture();
    KelvGLTexture2D source(kWidth, kHeight, pixels.data(), GL_RGBA8, true);
    KelvGLTexture2D target(kWidth, kHeight, GL_RGBA8, true);
    const QRectF all(0, 0, kWidth, kHeight);
    const bool drawn = state.range(0) != 0;
    for (auto _ : state) {
        // The two calls give the source area in different units: 0 to 1 across the texture when
        // only its name is passed, pixels when the texture object is.
        if (drawn)
            KelvToolUtil::copyTextureToTexture(&target, source.getHandle(), all, QRectF(0, 0, 1, 1));
        else
            KelvToolUtil::copyTextureToTexture(&target, &source, all, all);
        glFinish();
    }
    state.SetLabel(drawn ? "drawn" : "texel for texel");
    state.SetBytesProcessed(state.iterations() * kBytes);
}

// To half size, as the layer resize steps; each call builds the program anew.
void resize(benchmark::State &state)
{
    std::vector<unsigned> pixels = picture();
    KelvGLTexture2D source(kWidth, kHeight, pixels.data(), GL_RGBA8, true);
    KelvGLTexture2D target(kWidth / 2, kHeight / 2, GL_RGBA8, true);
    for (auto _ : state) {
        // Both sides are even, so the halves are exact: 3000 x 2000, with four source texels for
        // each target texel.
        KelvToolUtil::resizeTextureToTexture(&target, &source, QRectF(0, 0, kWidth / 2, kHeight / 2),
                                             QRectF(0, 0, kWidth, kHeight), int(state.range(0)));
        glFinish();
    }
    // The last label is the fallback for any other value, so a filter added to the registration
    // below needs its own case here.
    state.SetLabel(state.range(0) == KelvToolUtil::Nearest    ? "nearest"
                   : state.range(0) == KelvToolUtil::Bilinear ? "bilinear"
                   : state.range(0) == KelvToolUtil::Bicubic  ? "bicubic"
                                                              : "lanczos3");
}

} // namespace

// Wall-clock time is used since the CPU time of this thread can miss time spent waiting for the
// GPU.
BENCHMARK(upload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readBack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(copy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(resize)
    ->Arg(KelvToolUtil::Nearest)
    ->Arg(KelvToolUtil::Bilinear)
    ->Arg(KelvToolUtil::Bicubic)
    ->Arg(KelvToolUtil::Lanczos3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
