#include "KelvShearTable.h"

#include <algorithm>
#include <cmath>

namespace {

// The smoothing taps for offsets 0 to 15; offset -k takes the tap of k.
constexpr std::array<double, 16> kTaps = {
    0.3179605258416969,    0.26531040701136793,   0.13998573925352767,   0.014618492140998156,
    -0.0516371521927116,   -0.04934327711675808,  -0.012512268847206375, 0.01772041991413817,
    0.022510546700458278,  0.009541507647029523,  -0.004787932826034015, -0.010671041845641244,
    -0.008863983197262006, -0.004739614067576535, -0.0016958633489541713, -0.00031856367699562965,
};

} // namespace

void KelvShearTable::build(const Table &table, Texels &texels)
{
    // Read from the last entry: sample 0 is the editor's bottom row.
    for (int i = 0; i < kEntries; ++i)
        m_samples[size_t(i)] = (double(table[size_t(kEntries - 1 - i)]) - 128) / 256;
    for (int count = kEntries * 2; count <= kSamples; count *= 2) {
        for (int p = 0; p < count; ++p)
            m_doubled[size_t(p)] = m_samples[size_t(p / 2)];
        for (int p = 0; p < count; ++p) {
            double sum = 0;
            for (int k = -15; k <= 15; ++k)
                sum += m_doubled[size_t(std::clamp(p + k, 0, count - 1))] * kTaps[size_t(std::abs(k))];
            m_samples[size_t(p)] = sum;
        }
    }
    for (int row = 0; row < kRows; ++row) {
        const double *band = m_samples.data() + (row / 4) * kColumns;
        for (int column = 0; column < kColumns; ++column) {
            // Truncated toward zero, then held in range; a sample that is not a number
            // (a broken table) gives no shift.
            const double value = std::trunc((band[column] + 0.5) * 65536);
            texels[size_t(row * kColumns + column)] =
                std::isnan(value) ? quint16(32768) : quint16(std::clamp(value, 0.0, 65535.0));
        }
    }
}
