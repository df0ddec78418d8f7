/*
 * Runs a brush whose painter works from a snapshot of the layer. Activation takes the snapshot,
 * gives it to the painter and builds the painter's grid, in that order. The end of a stroke and an
 * undo mark the snapshot stale and refresh it at once, without rebuilding the grid. If the refresh
 * fails, the tool leaves itself.
 */
#include "KelvToolBeautyBrush.h"

#include "KelvBeautyPainter.h"
#include "KelvLayer.h"
#include "KelvStroke.h"
#include "KelvToolBeautyBrushWidget.h"

KelvToolBeautyBrush::KelvToolBeautyBrush(QObject *parent)
    : KelvToolPaintBase(parent)
{
    setToolInfo();
    // The shared tip list must not be empty here, as first() requires an element.
    m_brush = getBrushList().first();
    m_ownPainter = std::make_unique<KelvBeautyPainter>();
    m_painter = m_ownPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setOpacity(m_opacity);
    m_painter->setBlendMode(0);
    m_painter->setTool(this);
    initParamWidget();
}

// The stroke goes before the painter its segment points at.
KelvToolBeautyBrush::~KelvToolBeautyBrush()
{
    m_stroke.reset();
    delete m_bar;
    m_painter = nullptr;
}

void KelvToolBeautyBrush::setToolInfo()
{
    m_name = QStringLiteral("Beauty Brush Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("F3E8A5E7-3784-4113-94BF-802601078BA9");
    m_version = QStringLiteral("1.0");
}

void KelvToolBeautyBrush::setPaintStrength(float strength)
{
    m_ownPainter->setPaintStrength(strength);
}

void KelvToolBeautyBrush::setBlurRadius(int radius)
{
    m_ownPainter->setBlurRadius(radius);
}

QWidget *KelvToolBeautyBrush::getWidget()
{
    return m_bar;
}

KelvToolBeautyBrushWidget *KelvToolBeautyBrush::getOptionBar() const
{
    return m_bar;
}

void KelvToolBeautyBrush::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolBeautyBrushWidget;
        m_bar->bindTool(this);
        emit brushChanged(m_brush);
    }
    m_bar->hide();
}

void KelvToolBeautyBrush::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolBeautyBrush::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}

// Snapshot and grid -------------------------------------------------------------------------

void KelvToolBeautyBrush::active(KelvContext *context)
{
    if (m_active)
        return;
    KelvToolPaintBase::active(context);
    // If the base class refuses or no snapshot can be taken, the painter is left without a source
    // and no grid is built.
    if (!m_active || !m_layer || !m_snapshot.take(m_layer))
        return;
    m_ownPainter->setSourcePicture(m_snapshot.getPicture());
    syncSourcePicture();
    // The sync may just have stopped the tool and cleared the painter's source, so the state is
    // checked again before the grid is built.
    if (m_active)
        m_ownPainter->buildGrid();
}

void KelvToolBeautyBrush::syncSourcePicture()
{
    // Does nothing without a snapshot or with a fresh one, so it can be called at any time.
    if (!m_snapshot.getPicture() || m_snapshot.isValid())
        return;
    if (!m_snapshot.sync(m_layer))
        disActive();
}

void KelvToolBeautyBrush::disActive()
{
    KelvToolPaintBase::disActive();
    // The painter lets go of the picture before the snapshot drops it, so it never points at a
    // picture that is gone.
    m_ownPainter->setSourcePicture(nullptr);
    m_snapshot.drop();
}

void KelvToolBeautyBrush::end()
{
    KelvToolPaintBase::end();
    // The finished stroke has changed the layer's pixels; without the mark, the sync below would
    // take the old snapshot for current.
    m_snapshot.markStale();
    syncSourcePicture();
}

void KelvToolBeautyBrush::afterUndo()
{
    m_snapshot.markStale();
    syncSourcePicture();
}
