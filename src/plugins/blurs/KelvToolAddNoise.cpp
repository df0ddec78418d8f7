#include "KelvToolAddNoise.h"

#include "GLExtensionFunctions.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvLayerManager.h"
#include "KelvTextLayer.h"
#include "KelvPictureHost.h"
#include "KelvPreviewDivisor.h"
#include "KelvRandom.h"

#include <QOpenGLShaderProgram>

KelvToolAddNoise::KelvToolAddNoise(QObject *parent)
    : KelvFilterTool(parent)
    , m_randomTable(size_t(kTableWidth) * kTableHeight)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/addnoise.glsl_");
    m_params.add("amount", &m_amount, 0.3f).control("amount", 100.0);
    m_params.add("distribution", &m_distribution, 0).uniform("distribution");
    // The box reports its check state: 2 when checked.
    m_params.add("mono", &m_mono, 0).uniform("mono").control("mono", {}, [](double checked) {
        return checked != 0 ? 2.0 : 0.0;
    });
}

KelvToolAddNoise::~KelvToolAddNoise() = default;

void KelvToolAddNoise::setToolInfo()
{
    m_GUID = QStringLiteral("F97DC592-67AF-4fba-842C-9065619896A0");
    m_name = QStringLiteral("Add Noise");
    m_info = tr("Add gaussian or white noise to a layer");
    m_version = QStringLiteral("1.0");
}

void KelvToolAddNoise::buildRandomTexture()
{
    // The project's generator gives 0 to 32767 on every platform, so a texel's red and
    // alpha bytes stay 0.
    for (unsigned &value : m_randomTable)
        value = unsigned(KelvRandom::rand());
    m_randomTexture = std::make_unique<KelvGLTexture2D>(kTableWidth, kTableHeight, GL_RGBA8, true);
    m_randomTexture->load(kTableWidth, kTableHeight, m_randomTable.data(), true);
}

void KelvToolAddNoise::active(KelvContext *context)
{
    if (!m_randomTexture)
        buildRandomTexture();
    KelvFilterTool::active(context);
    // A refused text layer takes the table's texture with it; a layer editing its mask
    // or a document editing its selection keeps it for the next activation.
    if (!isActive() && context && qobject_cast<KelvTextLayer *>(context->getLayerManager()->getActiveLayer()))
        m_randomTexture.reset();
}

void KelvToolAddNoise::disActive()
{
    m_randomTexture.reset();
    KelvFilterTool::disActive();
}

void KelvToolAddNoise::initParams()
{
    m_params.reset();
    if (KelvToolAddNoiseWidget *shown = panel())
        shown->updateWidget();
    apply();
}

void KelvToolAddNoise::passTextures()
{
    KelvFilterTool::passTextures();
    // Unit 2 first: building the texture binds it, which must not take the place of the
    // picture or the selection.
    GLExtensionFunctions &gl = getGLExtensionFunctions();
    gl.glActiveTexture(GL_TEXTURE2);
    // A batch step renders without an activation.
    if (!m_randomTexture)
        buildRandomTexture();
    // Bound only, not enabled: an enabled unit would stay on for fixed-function drawing
    // after the texture is gone.
    glBindTexture(GL_TEXTURE_2D, m_randomTexture->getHandle());
    gl.glActiveTexture(GL_TEXTURE0);
}

void KelvToolAddNoise::passParamsToShader()
{
    KelvFilterTool::passParamsToShader();
    m_program->setUniformValue("randtable", 2);
    const float divisor = kelvPreviewDivisor(m_applyingEntire, m_document ? m_document->getCanvas() : nullptr);
    m_program->setUniformValue("amount", m_amount / divisor);
    if (KelvPictureHost *host = m_layer ? m_layer->getPictureHost() : nullptr) {
        m_program->setUniformValue("width", int(host->getWidth()));
        m_program->setUniformValue("height", int(host->getHeight()));
    }
}
