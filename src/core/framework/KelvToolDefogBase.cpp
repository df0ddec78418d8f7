#include "KelvToolDefogBase.h"

#include "GLExtensionFunctions.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"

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
    if (!document || document->getLayerManager()->getLayerCount() == 0)
        return;
    KelvLayerManager *layers = document->getLayerManager();
    if (!layers->getActiveLayer())
        layers->setActiveLayer(0);
    KelvLayerBase *active = layers->getActiveLayer();
    if (active && active->getType() != KelvLayerBase::RasterLayer) {
        KelvMessageSink::information(tr("Error"), tr("This tool doesn't support text layer, please choose an image layer on the layer manager."));
        return;
    }
    auto *layer = qobject_cast<KelvLayer *>(active);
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
