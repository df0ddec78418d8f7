/*
 * Gives a one-shot command its identity and shader resource, and passes that shader the work
 * rectangle for the document and layer.
 */
#include "KelvToolRToP.h"

#include "KelvDistortGeometry.h"

KelvToolRToP::KelvToolRToP(QObject *parent)
    : KelvOneShotTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/rtop.glsl_");
}

void KelvToolRToP::setToolInfo()
{
    m_GUID = QStringLiteral("204ED03B-FD14-498D-B8E5-7254A9A49B12");
    m_name = QStringLiteral("RectangularToPolar");
    m_info = tr("rectangular coordinate system to polar coordinate system");
    m_version = QStringLiteral("1.0");
}

void KelvToolRToP::passParamsToShader()
{
    // The program is dereferenced unchecked, so it must exist by now.
    KelvDistortGeometry::setWorkRectangle(*m_program, m_document, m_layer);
}
