/*
 * Gives the polar to rectangular command its texts and its program, and sends the work rectangle
 * for a render.
 */
#include "KelvToolPToR.h"

#include "KelvDistortGeometry.h"

KelvToolPToR::KelvToolPToR(QObject *parent)
    : KelvOneShotTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/ptor.glsl_");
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
    // With no parameters declared, this rectangle, taken from document and layer, is all there is
    // to send.
    KelvDistortGeometry::setWorkRectangle(*m_program, m_document, m_layer);
}
