#include "KelvToolBlockDivided.h"

#include "KelvContext.h"
#include "KelvGLContext.h"
#include "KelvGLTexture2D.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvSelection.h"

#include <QProgressBar>

#include <memory>

KelvToolBlockDivided::KelvToolBlockDivided(QObject *parent)
    : KelvToolBase(parent)
{
    Q_UNUSED(m_reserved);
}

KelvToolBlockDivided::~KelvToolBlockDivided() = default;

void KelvToolBlockDivided::actuallyApply()
{
    if (!m_active)
        return;
    KelvLayer *layer = filterableLayer(tr("This tool does not support text layer!"));
    if (!layer || !m_program || !layer->getEntireTexture() || !layer->getThumbTexture())
        return;
    m_layer = layer;
    KelvGLContext::getInstance()->makeCurrent();
    KelvGLTexture2D *thumb = layer->getThumbTexture();
    m_previewWidth = float(thumb->getActualWidth());
    m_previewHeight = float(thumb->getActualHeight());
    m_thumbRegion = layer->getThumbRegion();
    KelvSelection *selection = m_document->getSelection();
    m_selectionCoord = selection ? selection->getTexCoord(m_thumbRegion.translated(layer->getPosition())) : QRectF();
    m_layerCoord = layer->getThumbTexCoord();
    preApply();
    // No histogram thumbnail: the program is too slow to run twice per preview.
    renderPass(thumb, QSize(thumb->getWidth(), thumb->getHeight()), QSizeF(m_previewWidth, m_previewHeight),
               m_layerCoord, m_selectionCoord);
    postApply();
    renderView();
}

void KelvToolBlockDivided::blockDrawn()
{
    ++m_blockCount;
    if (!m_progress)
        return;
    const int percent = m_blockCount * 100 / m_blockTotal;
    if (percent % 10 == 0 && percent < 100) {
        m_progress->setValue(percent);
        m_progress->repaint();
        m_progressShown << percent;
    }
}

void KelvToolBlockDivided::applyEntire(bool replay)
{
    KelvLayer *layer = filterableLayer(tr("This tool does not support text layer!"));
    KelvContext *document = m_document;
    if (!layer || !document)
        return;
    m_progressShown.clear();
    std::unique_ptr<QProgressBar> bar;
    if (!replay && !document->isBatching()) {
        bar = std::make_unique<QProgressBar>();
        bar->setValue(0);
        bar->setTextVisible(false);
        bar->setWindowTitle(tr("Applying:") + getName());
        bar->show();
        bar->repaint();
    }
    m_progress = bar.get();
    m_blockCount = 0;
    m_blockTotal = std::max(1, (layer->getHeight() / m_blockHeight + 2) * (layer->getWidth() / m_blockWidth + 2));
    m_blockSize = QSize(m_blockWidth, m_blockHeight);
    m_blockDrawn = [this] { blockDrawn(); };
    KelvToolBase::applyEntire(replay);
    m_blockSize = QSize();
    m_blockDrawn = nullptr;
    // The count stops short of the total: the end is shown as 100.
    if (m_progress) {
        m_progress->setValue(100);
        m_progress->repaint();
        m_progressShown << 100;
    }
    m_progress = nullptr;
}
