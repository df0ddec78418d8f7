#ifndef KELVTESTDERIVEDFILTERS_H
#define KELVTESTDERIVEDFILTERS_H

#include "KelvToolBlockDivided.h"
#include "KelvToolDefogBase.h"
#include "KelvToolGaussianBlurBased.h"
#include "KelvToolSingleChannelFilter.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerMaskFullMemo.h"
#include "KelvContext.h"

#include <QImage>

#include <QOpenGLShaderProgram>

// A filter on the Gaussian base that shows its blurred copy (mixed with the picture by
// its strength); radius and pyramid mode are set by the tests. Its parameter is the
// radius, which it takes as the real tools do, through setBlurRadius.
class KelvTestGaussianFilter : public KelvToolGaussianBlurBased
{
public:
    explicit KelvTestGaussianFilter(bool pyramid = false)
        : KelvToolGaussianBlurBased(nullptr)
    {
        m_name = QStringLiteral("Test Gaussian");
        m_GUID = QStringLiteral("{TEST-GAUSSIAN}");
        m_shaderResource = QStringLiteral(":/Resources/testGaussian.glsl_");
        m_pyramid = pyramid;
        m_presetsEnabled = false;
        m_readsOwnTexel = true;
    }
    void passParamsToShader() override
    {
        KelvToolGaussianBlurBased::passParamsToShader();
        m_program->setUniformValue("pyramid", m_pyramid ? 1 : 0);
        m_program->setUniformValue("strength", m_strength);
    }
    void serializeParams(QDataStream &stream) override { stream << double(m_blurRadius); }
    void deserializeParams(QDataStream &stream) override
    {
        double radius = 0;
        stream >> radius;
        setBlurRadius(float(radius));
    }
    void setStrength(float strength) { m_strength = strength; }
    void setReadsOwnTexel(bool reads) { m_readsOwnTexel = reads; }
    void enablePresets() { m_presetsEnabled = true; }
    QRectF presetRegion() const { return m_presetPreviewRegion; }
    KelvGLTexture2D *workA() const { return m_workA.get(); }
    KelvGLTexture2D *workB() const { return m_workB.get(); }
    KelvGLTexture2D *level(int index) const { return m_levels[index].get(); }

private:
    GLfloat m_strength = 1;
};

// The invert of the filter base's tests (amount 1) on the block-divided base.
class KelvTestBlockInvertFilter : public KelvToolBlockDivided
{
public:
    KelvTestBlockInvertFilter()
        : KelvToolBlockDivided(nullptr)
    {
        m_name = QStringLiteral("Median");
        m_GUID = QStringLiteral("{TEST-BLOCK-INVERT}");
        m_shaderResource = QStringLiteral(":/Resources/testInvert.glsl_");
        m_presetsEnabled = false;
    }
    void passParamsToShader() override { m_program->setUniformValue("amount", GLfloat(1)); }
};

// A defog filter whose CPU step inverts the colours; its program shows "newimage".
class KelvTestDefogFilter : public KelvToolDefogBase
{
public:
    KelvTestDefogFilter()
        : KelvToolDefogBase(nullptr)
    {
        m_name = QStringLiteral("Test Defog");
        m_GUID = QStringLiteral("{TEST-DEFOG}");
        m_shaderResource = QStringLiteral(":/Resources/testDefog.glsl_");
        m_presetsEnabled = false;
    }
    void foo(QImage &image) override { image.invertPixels(QImage::InvertRgb); }
};

// A mask filter multiplying the mask by "gain"; OK records the mask first, as the
// mask tools do.
class KelvTestMaskGainFilter : public KelvToolSingleChannelFilter
{
public:
    KelvTestMaskGainFilter()
        : KelvToolSingleChannelFilter(nullptr)
    {
        m_name = QStringLiteral("Test Mask Gain");
        m_GUID = QStringLiteral("{TEST-MASK-GAIN}");
        m_shaderResource = QStringLiteral(":/Resources/testMaskGain.glsl_");
        m_presetsEnabled = false;
    }
    void passParamsToShader() override { m_program->setUniformValue("gain", GLfloat(m_gain)); }
    void ok() override
    {
        if (m_document && m_layer)
            m_document->getHistory()->pushNewMemo(new KelvLayerMaskFullMemo(m_document, m_layer->getPermanentIndex()));
        KelvToolSingleChannelFilter::ok();
    }
    void setGain(double gain) { m_gain = gain; }

private:
    double m_gain = 1.0;
};

#endif // KELVTESTDERIVEDFILTERS_H
