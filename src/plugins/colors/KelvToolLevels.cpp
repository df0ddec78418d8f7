/*
 * Turns the levels records, one for each table column, into a lookup table that the curves shader
 * applies. The constructor declares each record's five values, the current channel and finally the
 * table, which is written and read raw beside the values it was built from. A reset restores the
 * records, rebuilds the table and then refreshes its texture.
 */
#include "KelvToolLevels.h"

#include <QDataStream>

#include <cmath>

namespace {

// Columns in the panel's order, Red, Green, Blue, RGB.
constexpr KelvMappingTable::Components kLevelsComponents = {KelvMappingTable::Red, KelvMappingTable::Green,
                                                            KelvMappingTable::Blue, KelvMappingTable::Master};

} // namespace

KelvToolLevels::KelvToolLevels(QObject *parent)
    : KelvTableTool(parent, kLevelsComponents)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/curves.glsl_");
    const Parameter defaults;
    // The records follow the column order of kLevelsComponents, so the same index serves for both.
    for (Parameter &record : m_records) {
        m_params.add("inputLow", &record.inputLow, defaults.inputLow);
        m_params.add("gamma", &record.gamma, defaults.gamma);
        m_params.add("inputHigh", &record.inputHigh, defaults.inputHigh);
        m_params.add("outputLow", &record.outputLow, defaults.outputLow);
        m_params.add("outputHigh", &record.outputHigh, defaults.outputHigh);
    }
    m_params.add("currentChannel", &m_currentChannel, 0);
    // Declared last, so that its default is built from the records' defaults.
    m_params.custom(
        "mappingTable", [this](QDataStream &stream) { m_table.writeRaw(stream); },
        [this](QDataStream &stream) { m_table.readRaw(stream); }, [this] { buildMappingTable(); });
}

void KelvToolLevels::setToolInfo()
{
    m_GUID = QStringLiteral("E1D804F2-06CA-4f70-93D9-9A82DED610AE");
    m_name = QStringLiteral("Levels");
    m_info = tr("Levels adjustment");
    m_version = QStringLiteral("1.1");
}

void KelvToolLevels::initParamWidget()
{
    KelvTableTool::initParamWidget();
    // The panel gets the tool before the parameters it is to show.
    panel()->setTool(this);
    panel()->setParameter(getParameter());
}

void KelvToolLevels::initParams()
{
    m_params.reset(); // the records, the channel and the table built from them
    if (panel())
        panel()->initControls();
    // Comes after the reset, which rebuilds the table; an earlier call would upload the old one.
    updateMappingTableTexture();
}

float KelvToolLevels::interpolate(int x, int column) const
{
    // The column picks the record, so it must be a valid index of m_records; nothing checks it
    // here.
    return m_records[size_t(column)].interpolate(x);
}

void KelvToolLevels::buildMappingTable()
{
    // Fills every cell, so nothing of an earlier table remains. Column 0 takes its values from the
    // red record and the last column from the RGB record.
    for (int column = 0; column < KelvMappingTable::kColumns; ++column) {
        for (int x = 0; x < KelvMappingTable::kLevels; ++x)
            m_table.at(x, column) = interpolate(x, column);
    }
}
