/*
 * Sharpens once with fixed settings, using the same program resource as the USM tool. The radius
 * is set at construction, and the other two values are handed over whenever parameters are passed.
 */
#include "KelvToolSharpen.h"

#include <QOpenGLShaderProgram>

KelvToolSharpen::KelvToolSharpen(QObject *parent)
    : KelvOneShotTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/usm.glsl_");
    m_blurRadius = 2.0f;
    m_pyramid = true;
    m_readsOwnTexel = true;
}

void KelvToolSharpen::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4635002");
    m_name = QStringLiteral("Sharpen");
    m_info = tr("Sharpen once");
    m_version = QStringLiteral("1.0");
}

void KelvToolSharpen::passParamsToShader()
{
    // The base passes its own values first; the program must be bound for all of them.
    KelvOneShotTool::passParamsToShader();
    m_program->setUniformValue("amount", 1.0f);
    m_program->setUniformValue("threshold", 0.0f);
}
