/*
 * Filters a layer's mask with a shader, reading from a backup and drawing into the mask's own
 * texture, so repeated previews never build on each other. active() picks the mask, copies it and
 * prepares the program and the panel. actuallyApply() may then run many times, restoreData() puts
 * the backup's bytes back, and disActive() drops the backup and lets go of the document. GL work
 * in these steps is preceded by making the shared context current.
 */
#include "KelvToolSingleChannelFilter.h"

#include "GLExtensionFunctions.h"
#include "KelvCanvas.h"
#include "KelvChannel.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGLFramebufferObject.h"
#include "KelvGLTextureLuminance.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMask.h"
#include "KelvMessageSink.h"

#include <QApplication>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QWidget>

#include <cstring>

KelvToolSingleChannelFilter::KelvToolSingleChannelFilter(QObject *parent)
    : KelvToolBase(parent)
{
}

KelvToolSingleChannelFilter::~KelvToolSingleChannelFilter()
{
    KelvGLContext::getInstance()->makeCurrent(); // the backup's texture goes in its context
}

void KelvToolSingleChannelFilter::active(KelvContext *context)
{
    // An activation that is already running is left alone; going on would replace the backup with
    // a mask that may already be filtered.
    if (!context || m_active || context->getLayerManager()->getLayerCount() == 0)
        return;
    KelvLayerBase *activeLayer = context->getLayerManager()->getActiveLayer();
    if (!activeLayer)
        return;
    if (refuseTextLayer(activeLayer)) {
        disActive();
        return;
    }
    auto *layer = qobject_cast<KelvLayer *>(activeLayer);
    if (!layer || !layer->getPictureHost())
        return;
    m_layer = layer;
    if (!layer->hasLayerMask()) {
        KelvMessageSink::information(tr("Error"), tr("Current layer doesn't have a mask!"));
        disActive();
        return;
    }
    initBusyTimer();
    KelvGLContext::getInstance()->makeCurrent();
    m_mask = layer->getLayerMask();
    // Taken before the first pass, because it is the source of every later one.
    m_maskBackup = std::make_unique<KelvChannel>(m_mask.data());
    // A program built for another canvas view's context is rebuilt in this one; a
    // closed document's view is not asked.
    if (!m_document || m_document->getCanvas() != context->getCanvas()) {
        delete m_program;
        delete m_shader;
        m_program = nullptr;
        m_shader = nullptr;
    }
    // Still set after disActive(), so the next activation can tell whether the program belongs to
    // the same canvas.
    m_document = context;
    initShader();
    initParamWidget();
    m_paramWidgetBuilt = true;
    m_active = true;
    m_context = context;
    context->setCurrentTool(this);
    // The document, mask, backup and active flag are in place by now, so an actuallyApply() set
    // off by the initial values gets past its first check.
    initParams();
    if (KelvCanvas *canvas = context->getCanvas())
        connect(canvas, &KelvCanvas::timeOut, this, &KelvToolBase::onTimeout, Qt::UniqueConnection);
    showWidget();
    if (QWidget *panel = getWidget())
        QApplication::setActiveWindow(panel->window());
}

void KelvToolSingleChannelFilter::disActive()
{
    if (!m_active)
        return;
    // Cleared before the calls below, so that a nested disActive() returns at once.
    m_active = false;
    if (m_document) {
        m_document->setCurrentTool(nullptr);
        m_document->setToolTimeInfo(QString());
        if (KelvCanvas *canvas = m_document->getCanvas())
            disconnect(canvas, &KelvCanvas::timeOut, this, &KelvToolBase::onTimeout);
    }
    hideWidget();
    KelvGLContext::getInstance()->makeCurrent();
    // Needs the context made current above, since the backup's texture is released with it.
    m_maskBackup.reset();
    if (m_busyTimer)
        m_busyTimer->stop();
    m_busy = false;
}

void KelvToolSingleChannelFilter::actuallyApply()
{
    if (!m_active || !m_document || !m_maskBackup || !m_program)
        return;
    // The user may have changed layer or stopped editing the mask since activation. The backup
    // fits only the mask it was copied from, so a different one is left untouched.
    KelvLayer *layer = filterableLayerOf(m_document, QString());
    if (!layer || !layer->getPictureHost() || !layer->isEdittingMask() || layer->getLayerMask() != m_mask)
        return;
    KelvGLTextureLuminance *target = m_mask->getEntireTexture();
    KelvGLTextureLuminance *source = m_maskBackup->getEntireTexture();
    if (!target || !source)
        return;
    KelvGLContext::getInstance()->makeCurrent();
    preApply();
    const int w = m_mask->getWidth(), h = m_mask->getHeight();
    {
        KelvGLFramebufferObject fbo(w, h);
        beginPass(fbo, target->getHandle(), false);
        getGLExtensionFunctions().glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source->getHandle());
        passTextures();
        m_program->bind();
        // Sampler 0 matches texture unit 0, where the backup was bound above.
        m_program->setUniformValue("image", 0);
        passParamsToShader();
        // One quad covers the whole mask, with texture coordinates running from 0 to 1.
        drawQuad(QRectF(0, 0, w, h), QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1));
        endPass(fbo);
    }
    postApply();
    renderView();
}

void KelvToolSingleChannelFilter::applyEntire()
{
    actuallyApply();
    if (m_mask && m_mask->getEntireTexture()) {
        KelvGLContext::getInstance()->makeCurrent();
        m_mask->getEntireTexture()->write(m_mask->getData());
    }
}

void KelvToolSingleChannelFilter::restoreData()
{
    // The copy below takes its length from the mask, so a backup of another size would be read
    // past its end or leave a part unrestored.
    if (!m_mask || !m_maskBackup || m_mask->byteSize() != m_maskBackup->byteSize())
        return;
    std::memcpy(m_mask->getData(), m_maskBackup->getData(), size_t(m_mask->byteSize()));
    KelvGLContext::getInstance()->makeCurrent();
    m_mask->update();
}

void KelvToolSingleChannelFilter::ok()
{
    hideWidget();
    // Has to come before disActive(), which clears the active flag and the backup that the pass
    // depends on.
    applyEntire();
    disActive();
}
