/*
 * Fills the mapping table with fixed tone curves once, at construction, and registers the blend
 * strength. A reset restores parameters and applies the tool, without refilling the table.
 */
#include "KelvToolReversalFilm.h"

#include "KelvFilmFormulas.h"
#include "KelvPixelPreview.h"

KelvToolReversalFilm::KelvToolReversalFilm(QObject *parent)
    : KelvTableTool(parent, {KelvMappingTable::Red, KelvMappingTable::Green, KelvMappingTable::Blue,
                             KelvMappingTable::Master})
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/reversalfilm.glsl_");
    m_params.add("alpha", &m_alpha, 1.0f).range(0, 1).uniform("alpha");
    // The source is indexed by curve, then level, the table by level, then column, so the copy
    // swaps the two.
    const auto &curves = KelvFilmFormulas::toneTables();
    for (int level = 0; level < KelvMappingTable::kLevels; ++level) {
        for (int curve = 0; curve < KelvMappingTable::kColumns; ++curve)
            m_table.at(level, curve) = curves[size_t(curve)][size_t(level)];
    }
}

void KelvToolReversalFilm::setToolInfo()
{
    m_GUID = QStringLiteral("7D7CFEB8-89AB-43FF-8E1D-3AA48F5D3635");
    m_name = QStringLiteral("Reversal Film");
    m_info = tr("Reversal Film style");
    m_version = QStringLiteral("1.1");
}

void KelvToolReversalFilm::initParams()
{
    KelvTableTool::initParams();
    // Applied last, so that it uses the values the base call has just reset.
    apply();
}

QImage *KelvToolReversalFilm::getPreview(QImage *image)
{
    // m_alpha is not passed on, so this picture stays the same whatever the strength.
    return kelvPixelPreview(image, KelvFilmFormulas::reversalFilmPixel);
}
