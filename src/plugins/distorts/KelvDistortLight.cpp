/*
 * Declares the light's parameters, sets the ranges of their controls and sends the light to the
 * shader. The angles stay in radians until upload() turns both into one direction, while luminance
 * travels through its own declared uniform.
 */
#include "KelvDistortLight.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvLightDirection.h"

#include <QOpenGLShaderProgram>

void KelvDistortLight::declare(KelvFilterParams &params, float *angleXY, float *angleZ, float *luminance,
                               float angle)
{
    // Neither angle has a uniform of its own, so a filter using this light must call upload() for
    // a changed angle to reach the program.
    params.add("angleXY", angleXY, angle).control("anglexy", degrees, radians);
    params.add("angleZ", angleZ, angle).control("anglez", degrees, radians);
    params.add("luminance", luminance, 0.5f).uniform("luminance").control("luminance");
}

void KelvDistortLight::setUpControls(SliderAndSpinBox *angleXY, SliderAndSpinBox *angleZ, SliderAndSpinBox *luminance)
{
    KelvControlRange{0, 360, 0, 1}.applyTo(angleXY);
    KelvControlRange{0, 90, 0, 1}.applyTo(angleZ);
    KelvControlRange{0, 2, 2, 0.01}.applyTo(luminance);
}

void KelvDistortLight::upload(QOpenGLShaderProgram &program, float angleXY, float angleZ)
{
    const KelvLightDirection light = KelvLightDirection::fromAngles(angleXY, angleZ);
    program.setUniformValue("lightdirx", light.planeX);
    program.setUniformValue("lightdiry", light.planeY);
    program.setUniformValue("lightdirz", light.up);
}

double KelvDistortLight::radians(double degrees)
{
    return double(KelvLightDirection::radians(degrees));
}

double KelvDistortLight::degrees(double radians)
{
    return KelvLightDirection::degrees(float(radians));
}
