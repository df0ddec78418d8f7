#include "KelvToolRipple.h"

#include "KelvDistortLight.h"
#include "KelvPictureHost.h"

#include <QDataStream>
#include <QVector2D>

KelvToolRipple::KelvToolRipple(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/ripple.glsl_");
    // Stored in this order, the centre second (two doubles); the picker shows the centre
    // by hand.
    m_params.add("amplitude", &m_amplitude, 1.0f).uniform("amplitude").control("amplitude");
    m_params.custom(
        "center", [this](QDataStream &stream) { stream << m_center; },
        [this](QDataStream &stream) { stream >> m_center; }, [this] { m_center = QPointF(0.5, 0.5); });
    m_params.add("decay", &m_decay, 0.0f).uniform("decay").control("decay");
    m_params.add("offset", &m_offset, 0.0f).uniform("offset").control("offset");
    m_params.add("density", &m_density, 1.0f).uniform("density").control("density");
    m_params.add("refraction", &m_refraction, 0.5f).uniform("refraction").control("refraction");
    KelvDistortLight::declare(m_params, &m_angleXY, &m_angleZ, &m_luminance);
}

void KelvToolRipple::setToolInfo()
{
    m_GUID = QStringLiteral("D2A41ACD-82F7-48cf-8139-498B98537C1B");
    m_name = QStringLiteral("Ripple");
    m_info = tr("Ripple distortion");
    m_version = QStringLiteral("1.0");
}

void KelvToolRipple::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // The rings are laid out in the layer's own pixels, so a reduced preview shows them
    // as the full render does.
    if (KelvPictureHost *picture = m_layer ? m_layer->getPictureHost() : nullptr) {
        m_program->setUniformValue("width", GLfloat(picture->getWidth()));
        m_program->setUniformValue("height", GLfloat(picture->getHeight()));
    }
    m_program->setUniformValue("center", QVector2D(m_center));
    KelvDistortLight::upload(*m_program, m_angleXY, m_angleZ);
}
