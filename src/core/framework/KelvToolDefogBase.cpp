/*
 * Gives the tool's shader a second picture, made on the CPU from the whole layer. preApply reads
 * the layer's texture back as an image, passes it through foo and uploads the result. passTextures
 * and passParamsToShader then hand that texture to the shader, and postApply frees it. The
 * full-size run takes the same route through preApplyEntire and postApplyEntire.
 */
#include "KelvToolDefogBase.h"

#include "GLExtensionFunctions.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"

#include <QImage>
#include <QOpenGLShaderProgram>

KelvToolDefogBase::KelvToolDefogBase(QObject *parent)
    : KelvToolBase(parent)
{
}

KelvToolDefogBase::~KelvToolDefogBase()
{
    KelvGLContext::getInstance()->makeCurrent(); // the processed copy goes in its context
}

void KelvToolDefogBase::preApply()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    KelvLayer *layer = filterableLayerOf(document, tr("This tool doesn't support text layer, please choose an image layer on the layer manager."));
    if (!layer || !layer->getEntireTexture())
        return;
    m_layer = layer;
    KelvGLContext::getInstance()->makeCurrent();
    KelvGLTexture2D *entire = layer->getEntireTexture();
    QImage image = entire->toFullDepthImage();
    foo(image);
    // A GL_RGBA16 layer keeps its 16 bits here; other formats get an 8-bit copy.
    m_processed = std::make_unique<KelvGLTexture2D>(image, entire->getFormat() == GL_RGBA16 ? GL_RGBA16 : GL_RGBA8,
                                                    true);
}

void KelvToolDefogBase::passTextures()
{
    if (!m_processed)
        return;
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, m_processed->getHandle());
    // Makes unit 0 active again, so that later binds don't replace the processed copy on unit 2.
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
}

void KelvToolDefogBase::passParamsToShader()
{
    // Must match the unit used in passTextures.
    m_program->setUniformValue("newimage", 2);
}

void KelvToolDefogBase::postApply()
{
    m_processed.reset();
}

void KelvToolDefogBase::preApplyEntire()
{
    preApply();
}

void KelvToolDefogBase::postApplyEntire()
{
    postApply();
}

void KelvToolDefogBase::foo(QImage &)
{
}
