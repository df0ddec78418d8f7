/*
 * Declares a single angle parameter, kept in degrees, and hands it to the twirl program in radians
 * together with the work rectangle. The panel's control truncates towards zero, so -12.7 becomes
 * -12.
 */
#include "KelvToolTwirl.h"

#include "KelvDistortGeometry.h"

#include <cmath>

KelvToolTwirl::KelvToolTwirl(QObject *parent)
    : KelvFilterTool(parent)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/twirl.glsl_");
    // The panel's whole degrees are stored as they are; stored bytes may hold fractions.
    m_params.add("angle", &m_angle, 0.0f)
        .uniform("angle", toRadians)
        .control("angle", {}, [](double degrees) { return std::trunc(degrees); });
}

void KelvToolTwirl::setToolInfo()
{
    m_GUID = QStringLiteral("F0CEBF9D-1928-4789-919B-18AC287F5AAD");
    m_name = QStringLiteral("Twirl");
    m_info = tr("Twirl distortion");
    m_version = QStringLiteral("1.0");
}

void KelvToolTwirl::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    KelvDistortGeometry::setWorkRectangle(*m_program, m_document, m_layer);
}

double KelvToolTwirl::toRadians(double degrees)
{
    // Worked in float up to the return: 90 degrees give 0.25 of a turn, about 1.5708.
    return double(float(degrees) / 360.0f * 6.2831855f);
}
