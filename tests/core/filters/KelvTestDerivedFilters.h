#ifndef KELVTESTDERIVEDFILTERS_H
#define KELVTESTDERIVEDFILTERS_H

#include "KelvToolGaussianBlurBased.h"

#include <QOpenGLShaderProgram>

// A filter on the Gaussian base that shows its blurred copy; radius and pyramid mode
// are set by the tests.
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
    }
    void passParamsToShader() override
    {
        KelvToolGaussianBlurBased::passParamsToShader();
        m_program->setUniformValue("pyramid", m_pyramid ? 1 : 0);
    }
    void serializeParams(QDataStream &stream) override { stream << double(m_blurRadius); }
    void deserializeParams(QDataStream &stream) override
    {
        double radius = 0;
        stream >> radius;
        m_blurRadius = float(radius);
    }
    KelvGLTexture2D *workA() const { return m_workA; }
    KelvGLTexture2D *workB() const { return m_workB; }
    KelvGLTexture2D *level(int index) const { return m_levels[index]; }
};

#endif // KELVTESTDERIVEDFILTERS_H
