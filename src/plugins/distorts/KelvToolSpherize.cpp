/*
 * Renders one of three shader programs, chosen by the pattern, with the amount as a uniform.
 * Whatever route a pattern comes in by, a setter, a reset or a stream, it ends in followPattern,
 * which compares the resource it needs with m_shaderResource and replaces a program already built.
 * Until a program exists only the resource name changes.
 */
#include "KelvToolSpherize.h"

#include "KelvDistortGeometry.h"
#include "KelvGLContext.h"
#include "KelvLog.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>

KelvToolSpherize::KelvToolSpherize(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = resourceOf(Normal);
    // The factor 100 turns the stored fraction into the panel's percent: 0.25 shows as 25.
    m_params.add("amount", &m_amount, 0.0f).uniform("amount").control("amount", 100.0);
    // The combo box shows the pattern by hand: a change rebuilds the program.
    m_params.add("pattern", &m_pattern, int(Normal));
}

void KelvToolSpherize::setToolInfo()
{
    m_GUID = QStringLiteral("A3FC755E-DD6D-4ead-A674-CADEA2C63192");
    m_name = QStringLiteral("Spherize");
    m_info = tr("Spherize distortion");
    m_version = QStringLiteral("1.0");
}

QString KelvToolSpherize::resourceOf(int pattern)
{
    switch (pattern) {
    case HorizontalOnly:
        return QStringLiteral(":/Resources/horizental.glsl_");
    case VerticalOnly:
        return QStringLiteral(":/Resources/vertical.glsl_");
    default:
        return QStringLiteral(":/Resources/spherize.glsl_");
    }
}

void KelvToolSpherize::setPattern(int pattern)
{
    m_pattern = pattern;
    if (pattern < Normal || pattern > VerticalOnly)
        KelvLog::Instance()->Log("Spherize: pattern %d is unknown, rendered as Normal\n", pattern);
    followPattern();
}

void KelvToolSpherize::followPattern()
{
    const QString resource = resourceOf(m_pattern);
    // Resources are compared, not pattern numbers: going from 0 to 7 keeps the program, as both
    // give Normal's.
    if (resource == m_shaderResource)
        return;
    m_shaderResource = resource;
    if (!m_program)
        return; // built from the new resource on first use
    // Deleting the program and shader releases GL objects, so the context has to be current first.
    KelvGLContext::getInstance()->makeCurrent();
    delete m_program;
    delete m_shader;
    m_program = nullptr;
    m_shader = nullptr;
    initShader();
}

void KelvToolSpherize::initParams()
{
    m_params.reset();
    // The reset writes m_pattern directly, past setPattern, so the program has to catch up before
    // the panel reads the tool.
    followPattern();
    if (panel())
        panel()->updateWidget();
}

void KelvToolSpherize::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvDistortGeometry::setWorkRectangle(*m_program, m_document, m_layer);
}

void KelvToolSpherize::deserializeParams(QDataStream &stream)
{
    const int before = m_pattern;
    KelvFilterTool::deserializeParams(stream);
    // The base class has already overwritten m_pattern, hence the copy taken first. Only a changed
    // number goes through setPattern, so reading the same unknown pattern again logs nothing.
    if (m_pattern != before)
        setPattern(m_pattern);
    else
        followPattern();
}
