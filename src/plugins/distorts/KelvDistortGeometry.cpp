/*
 * Turns layer, picture and selection sizes into shader uniforms, and converts between stored
 * values and what the panel controls show. setWorkRectangle() checks the layer, takes the
 * rectangle in layer pixels from workRectangle() and sends it as fractions. Scales and angles are
 * stored as plain factors and radians: the paired conversions apply at the control, the reciprocal
 * at the uniform.
 */
#include "KelvDistortGeometry.h"

#include "KelvContext.h"
#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvLayer.h"
#include "KelvPictureHost.h"
#include "KelvSelection.h"
#include "SliderAndSpinBox.h"

#include <QOpenGLShaderProgram>
#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSinglePi = 3.1415925;

} // namespace

void KelvDistortGeometry::setProportions(QOpenGLShaderProgram &program, KelvLayer *layer)
{
    // Without a picture of positive height the uniforms keep their previous values, and the
    // division for "wvh" is not reached.
    KelvPictureHost *picture = layer ? layer->getPictureHost() : nullptr;
    if (!picture || picture->getHeight() <= 0)
        return;
    const double width = picture->getWidth(), height = picture->getHeight();
    program.setUniformValue("wvh", GLfloat(width / height));
    program.setUniformValue("srcwidth", GLfloat(width));
    program.setUniformValue("srcheight", GLfloat(height));
}

QRectF KelvDistortGeometry::workRectangle(KelvContext *document, KelvLayer *layer)
{
    const double width = layer->getWidth(), height = layer->getHeight();
    KelvSelection *selection = document ? document->getSelection() : nullptr;
    if (!selection)
        return QRectF(0, 0, width, height);
    const std::unique_ptr<QRectF> box = selection->getBoundBox();
    const QPointF position = layer->getPosition();
    // For a layer at x = 100 that is 150 wide, a selection from 50 to 300 becomes -50 to 200 and
    // is cut to 0 to 150.
    const double left = std::max(box->left() - position.x(), 0.0);
    const double top = std::max(box->top() - position.y(), 0.0);
    const double right = std::min(box->right() - position.x(), width);
    const double bottom = std::min(box->bottom() - position.y(), height);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void KelvDistortGeometry::setWorkRectangle(QOpenGLShaderProgram &program, KelvContext *document, KelvLayer *layer)
{
    if (!layer || layer->getWidth() <= 0 || layer->getHeight() <= 0)
        return;
    const double width = layer->getWidth(), height = layer->getHeight();
    const QRectF work = workRectangle(document, layer);
    // On a 400-pixel-wide layer, a rectangle from 100 to 200 gives a centre of 0.375 and a scale
    // of 0.25 across.
    program.setUniformValue("center", QVector2D(float((work.left() + work.right()) / 2 / width),
                                                float((work.top() + work.bottom()) / 2 / height)));
    program.setUniformValue("scale", QVector2D(float(work.width() / width), float(work.height() / height)));
}

void KelvDistortGeometry::declareScaleAndAngle(KelvFilterParams &params, float *scale, float *angle)
{
    params.add("scale", scale, 1.0f).uniform("scale", reciprocal).control("scaleSlider");
    params.add("angle", angle, 0.0f).uniform("angle").control("angleSlider", degrees, radians);
}

void KelvDistortGeometry::setUpScaleControl(SliderAndSpinBox *control)
{
    KelvControlRange{0.5, 2, 2, 0.01}.applyTo(control);
    control->setConversion(scaleToSlider);
    control->setReverseConversion(sliderToScale);
}

double KelvDistortGeometry::degrees(double radians)
{
    return radians * 90 / kSinglePi / 0.5;
}

double KelvDistortGeometry::radians(double degrees)
{
    return degrees / 90 * kSinglePi * 0.5;
}

double KelvDistortGeometry::scaleToSlider(double scale)
{
    // Scale 1 sits at 0, while 2 and 0.5 sit at about 3.01 and -3.01, so halving and doubling move
    // the slider equally far.
    return 10 * std::log10(scale);
}

double KelvDistortGeometry::sliderToScale(double position)
{
    return std::pow(10.0, position / 10);
}
