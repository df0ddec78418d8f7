#include "KelvChannelInvert.h"

#include "KelvLayer.h"
#include "KelvLayerMaskInvertMemo.h"

KelvChannelInvert::KelvChannelInvert(QObject *parent)
    : KelvChannelColorMappingFilter(parent)
{
    setToolInfo();
    for (int i = 0; i < kLevels; ++i)
        m_mappingTable[size_t(i)] = float(255 - i);
}

void KelvChannelInvert::setToolInfo()
{
    m_name = QStringLiteral("Invert Mask");
    m_toolType = QStringLiteral("Channel");
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B463AD7E");
    m_info = tr("Invert the Mask");
    m_version = QStringLiteral("1.0");
}

void KelvChannelInvert::active(KelvContext *context)
{
    KelvChannelColorMappingFilter::active(context);
    if (!isActive())
        return; // refused, with the base's message
    // Only a mask being edited changes, so undo never inverts one that was not.
    if (m_layer && m_layer->isEdittingMask()) {
        pushMaskMemo(new KelvLayerMaskInvertMemo(m_document, m_layer->getPermanentIndex()));
        applyEntire();
    }
    disActive();
}
