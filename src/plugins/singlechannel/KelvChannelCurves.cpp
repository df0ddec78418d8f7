/*
 * Turns a list of key points into the table the base class maps the mask through. The curve editor
 * changes that list in place and then has to call buildMappingTable, since nothing here notices a
 * moved point by itself.
 */
#include "KelvChannelCurves.h"

#include "KelvKeyPointCurve.h"
#include "KelvLayer.h"
#include "KelvLayerMaskFullMemo.h"

KelvChannelCurves::KelvChannelCurves(QObject *parent)
    : KelvChannelPanelTool<KelvChannelCurvesWidget>(parent)
{
    setToolInfo();
    initKeyPoints();
}

void KelvChannelCurves::setToolInfo()
{
    m_name = QStringLiteral("Mask Curves");
    m_toolType = QStringLiteral("Channel");
    // Ends in the letter X: a plain string, matched as text.
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B463AD9X");
    m_info = tr("Apply curves to mask");
    m_version = QStringLiteral("1.0");
}

void KelvChannelCurves::initParamWidget()
{
    if (makePanel())
        panel()->setTool(this);
}

void KelvChannelCurves::initParams()
{
    initKeyPoints();
}

void KelvChannelCurves::initKeyPoints()
{
    // The member list is refilled in place, so the pointer handed out by getKeyPoints stays valid
    // across a reset.
    m_keyPoints = {QPointF(0, 0), QPointF(255, 255)};
    buildMappingTable();
}

void KelvChannelCurves::buildMappingTable()
{
    for (int j = 0; j < kLevels; ++j)
        m_mappingTable[size_t(j)] = KelvKeyPointCurve::interpolate(m_keyPoints, float(j));
}

void KelvChannelCurves::ok()
{
    if (!isActive() || !m_document || !m_layer)
        return;
    // The mask's bytes are still the unedited ones: previews change only its texture.
    pushMaskMemo(new KelvLayerMaskFullMemo(m_document, m_layer->getPermanentIndex()));
    // The base's ok comes last, so the memo is taken before the curve goes into the mask.
    KelvChannelPanelTool<KelvChannelCurvesWidget>::ok();
}
