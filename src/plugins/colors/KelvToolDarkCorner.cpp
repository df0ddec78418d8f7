/*
 * Keeps the field of view and the invert flag, and hands the shader the angle together with the
 * picture's size. The angle is stored in radians; the control's two conversions are the only place
 * degrees appear, so the default of kPi / 4 shows as 45.
 */
#include "KelvToolDarkCorner.h"

#include "KelvLayer.h"
#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

namespace {

constexpr double kPi = 3.14159265358979;

} // namespace

KelvToolDarkCorner::KelvToolDarkCorner(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/darkcorner.glsl_");
    // The panel shows whole degrees.
    m_params.add("fov", &m_fov, float(kPi / 4))
        .control("fov", [](double fov) { return fov * 180 / kPi; }, [](double degrees) { return degrees * kPi / 180; });
    m_params.add("invert", &m_invert, false).control("invert");
}

void KelvToolDarkCorner::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632076");
    m_name = QStringLiteral("Dark Corner");
    m_info = tr("Add a dark corner/white corner");
    m_version = QStringLiteral("1.1");
}

void KelvToolDarkCorner::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // Both parameters travel in one uniform: the default angle goes as about 0.785, or as -0.785
    // when inverted.
    m_program->setUniformValue("fov", m_invert ? -m_fov : m_fov);
    // With no layer, or a layer without a host, the size goes as 0 by 0 instead of following a
    // null pointer.
    KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr;
    m_program->setUniformValue("width", host ? GLfloat(host->getWidth()) : 0.0f);
    m_program->setUniformValue("height", host ? GLfloat(host->getHeight()) : 0.0f);
}

void KelvToolDarkCorner::setFOV(float fov)
{
    m_params.set(m_fov, fov);
}

void KelvToolDarkCorner::setInvert(bool invert)
{
    m_params.set(m_invert, invert);
}
