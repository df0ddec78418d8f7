/*
 * Counts the document's histogram, finds its dark and bright clip levels and fills the mapping
 * table with a linear stretch between them. This happens before each full application, so the
 * table follows the pixels about to be rendered.
 */
#include "KelvToolAutoContrast.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvHistogram.h"

namespace {

constexpr float kDarkClip = 0.005f;
constexpr float kBrightClip = 0.995f;

// The master in the first column, then red, green and blue.
constexpr KelvMappingTable::Components kAutoContrastComponents = {KelvMappingTable::Master, KelvMappingTable::Red,
                                                                  KelvMappingTable::Green, KelvMappingTable::Blue};

} // namespace

KelvToolAutoContrast::KelvToolAutoContrast(QObject *parent)
    : KelvTableTool(parent, kAutoContrastComponents)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/curves.glsl_");
}

void KelvToolAutoContrast::setToolInfo()
{
    m_GUID = QStringLiteral("0C8C073C-9F92-442f-A6FB-DD6ED6995807");
    m_name = QStringLiteral("Auto Contrast");
    m_info = tr("Auto Contrast");
    m_version = QStringLiteral("1.1");
}

void KelvToolAutoContrast::preApplyEntire()
{
    // The table must be complete before the base call, which uploads it.
    buildMappingTable(countHistogram());
    KelvTableTool::preApplyEntire();
}

KelvHistogram KelvToolAutoContrast::countHistogram()
{
    KelvCanvas *canvas = m_document ? m_document->getCanvas() : nullptr;
    // Without a canvas the table is built from an empty histogram.
    if (!canvas)
        return KelvHistogram();
    if (m_layer)
        m_layer->updateFullThumb(); // the histogram's copy of the layer, as it is now
    canvas->updateHistogram();
    return *canvas->getHistogram();
}

void KelvToolAutoContrast::buildMappingTable(const KelvHistogram &histogram)
{
    const int lo = histogram.clipGray(kDarkClip), hi = histogram.clipGray(kBrightClip);
    for (int level = 0; level < KelvMappingTable::kLevels; ++level) {
        for (int column = 0; column < KelvMappingTable::kColumns; ++column)
            m_table.at(level, column) = interpolate(level, column, lo, hi);
    }
}

float KelvToolAutoContrast::interpolate(int level, int column, int lo, int hi)
{
    // The lo >= hi test also keeps the division below from dividing by zero.
    if (column != 0 || lo >= hi)
        return float(level);
    if (level < lo)
        return 0.0f;
    if (level > hi)
        return 255.0f;
    // With lo 50 and hi 200, level 125 gives 75 / 150 * 255 + 0.5 = 128. Level hi gives 255.5,
    // which toByte cuts to 255.
    return float(level - lo) / float(hi - lo) * 255.0f + 0.5f;
}
