/*
 * Declares the amount of the pinch filter and sends it, with the work rectangle, to its program.
 */
#include "KelvToolPinch.h"

#include "KelvDistortGeometry.h"

KelvToolPinch::KelvToolPinch(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/pinch.glsl_");
    // The control holds a hundred times the value: 0.5 shows as 50.
    m_params.add("amount", &m_amount, 0.0f).uniform("amount").control("amount", 100.0);
}

void KelvToolPinch::setToolInfo()
{
    m_GUID = QStringLiteral("4D64E95A-5C4D-4dd4-A8C7-E860A6B5ED01");
    m_name = QStringLiteral("Pinch");
    m_info = tr("Pinch distortion");
    m_version = QStringLiteral("1.0");
}

void KelvToolPinch::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // The rectangle depends on document and layer, so it is set on each pass and not kept as a
    // parameter.
    KelvDistortGeometry::setWorkRectangle(*m_program, m_document, m_layer);
}
