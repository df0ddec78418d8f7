/*
 * Reuses the mono brush's activation, undo and painting with another shader, a smaller starting
 * tip and an option bar of its own. The base's protected constructor stores the shader path and
 * makes the tip and painter; only then are the name, tip size and bar set here.
 */
#include "KelvToolBackgroundBlurBrush.h"

#include "KelvBrush.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvToolBackgroundBlurWidget.h"

#include <QOpenGLShaderProgram>
#include <QVector2D>

namespace {

constexpr int kBlurStartDiameter = 15;

} // namespace

KelvToolBackgroundBlurBrush::KelvToolBackgroundBlurBrush(QObject *parent)
    : KelvToolBackgroundMonoBrush(parent, QStringLiteral(":/Resources/blur.glsl_"))
{
    setToolInfo();
    // The new tip is derived from the round one the base constructor made, so that constructor
    // must have run first.
    setBrush(m_brush->createWithDiameter(kBlurStartDiameter));
    initParamWidget();
}

KelvToolBackgroundBlurBrush::~KelvToolBackgroundBlurBrush()
{
    // The base destructor can only reach its own deleteWidget(), which knows nothing of this bar.
    deleteWidget();
}

void KelvToolBackgroundBlurBrush::setToolInfo()
{
    m_name = QStringLiteral("Background Blur Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("F9165A14-0A60-4734-B265-02AEBC647BB8");
    m_version = QStringLiteral("1.0");
}

void KelvToolBackgroundBlurBrush::passParamsToShader()
{
    const KelvLayer *layer = getPassLayer();
    const KelvGLTexture2D *source = layer ? layer->getEntireTexture() : nullptr;
    if (!source)
        return;
    // One texel in texture coordinates: a 1000 x 500 layer gives (0.001, 0.002). Without a layer
    // texture the uniform keeps its former value.
    m_program->setUniformValue("texelSize", QVector2D(1.0f / float(source->getWidth()), 1.0f / float(source->getHeight())));
}

void KelvToolBackgroundBlurBrush::initParamWidget()
{
    if (!m_blurBar) {
        m_blurBar = new KelvToolBackgroundBlurWidget;
        m_blurBar->bindTool(this);
    }
    m_blurBar->hide();
}

QWidget *KelvToolBackgroundBlurBrush::getWidget()
{
    return m_blurBar;
}

void KelvToolBackgroundBlurBrush::showWidget()
{
    if (m_blurBar)
        m_blurBar->show();
}

void KelvToolBackgroundBlurBrush::hideWidget()
{
    if (m_blurBar)
        m_blurBar->hide();
}

void KelvToolBackgroundBlurBrush::deleteWidget()
{
    delete m_blurBar;
}
