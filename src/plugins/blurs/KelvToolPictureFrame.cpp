/*
 * Declares the frame's settings as parameters and hands them to the shader in two ways. The relief
 * flag and the light angle have declared uniforms, while the widths and colours are uploaded by
 * hand, because a width becomes a different fraction on each axis. The defaults declared here
 * repeat the field initialisers in the header, so a change to one belongs in both.
 */
#include "KelvToolPictureFrame.h"

#include "KelvColorUniform.h"
#include "KelvPictureHost.h"

#include <QOpenGLShaderProgram>

namespace {

double degreesToRadians(double degrees)
{
    return degrees * 3.14159265 / 180.0;
}

} // namespace

KelvToolPictureFrame::KelvToolPictureFrame(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/pictureframe.glsl_");
    m_presetsEnabled = true;
    // The check box is the panel's own: it stores its raw state, 0 or 2.
    m_params.add("stereoeffect", &m_stereoeffect, 0).uniform("stereoeffect");
    // Stored and shown in degrees and converted only for the shader: -112 arrives as about -1.955
    // radians.
    m_params.add("lightAngle", &m_lightAngle, -112.0f).uniform("lightAngle", degreesToRadians).control("lightAngle");
    // The widths and colours reach the program by hand (per axis, and over 256).
    m_params.add("border", &m_border, 25.0f).control("border");
    m_params.add("innerEdge", &m_innerEdge, 3.0f).control("innerEdge");
    m_params.add("outerEdge", &m_outerEdge, 0.0f).control("outerEdge");
    // The colours have no control attached; the panel's colour buttons write them through the
    // setters.
    m_params.add("borderColor", &m_borderColor, QColor(0, 0, 0));
    m_params.add("innerEdgeColor", &m_innerEdgeColor, QColor(255, 255, 255));
    m_params.add("outerEdgeColor", &m_outerEdgeColor, QColor(204, 204, 204));
}

void KelvToolPictureFrame::setToolInfo()
{
    m_GUID = QStringLiteral("753A8C90-1851-4829-991C-49C4508D3FA3");
    m_name = QStringLiteral("Classical Picture Frame");
    m_info = tr("Classical Picture Frame style");
    m_version = QStringLiteral("1.0");
}

void KelvToolPictureFrame::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr;
    // The size is divided by below, so a zero height must not get through. On this return the
    // widths and colours are not uploaded.
    if (!host || host->getWidth() <= 0 || host->getHeight() <= 0)
        return;
    const float width = float(host->getWidth());
    const float height = float(host->getHeight());
    // Scaling the vertical fraction by the ratio keeps the frame equally thick on every side. At
    // 800 x 400 a border of 25 gives borderX 0.025 and borderY 0.05, which is 20 pixels either
    // way.
    const float ratio = width / height;
    m_program->setUniformValue("width", width);
    m_program->setUniformValue("height", height);
    m_program->setUniformValue("borderX", m_border / 1000.0f);
    m_program->setUniformValue("borderY", m_border * ratio / 1000.0f);
    m_program->setUniformValue("innerEdgeX", m_innerEdge / 1000.0f);
    m_program->setUniformValue("innerEdgeY", m_innerEdge * ratio / 1000.0f);
    m_program->setUniformValue("outerEdgeX", m_outerEdge / 1000.0f);
    m_program->setUniformValue("outerEdgeY", m_outerEdge * ratio / 1000.0f);
    kelvUploadColor256(*m_program, "borderColor", m_borderColor);
    kelvUploadColor256(*m_program, "innerEdgeColor", m_innerEdgeColor);
    kelvUploadColor256(*m_program, "outerEdgeColor", m_outerEdgeColor);
}
