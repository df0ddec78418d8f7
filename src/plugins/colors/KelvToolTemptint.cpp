/*
 * Turns a colour temperature and a green tint into three channel multipliers for the shader, and
 * finds the temperature and tint that suit a given colour. temp2mul() is the forward model;
 * mul2temp() searches over it, and multipliers() inverts its result. Both directions use the same
 * limits through clip().
 */
#include "KelvToolTemptint.h"

#include <QOpenGLShaderProgram>

#include <algorithm>

KelvToolTemptint::KelvToolTemptint(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/temptint.glsl_");
    m_params.add("temperature", &m_temperature, 6500.0f);
    m_params.add("tint", &m_tint, 1.0f);
}

void KelvToolTemptint::setToolInfo()
{
    m_GUID = QStringLiteral("CFDFF32F-8380-42b3-A87F-6A351A211283");
    m_name = QStringLiteral("White Balance");
    m_info = tr("Temperature/Green Adjust");
    m_version = QStringLiteral("1.1");
}

void KelvToolTemptint::disActive()
{
    if (panel())
        panel()->endSpotPick();
    KelvFilterTool::disActive();
}

void KelvToolTemptint::initParamWidget()
{
    KelvFilterTool::initParamWidget();
    panel()->setTool(this);
}

void KelvToolTemptint::setTemp(float temperature)
{
    m_params.set(m_temperature, temperature);
}

void KelvToolTemptint::setTint(float tint)
{
    m_params.set(m_tint, tint);
}

void KelvToolTemptint::clip(double &temperature, double &tint)
{
    temperature = std::clamp(temperature, 1200.0, 12000.0);
    // The lower limit is above zero because temp2mul() divides green by the tint.
    tint = std::clamp(tint, 0.02, 5.0);
}

void KelvToolTemptint::temp2mul(double temperature, double tint, double &r, double &g, double &b)
{
    // Works on copies, so the caller's values are not clipped.
    double t = temperature, green = tint;
    clip(t, green);
    // The chromaticity of a black body's light, in three spans of temperature.
    double x;
    if (t <= 4000)
        x = 0.27475e9 / (t * t * t) - 0.98598e6 / (t * t) + 1.17444e3 / t + 0.145986;
    else if (t <= 7000)
        x = -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 0.09911e3 / t + 0.244063;
    else
        x = -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 0.24748e3 / t + 0.237040;
    const double y = -3 * x * x + 2.87 * x - 0.275;
    // From chromaticity to XYZ at a luminance of 1, then by matrix to red, green and blue.
    const double X = x / y, Y = 1, Z = (1 - x - y) / y;
    r = 3.24071 * X - 1.53726 * Y - 0.498571 * Z;
    g = -0.969258 * X + 1.87599 * Y + 0.0415557 * Z;
    b = 0.0556352 * X - 0.203996 * Y + 1.05707 * Z;
    g /= green;
    const double largest = std::max({r, g, b});
    r /= largest;
    g /= largest;
    b /= largest;
}

bool KelvToolTemptint::mul2temp(double r, double g, double b, double &temperature, double &tint)
{
    // Both serve as divisors below; the negated form also turns away NaN.
    if (!(r > 0) || !(g > 0))
        return false;
    double hi = 20000, lo = 1000, t = (hi + lo) / 2;
    double pr = 1, pg = 1, pb = 1;
    // Bisection: blue over red grows with temperature, so a colour with a lower ratio than the
    // light at t needs a cooler one. The span of 19000 falls below 1 after 15 halvings.
    while (hi - lo > 1) {
        temp2mul(t, 1.0, pr, pg, pb);
        if (b / r < pb / pr)
            hi = t;
        else
            lo = t;
        t = (hi + lo) / 2;
    }
    // The tint divides the light's green, so this quotient brings it to the colour's ratio: 0.9
    // for the light and 0.6 for the colour give 1.5, and 0.9 / 1.5 is 0.6.
    double found = (pg / pr) / (g / r);
    clip(t, found);
    temperature = t;
    tint = found;
    return true;
}

QVector3D KelvToolTemptint::multipliers() const
{
    double r, g, b;
    temp2mul(m_temperature, m_tint, r, g, b);
    const double a = 1 / r, bb = 1 / g, c = 1 / b;
    // The weights add up to 1, so dividing by d gives the multipliers a luma of 1. A light of (1,
    // 0.8, 0.5) has inverses 1, 1.25 and 2 and d 1.261, giving about 0.793, 0.991 and 1.586.
    const double d = 0.299 * a + 0.587 * bb + 0.114 * c;
    return QVector3D(float(a / d), float(bb / d), float(c / d));
}

void KelvToolTemptint::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    m_program->setUniformValue("mul", multipliers());
}
