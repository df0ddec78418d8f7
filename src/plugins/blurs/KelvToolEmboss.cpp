/*
 * Binds strength, angle and distance and turns the last two into a texture-space offset for the
 * shader program. Strength has a uniform of its own; angle and distance reach the program only
 * through "cos" and "sin", worked out in passParamsToShader.
 */
#include "KelvToolEmboss.h"

#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

#include <cmath>

KelvToolEmboss::KelvToolEmboss(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/emboss.glsl_");
    m_presetsEnabled = false;
    m_params.add("amount", &m_amount, 1.0f).uniform("amount").control("amount", 100.0);
    m_params.add("angle", &m_angle, 0.0f).control("angle");
    m_params.add("distance", &m_distance, 1.0f).control("distance");
}

void KelvToolEmboss::setToolInfo()
{
    m_GUID = QStringLiteral("8C90753A-1851-4829-991C-08DE29F38C42");
    m_name = QStringLiteral("Emboss");
    m_info = tr("Emboss style");
    m_version = QStringLiteral("1.0");
}

void KelvToolEmboss::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr;
    if (!host)
        return;
    const float a = float(double(m_angle) * M_PI / 180.0);
    // Half the distance along the angle, as a fraction of each dimension: angle 0 and distance 1
    // on a picture 500 pixels wide give cos = 1 / 1000 = 0.001 and sin = 0.
    m_program->setUniformValue("cos", std::cos(a) * m_distance / (2.0f * float(host->getWidth())));
    m_program->setUniformValue("sin", std::sin(a) * m_distance / (2.0f * float(host->getHeight())));
}
