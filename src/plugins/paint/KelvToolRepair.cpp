/*
 * Ties the repair painter, the option bar and the snapshot base together. The strength is kept in
 * the tool and passed on to the painter, while the base supplies the pixels to read through
 * setSourcePicture().
 */
#include "KelvToolRepair.h"

#include "KelvRepairPainter.h"
#include "KelvStroke.h"
#include "KelvToolRepairWidget.h"

namespace {

constexpr float kRepairSpacing = 0.1f;

} // namespace

KelvToolRepair::KelvToolRepair(QObject *parent)
    : KelvToolSnapshotPaintBase(parent, false)
{
    m_spacing = kRepairSpacing;
    setToolInfo();
    // This tip belongs to the shared list, which must already be filled: first() requires a
    // non-empty list.
    m_brush = getBrushList().first();
    m_ownPainter = std::make_unique<KelvRepairPainter>();
    m_painter = m_ownPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setTool(this);
    m_ownPainter->setRepairStrength(m_strength);
    // The bar comes last because setRepairStrength() dereferences the painter, which must exist
    // before a bar is bound.
    initParamWidget();
}

// The stroke goes before the painter its segment points at.
KelvToolRepair::~KelvToolRepair()
{
    m_stroke.reset();
    delete m_bar;
    m_painter = nullptr;
}

void KelvToolRepair::setToolInfo()
{
    m_name = QStringLiteral("Repair Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630132");
    m_version = QStringLiteral("1.0");
}

void KelvToolRepair::setRepairStrength(float strength)
{
    m_strength = strength;
    m_ownPainter->setRepairStrength(strength);
}

void KelvToolRepair::setSourcePicture(KelvPictureHost *snapshot)
{
    // Null arrives on deactivation, after the base has ended any open stroke.
    m_ownPainter->setSourcePicture(snapshot);
}

QWidget *KelvToolRepair::getWidget()
{
    return m_bar;
}

KelvToolRepairWidget *KelvToolRepair::getOptionBar() const
{
    return m_bar;
}

void KelvToolRepair::initParamWidget()
{
    // A repeated call keeps the living bar and only hides it.
    if (!m_bar) {
        m_bar = new KelvToolRepairWidget;
        m_bar->bindTool(this);
        emit brushChanged(m_brush);
    }
    m_bar->hide();
}

void KelvToolRepair::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolRepair::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}
