/*
 * Registers four colour amounts as a single parameter, hands the tool to its panel and uploads the
 * amounts with black folded in. The stored amounts stay unfolded, so the panel shows black
 * separately.
 */
#include "KelvToolRuddySkin.h"

#include "KelvCmykSliders.h"

KelvToolRuddySkin::KelvToolRuddySkin(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/ruddySkin.glsl_");
    m_params.add("params", &m_amounts, QVector4D(-0.5f, 0.11f, -0.3f, 0.0f));
}

void KelvToolRuddySkin::initParamWidget()
{
    KelvFilterTool::initParamWidget();
    panel()->setTool(this);
}

void KelvToolRuddySkin::setToolInfo()
{
    // The main program's menus refer to the tool by this exact text, letter X included.
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B46320X9");
    m_name = QStringLiteral("Ruddy Skin Effect");
    m_info = tr("Ruddy Skin Effect");
    m_version = QStringLiteral("1.1");
}

void KelvToolRuddySkin::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // Set after the base call, so this value stays: with black at 0.1, a cyan of -0.5 goes out as
    // -0.4.
    m_program->setUniformValue("params", KelvCmykSliders::withBlack(m_amounts));
}
