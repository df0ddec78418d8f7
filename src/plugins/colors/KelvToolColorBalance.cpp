/*
 * Holds the shifts of the three tonal ranges and the luminosity flag, and hands them to the colour
 * balance shader. The constructor registers these members as parameters, the panel edits them
 * through getParams() and setParams(), and passParamsToShader() regroups them from ranges to
 * colour axes.
 */
#include "KelvToolColorBalance.h"

#include <QOpenGLShaderProgram>

KelvToolColorBalance::KelvToolColorBalance(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/colorbalance.glsl_");
    // A range takes 24 bytes and the flag one, 3 x 24 + 1 = 73, so adding or dropping an entry
    // changes the stored size.
    m_params.add("shadows", &m_ranges[0], QVector3D());
    m_params.add("midtones", &m_ranges[1], QVector3D());
    m_params.add("highlights", &m_ranges[2], QVector3D());
    m_params.add("preserveLuminsity", &m_preserveLuminsity, true).uniform("preserveLuminsity");
}

void KelvToolColorBalance::initParamWidget()
{
    KelvFilterTool::initParamWidget();
    panel()->setTool(this);
}

void KelvToolColorBalance::setToolInfo()
{
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4632003");
    m_name = QStringLiteral("Color Balance");
    m_info = tr("Color Balance adjustment");
    m_version = QStringLiteral("1.1");
}

void KelvToolColorBalance::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    // By colour axis: each uniform holds the axis in the shadows, midtones, highlights.
    const char *const axes[] = {"redParams", "greenParams", "blueParams"};
    // With only the midtones' x at 0.25, redParams is (0, 0.25, 0) and the other two stay zero.
    for (int axis = 0; axis < 3; ++axis)
        m_program->setUniformValue(axes[axis], m_ranges[0][axis], m_ranges[1][axis], m_ranges[2][axis]);
}

int KelvToolColorBalance::rangeIndex(int range)
{
    // Keeps the array index within 0 to 2: both -1 and 3 give 0.
    return range == 1 || range == 2 ? range : 0;
}

void KelvToolColorBalance::setParams(int range, const QVector3D &values)
{
    m_ranges[size_t(rangeIndex(range))] = values;
}

QVector3D KelvToolColorBalance::getParams(int range) const
{
    return m_ranges[size_t(rangeIndex(range))];
}
