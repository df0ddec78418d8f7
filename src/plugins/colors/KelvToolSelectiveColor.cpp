/*
 * Keeps four amounts for each of nine colour targets, plus a mode and the index of the current
 * target. That index decides which amounts getParams() and setParams() reach, and so which ones
 * are uploaded. It must therefore stay within the array, which both loading and setColor() see to.
 */
#include "KelvToolSelectiveColor.h"

#include "KelvCmykSliders.h"
#include "KelvLog.h"

KelvToolSelectiveColor::KelvToolSelectiveColor(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/selectiveColor.glsl_");
    // The position of a name is the target's index, so this order has to match the one used by
    // setColor() and the panel's list.
    static const char *const names[kTargetCount] = {"red",    "green",  "blue",       "cyan", "magenta",
                                                    "yellow", "white", "middleTone", "black"};
    for (int i = 0; i < kTargetCount; ++i)
        m_params.add(names[i], &m_targets[size_t(i)], QVector4D());
    m_params.add("reservedVector1", &m_reservedVector1, QVector3D());
    m_params.add("reservedVector2", &m_reservedVector2, QVector3D(1, 1, 1));
    m_params.add("reservedScalar1", &m_reservedScalar1, 0.0f);
    m_params.add("reservedScalar2", &m_reservedScalar2, 1.0f);
    m_params.add("relative", &m_relative, true).uniform("isRelative");
    m_params.add("currentTarget", &m_currentTarget, 0).uniform("color");
}

void KelvToolSelectiveColor::initParamWidget()
{
    KelvFilterTool::initParamWidget();
    panel()->setTool(this);
}

void KelvToolSelectiveColor::initParams()
{
    m_params.reset();
    // There may be no panel yet; one that exists is refreshed, since it doesn't notice the reset
    // by itself.
    if (panel())
        panel()->refresh();
}

void KelvToolSelectiveColor::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632057");
    m_name = QStringLiteral("Selective Color");
    m_info = tr("Adjust color based on selective color");
    m_version = QStringLiteral("1.1");
}

void KelvToolSelectiveColor::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    m_program->setUniformValue("params", KelvCmykSliders::withBlack(getParams()));
}

void KelvToolSelectiveColor::deserializeParams(QDataStream &stream)
{
    KelvFilterTool::deserializeParams(stream);
    // getParams() and setParams() index the array without a test, so a stored 9 must be replaced
    // here; 8 is still valid.
    if (m_currentTarget < 0 || m_currentTarget >= kTargetCount) {
        KelvLog::Instance()->Log("Selective colour: stored target %d taken as red\n", m_currentTarget);
        m_currentTarget = 0;
    }
}

void KelvToolSelectiveColor::setColor(int index)
{
    // Also drops the -1 a combo box reports when nothing is selected.
    if (index >= 0 && index < kTargetCount)
        m_currentTarget = index;
}
