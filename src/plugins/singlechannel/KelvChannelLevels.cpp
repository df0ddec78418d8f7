/*
 * Computes the mask's mapping table from the RGB record and hands the records to the panel, which
 * edits them in place. After a record changes, buildMappingTable has to run before a preview, as
 * the table does not follow by itself.
 */
#include "KelvChannelLevels.h"

#include "KelvLayer.h"
#include "KelvLayerMaskFullMemo.h"

KelvChannelLevels::KelvChannelLevels(QObject *parent)
    : KelvChannelPanelTool<KelvChannelLevelsWidget>(parent)
{
    setToolInfo();
    buildMappingTable();
}

void KelvChannelLevels::setToolInfo()
{
    m_name = QStringLiteral("Mask Levels");
    m_toolType = QStringLiteral("Channel");
    m_GUID = QStringLiteral("E334CE4B-7B48-4015-8DA0-5FEF1D4D3B9C");
    m_info = tr("Apply levels to mask");
    m_version = QStringLiteral("1.0");
}

void KelvChannelLevels::initParamWidget()
{
    // An existing panel keeps its pointers: they lead into this object and stay valid.
    if (!makePanel())
        return;
    panel()->setTool(this);
    panel()->setParameters(getParameter());
}

void KelvChannelLevels::initParams()
{
    // Reset before initPanel, which fills the edits and sliders from these records.
    m_parameters.fill(Parameter());
    if (panel())
        panel()->initPanel();
    buildMappingTable();
}

void KelvChannelLevels::buildMappingTable()
{
    const Parameter &rgb = m_parameters[kRgbRecord];
    for (int j = 0; j < kLevels; ++j)
        m_mappingTable[size_t(j)] = rgb.interpolate(j);
}

void KelvChannelLevels::ok()
{
    if (!isActive() || !m_document || !m_layer)
        return;
    // The mask's bytes are still the unedited ones: previews change only its texture.
    pushMaskMemo(new KelvLayerMaskFullMemo(m_document, m_layer->getPermanentIndex()));
    KelvChannelPanelTool<KelvChannelLevelsWidget>::ok();
}
