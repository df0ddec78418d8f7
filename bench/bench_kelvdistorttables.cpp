// The CPU tables of the distortion filters: the shear's table smoothed to its 8192
// samples, and with its upload to the 16-bit texture; the water marks' relief drawn for
// a chaos. Run under an X server (xvfb-run -a) for the upload.
#include "KelvBench.h"
#include "KelvShearTable.h"
#include "KelvShearTexture.h"
#include "KelvWatermarkRelief.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

KelvShearTable::Table swingingTable()
{
    KelvShearTable::Table table{};
    for (int k = 0; k < KelvShearTable::kEntries; ++k)
        table[size_t(k)] = float(128 + 62 * std::sin(k / 255.0 * 6.283185307));
    return table;
}

void shearTable(benchmark::State &state)
{
    const KelvShearTable::Table table = swingingTable();
    auto upsampler = std::make_unique<KelvShearTable>();
    auto texels = std::make_unique<KelvShearTable::Texels>();
    for (auto _ : state) {
        upsampler->build(table, *texels);
        benchmark::DoNotOptimize(texels->data());
    }
}

void shearTableAndUpload(benchmark::State &state)
{
    const KelvShearTable::Table table = swingingTable();
    auto upsampler = std::make_unique<KelvShearTable>();
    auto texels = std::make_unique<KelvShearTable::Texels>();
    KelvShearTexture texture;
    texture.create();
    for (auto _ : state) {
        upsampler->build(table, *texels);
        texture.upload(*texels);
        glFinish();
    }
}

void watermarkRelief(benchmark::State &state)
{
    std::vector<unsigned> words(256 * 256);
    float low = 0, high = 0, chaos = 0.5f;
    for (auto _ : state) {
        KelvWatermarkRelief::draw(words.data(), 256, 256, chaos, low, high);
        chaos += 0.001f; // another relief each time, as a moved control draws it
        benchmark::DoNotOptimize(words.data());
    }
}

} // namespace

BENCHMARK(shearTable)->Unit(benchmark::kMillisecond);
BENCHMARK(shearTableAndUpload)->Unit(benchmark::kMillisecond);
BENCHMARK(watermarkRelief)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
