/*
 * Converts the whole active layer through a shader when the tool starts, then lets strokes bring
 * the original pixels back from a snapshot. active() records the layer for undo, runs the base
 * activation and hands the snapshot to the painter. The memo, the permanent layer index and the
 * two flags kept from then on decide what afterUndo() and disActive() do. If nothing was painted,
 * leaving takes the conversion back through revertConversion(), either as an undo step or by
 * copying the snapshot.
 */
#include "KelvToolBackgroundMonoBrush.h"

#include "KelvBackgroundMonoPainter.h"
#include "KelvBrush.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvHistory.h"
#include "KelvHistoryMemo.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvStroke.h"
#include "KelvToolBackgroundMonoWidget.h"

#include <cstring>

namespace {

constexpr int kBackgroundTipDiameter = 99;
constexpr float kBackgroundTipHardness = 0.5f;
constexpr int kMonoLargestDiameter = 599;

} // namespace

KelvToolBackgroundMonoBrush::KelvToolBackgroundMonoBrush(QObject *parent)
    : KelvToolBackgroundMonoBrush(parent, QStringLiteral(":/Resources/monochrome.glsl_"))
{
    // Virtual calls in a constructor stop at the class being built, so these would always make
    // this class's name and bar. The protected constructor therefore leaves them to its
    // subclasses.
    setToolInfo();
    m_maxDiameter = kMonoLargestDiameter;
    initParamWidget();
}

KelvToolBackgroundMonoBrush::KelvToolBackgroundMonoBrush(QObject *parent, const QString &shaderPath)
    : KelvToolGlslPaintBase(parent)
{
    m_shaderPath = shaderPath;
    m_brush = KelvBrush::createRoundBrush(kBackgroundTipDiameter, kBackgroundTipHardness);
    m_hardness = kBackgroundTipHardness;
    m_monoPainter = std::make_unique<KelvBackgroundMonoPainter>();
    m_painter = m_monoPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setTool(this);
}

// The stroke goes before the painter its segment points at.
KelvToolBackgroundMonoBrush::~KelvToolBackgroundMonoBrush()
{
    m_stroke.reset();
    deleteWidget();
    m_painter = nullptr;
}

void KelvToolBackgroundMonoBrush::setToolInfo()
{
    m_name = QStringLiteral("Background Mono Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("48241BB6-E52B-421a-9487-D15F77A80C8B");
    m_version = QStringLiteral("1.0");
}

void KelvToolBackgroundMonoBrush::passParamsToShader()
{
}

// Panel -------------------------------------------------------------------------------------

void KelvToolBackgroundMonoBrush::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolBackgroundMonoWidget;
        m_bar->bindTool(this);
    }
    m_bar->hide();
    emit brushChanged(m_brush);
}

QWidget *KelvToolBackgroundMonoBrush::getWidget()
{
    return m_bar;
}

void KelvToolBackgroundMonoBrush::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolBackgroundMonoBrush::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}

void KelvToolBackgroundMonoBrush::deleteWidget()
{
    delete m_bar;
}

// Activation --------------------------------------------------------------------------------

void KelvToolBackgroundMonoBrush::active(KelvContext *context)
{
    if (m_active || !context)
        return;
    m_context = context;
    KelvLayer *layer = passableLayer(context, false);
    if (!layer)
        return;
    forgetProgramOfOtherCanvas(context);
    if (!loadShaderProgram())
        return; // reported; layer and history untouched

    KelvHistory *history = context->getHistory();
    history->pushPendingMemo();
    // Read before the conversion is recorded, so that a later revert can put the document's
    // changed mark back to this value.
    m_changedBeforeConversion = context->isSaveAble();
    // At place 1 the newest pixels are in the texture, so they are copied to the host picture
    // first; otherwise the undo record would hold older ones.
    if (layer->getLatestPlace() == 1) {
        layer->fboTextureToHost(true);
        layer->setLatestPlace(2);
    }
    // The whole layer is recorded before the pass: undoing it brings the colours back.
    const KelvPictureHost *host = layer->getPictureHost();
    // Cleared first, so that what is kept below is the memo of this conversion or null, never one
    // left from an earlier step. A null memo counts as undone in conversionUndone().
    m_memo = nullptr;
    saveRectForUndo(layer, QRect(0, 0, host->getWidth(), host->getHeight()));
    m_conversionMemo = m_memo;
    // An index rather than a pointer: the layer is looked up again on restoring, and a failed
    // lookup simply restores nothing.
    m_conversionLayer = layer->getPermanentIndex();

    KelvToolGlslPaintBase::active(context);
    // The base activation can leave the tool inactive; the painter then gets no source and no
    // revert is armed.
    if (!m_active)
        return;
    m_monoPainter->setSourcePicture(getLayerSnapshot());
    m_monoPainter->setPainted(false);
    m_watchUndo = true;
    m_revertOnExit = true;
}

void KelvToolBackgroundMonoBrush::afterUndo()
{
    // Once something is painted the conversion is kept, so undo steps no longer matter here. The
    // watch flag is also off while disActive() runs, so an undo made by the revert itself raises
    // no alert.
    if (!m_active || m_monoPainter->hasPainted() || !m_watchUndo)
        return;
    // Another step undone leaves the conversion applied: nothing to tell.
    if (!conversionUndone())
        return;
    KelvMessageSink::information(tr("Alert"),
                                 tr("You have activated [undo] operation, the layer will be reverted to colourful "
                                    "image again, and this tool will be disactivated."));
    // The user's undo has already taken the conversion back, so leaving must not do it again. This
    // has to be cleared before disActive() reads it.
    m_revertOnExit = false;
    KelvContext *context = m_context;
    disActive();
    // The undone conversion could otherwise be redone with the tool gone.
    if (context)
        context->getHistory()->clearRedoStack();
}

void KelvToolBackgroundMonoBrush::disActive()
{
    if (!m_active)
        return;
    m_watchUndo = false;
    // The revert runs before the base class leaves the tool, because it still needs the context
    // and the layer snapshot. The painter's source is dropped only afterwards.
    const bool revert = !m_monoPainter->hasPainted() && m_revertOnExit;
    m_revertOnExit = false; // taken back once, also if the step re-enters
    if (revert)
        revertConversion();
    KelvToolGlslPaintBase::disActive();
    m_monoPainter->setSourcePicture(nullptr);
    m_watchUndo = true;
}

void KelvToolBackgroundMonoBrush::onLayerListChanged()
{
    if (m_active && m_layer && m_context && m_context->getLayerManager()->getActiveLayer() == m_layer)
        return;
    KelvToolGlslPaintBase::onLayerListChanged();
}

bool KelvToolBackgroundMonoBrush::conversionUndone() const
{
    if (!m_conversionMemo || !m_context)
        return true;
    const KelvHistory *history = m_context->getHistory();
    const int index = history->getMemos().indexOf(m_conversionMemo.data());
    // The current position counts the steps in effect. With memos [A, conversion] and position 2,
    // index 1 is below 2 and the conversion stands; after one undo the position is 1 and it counts
    // as undone. A memo no longer in the list gives -1, also undone.
    return index < 0 || index >= history->getCurrent();
}

// Takes back exactly the conversion: undone while it is the newest step, otherwise the
// snapshot's colours come back as a step of their own.
void KelvToolBackgroundMonoBrush::revertConversion()
{
    if (!m_context)
        return;
    KelvHistory *history = m_context->getHistory();
    const QVector<KelvHistoryMemo *> &memos = history->getMemos();
    // A plain undo is right only if no memo is pending, nothing has been undone and the conversion
    // is the last entry. With [conversion, B] it would take back B instead, so the snapshot is
    // used.
    if (m_conversionMemo && !m_context->getLastMemo() && history->getCurrent() == memos.size() && !memos.isEmpty()
        && memos.last() == m_conversionMemo.data()) {
        history->stepBackward();
        // The document is as it was before the tool came: so is its changed mark.
        m_context->setSaveAble(m_changedBeforeConversion);
        return;
    }
    // A conversion that is already undone needs no restoring; copying the snapshot would only add
    // a needless step.
    if (!conversionUndone())
        restoreSnapshotColours();
}

void KelvToolBackgroundMonoBrush::restoreSnapshotColours()
{
    const KelvPictureHost *snapshot = getLayerSnapshot();
    auto *layer = qobject_cast<KelvLayer *>(m_context->getLayerManager()->getLayerByPermanentIndex(m_conversionLayer));
    KelvPictureHost *host = layer ? layer->getPictureHost() : nullptr;
    // The copy below moves the host's full byte count in one go, so width, height and pixel width
    // must all match the snapshot. A resized or removed layer is left as it is.
    if (!snapshot || !host || host->getWidth() != snapshot->getWidth() || host->getHeight() != snapshot->getHeight()
        || host->getPixelWidth() != snapshot->getPixelWidth())
        return;
    if (layer->getLatestPlace() == 1) {
        layer->fboTextureToHost(true);
        layer->setLatestPlace(2);
    }
    // Recorded before the pixels are overwritten, so that undoing this step returns to the
    // converted picture.
    saveRectForUndo(layer, QRect(0, 0, host->getWidth(), host->getHeight()));
    memcpy(host->getData(), snapshot->getData(), size_t(host->byteSize()));
    layer->setLatestPlace(0);
    layer->refresh();
    layer->setLatestPlace(2);
    layer->updateFullThumb();
    canvas()->Render(m_context);
    canvas()->update();
}
