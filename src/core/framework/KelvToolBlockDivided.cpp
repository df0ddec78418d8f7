/*
 * Runs a tool over a layer in blocks and reports how far the full-size run has come. applyEntire
 * sets the block size and the per-block callback just before the base class run and clears both
 * after it, so they hold for that run alone. blockDrawn turns the running count into a percentage
 * for the bar.
 */
#include "KelvToolBlockDivided.h"

#include "KelvContext.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"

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
    // No histogram thumbnail: the program is too slow to run twice per preview.
    renderPreview(filterableLayer(tr("This tool does not support text layer!")), false);
}

void KelvToolBlockDivided::blockDrawn()
{
    ++m_blockCount;
    if (!m_progress)
        return;
    // Integer percent, shown at multiples of ten: with 20 blocks the second gives 10 and repaints,
    // the third gives 15 and does not.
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
    // Borrowed from bar, so it must be cleared before bar goes. On replay or in a batch it is null
    // and blockDrawn just counts.
    m_progress = bar.get();
    m_blockCount = 0;
    // A 1000 by 600 layer in blocks of 256 gives (2 + 2) * (3 + 2) = 20.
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
