#include "KelvToolPToR.h"

#include "KelvDistortGeometry.h"

KelvToolPToR::KelvToolPToR(QObject *parent)
    : KelvToolBase(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/ptor.glsl_");
    // Nothing to preview: the view repaints on zoom and scroll without asking the tool.
    m_supportWheel = false;
}

void KelvToolPToR::active(KelvContext *context)
{
    KelvToolBase::active(context);
    if (!isActive())
        return;
    applyEntire(false);
    disActive();
}

void KelvToolPToR::setToolInfo()
{
    m_GUID = QStringLiteral("4B653438-AAA4-4DAB-8749-C77BDD27C14F");
    m_name = QStringLiteral("PolarToRectangular");
    m_info = tr("polar coordinate system to rectangular coordinate system");
    m_version = QStringLiteral("1.0");
}

void KelvToolPToR::passParamsToShader()
{
    KelvDistortGeometry::setWorkRectangle(*m_program, m_document, m_layer);
}

void KelvToolPToR::serializeParams(QDataStream &)
{
}

void KelvToolPToR::deserializeParams(QDataStream &)
{
}
