/*
 * Keeps the painter of the blur and sharpen brushes supplied with a copy of what a stroke paints
 * on. active() arms the tool: arm() copies the layer or the edited channel, hands the copy to the
 * painter and records the target. start() brings the copy up to date before the base class begins
 * the stroke, and end() and afterUndo() mark it stale and refresh it. syncSourcePicture() is their
 * shared step and decides between keeping, refreshing and retaking the copy. The painter has to
 * let go of a copy before it is freed, which is the order dropSnapshots() keeps.
 */
#include "KelvToolBlurBrush.h"

#include "KelvBlurSharpenPainter.h"
#include "KelvCanvas.h"
#include "KelvChannel.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayer.h"
#include "KelvLayerMask.h"
#include "KelvStroke.h"
#include "KelvToolBlurSharpenWidget.h"

#include <cstring>

KelvToolBlurBrush::KelvToolBlurBrush(QObject *parent, bool blurMode)
    : KelvToolPaintBase(parent)
    , m_blurMode(blurMode)
{
    setToolInfo();
    m_brush = getBrushList().first();
    m_ownPainter = std::make_unique<KelvBlurSharpenPainter>(blurMode);
    m_painter = m_ownPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setOpacity(m_opacity);
    m_painter->setBlendMode(0);
    m_painter->setTool(this);
    m_maskAndSelection = true;
    // Last, because the bar binds to this tool and shows m_brush, and its strength goes to
    // m_ownPainter: both have to exist by now.
    initParamWidget();
}

// The stroke goes before the painter its segment points at.
KelvToolBlurBrush::~KelvToolBlurBrush()
{
    if (m_connectedContext)
        disconnect(m_connectedContext, nullptr, this, nullptr);
    m_stroke.reset();
    delete m_bar;
    m_painter = nullptr;
}

void KelvToolBlurBrush::setToolInfo()
{
    m_name = m_blurMode ? QStringLiteral("Blur Brush Tool") : QStringLiteral("Sharpen Brush Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = m_blurMode ? QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630111")
                        : QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630112");
    m_version = QStringLiteral("1.0");
}

void KelvToolBlurBrush::setPaintStrength(float strength)
{
    m_ownPainter->setPaintStrength(strength);
}

QWidget *KelvToolBlurBrush::getWidget()
{
    return m_bar;
}

KelvToolBlurSharpenWidget *KelvToolBlurBrush::getOptionBar() const
{
    return m_bar;
}

void KelvToolBlurBrush::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolBlurSharpenWidget(0);
        m_bar->bindTool(this);
        emit brushChanged(m_brush);
    }
    m_bar->hide();
}

void KelvToolBlurBrush::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolBlurBrush::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}

// Activation --------------------------------------------------------------------------------

void KelvToolBlurBrush::active(KelvContext *context)
{
    if (m_active)
        return;
    KelvToolPaintBase::active(context);
    if (!m_active || !m_layer || !m_context)
        return;
    // Kept apart from m_context, so that disActive() disconnects from the context that was really
    // connected, whatever m_context holds by then.
    m_connectedContext = m_context;
    connect(m_context, &KelvContext::selectionEditModeChanged, this, &KelvToolBlurBrush::onSelectionEditModeChanged,
            Qt::UniqueConnection);
    arm();
}

void KelvToolBlurBrush::disActive()
{
    KelvToolPaintBase::disActive();
    dropSnapshots();
    if (m_connectedContext)
        disconnect(m_connectedContext, &KelvContext::selectionEditModeChanged, this,
                   &KelvToolBlurBrush::onSelectionEditModeChanged);
    m_connectedContext = nullptr;
}

void KelvToolBlurBrush::onSelectionEditModeChanged(bool)
{
    // active() returns at once while the tool is active, so the tool has to be stopped before it
    // can arm for the new target.
    disActive();
    if (KelvContext *current = KelvContextManager::getInstance()->getCurrentContext())
        active(current);
}

// Snapshot ----------------------------------------------------------------------------------

KelvChannel *KelvToolBlurBrush::targetChannel()
{
    switch (painttingTarget()) {
    case SelectionChannel:
        return m_context ? m_context->getChannelSelectionForEditing() : nullptr;
    case LayerMask:
        return m_layer ? m_layer->getLayerMask() : nullptr;
    default:
        return nullptr;
    }
}

void KelvToolBlurBrush::dropSnapshots()
{
    m_ownPainter->setSourcePicture(nullptr);
    m_ownPainter->setSourceChannel(nullptr);
    m_layerSnapshot.drop();
    m_channelSnapshot.reset();
    m_snapshotChannel = nullptr;
    m_channelValid = false;
    m_armedTarget = -1;
}

void KelvToolBlurBrush::arm()
{
    dropSnapshots();
    if (!m_layer)
        return;
    const int target = painttingTarget();
    if (target == LayerPixels) {
        // On failure m_armedTarget stays -1, so the next syncSourcePicture() tries again.
        if (!m_layerSnapshot.take(m_layer))
            return;
        m_ownPainter->setSourcePicture(m_layerSnapshot.getPicture());
    } else {
        KelvChannel *channel = targetChannel();
        if (!channel || !channel->getData())
            return;
        m_channelSnapshot = std::make_unique<KelvChannel>(channel);
        m_snapshotChannel = channel;
        m_channelValid = true;
        m_ownPainter->setSourceChannel(m_channelSnapshot.get());
    }
    // Recorded before the sync, which would otherwise find the tool unarmed and call arm() again
    // without end.
    m_armedTarget = target;
    syncSourcePicture();
}

bool KelvToolBlurBrush::armedForCurrentTarget()
{
    const int target = painttingTarget();
    if (target != m_armedTarget)
        return false;
    // The same kind of target can still be another channel, such as the mask of another layer, so
    // the channels are compared too. A deleted channel leaves the QPointer null and counts as not
    // armed.
    return target == LayerPixels || (m_snapshotChannel && m_snapshotChannel == targetChannel());
}

bool KelvToolBlurBrush::isSnapshotValid() const
{
    // With nothing armed this reads m_channelValid, which dropSnapshots() has set to false.
    return m_armedTarget == LayerPixels ? m_layerSnapshot.isValid() : m_channelValid;
}

void KelvToolBlurBrush::syncSourcePicture()
{
    if (!m_active || !m_layer)
        return;
    if (!armedForCurrentTarget()) {
        arm();
        return;
    }
    if (m_armedTarget == LayerPixels) {
        if (!m_layerSnapshot.sync(m_layer))
            disActive();
        return;
    }
    if (m_channelValid)
        return;
    KelvChannel *channel = m_snapshotChannel;
    // The memcpy below moves channel->byteSize() bytes and needs a snapshot of the same size, so a
    // resized channel gets a new snapshot instead.
    if (channel->getWidth() != m_channelSnapshot->getWidth() || channel->getHeight() != m_channelSnapshot->getHeight()) {
        arm();
        return;
    }
    std::memcpy(m_channelSnapshot->getData(), channel->getData(), size_t(channel->byteSize()));
    m_channelValid = true;
}

// A stroke starts on a snapshot of the target it paints.
void KelvToolBlurBrush::start(QPointF point)
{
    syncSourcePicture();
    KelvToolPaintBase::start(point);
}

void KelvToolBlurBrush::end()
{
    KelvToolPaintBase::end();
    // Comes after the base class has finished the stroke, so that the refreshed copy holds its
    // result.
    m_layerSnapshot.markStale();
    m_channelValid = false;
    syncSourcePicture();
}

void KelvToolBlurBrush::afterUndo()
{
    m_layerSnapshot.markStale();
    m_channelValid = false;
    syncSourcePicture();
}
