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
    postApply();
}

void KelvToolDefogBase::preApply()
{
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    KelvLayer *layer = filterableLayerOf(document, tr("This tool doesn't support text layer, please choose an image layer on the layer manager."));
    if (!layer || !layer->getEntireTexture())
        return;
    m_layer = layer;
    KelvGLContext::getInstance()->makeCurrent();
    QImage image = layer->getEntireTexture()->toQImage();
    foo(image);
    delete m_processed;
    m_processed = new KelvGLTexture2D(image, GL_RGBA8, true);
}

void KelvToolDefogBase::passTextures()
{
    if (!m_processed)
        return;
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, m_processed->getHandle());
    getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
}

void KelvToolDefogBase::passParamsToShader()
{
    m_program->setUniformValue("newimage", 2);
}

void KelvToolDefogBase::postApply()
{
    delete m_processed;
    m_processed = nullptr;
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
