#ifndef KELVSHEARTABLE_H
#define KELVSHEARTABLE_H

#include <QtGlobal>

#include <array>

// The shear curve's 256-entry table smoothed up to 8192 displacement samples and laid
// out as the 1024 x 32 texels of a 16-bit luminance texture: eight bands of 1024
// samples, each band filling four rows, band 0 (the table's last entry, the editor's
// bottom) in rows 0 to 3. A texel of 32768 is no displacement.
class KelvShearTable
{
public:
    static constexpr int kEntries = 256;
    static constexpr int kSamples = 8192;
    static constexpr int kColumns = 1024;
    static constexpr int kRows = 32;
    static constexpr int kTexels = kColumns * kRows;

    using Table = std::array<float, kEntries>;
    using Texels = std::array<quint16, kTexels>;

    // Fills `texels` from `table` (values 0 to 255, 128 no shift): five doublings, each
    // repeating every sample and smoothing with 31 taps whose sum is not 1, so that a
    // constant level shrinks by 0.968 a pass; texels beyond 0 to 65535 are held there.
    // Its working arrays live in the object: no allocation per call.
    void build(const Table &table, Texels &texels);

private:
    std::array<double, kSamples> m_samples{};
    std::array<double, kSamples> m_doubled{};
};

#endif // KELVSHEARTABLE_H
