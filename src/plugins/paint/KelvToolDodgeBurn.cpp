/*
 * Joins a dodge and burn painter to the snapshot painting base, from which the stroke handling is
 * inherited. The flag given at construction decides the name, the identifier and the painter's
 * mode. Exposure and tone range are held both here, for the getters, and in the painter, for the
 * strokes, so each setter has to write both.
 */
#include "KelvToolDodgeBurn.h"

#include "KelvDodgeBurnPainter.h"
#include "KelvStroke.h"
#include "KelvToolDodgeBurnWidget.h"

namespace {

// Dense dabs: the snapshot keeps them from adding up.
constexpr float kSpacing = 0.1f;

} // namespace

KelvToolDodgeBurn::KelvToolDodgeBurn(QObject *parent, bool dodge)
    : KelvToolSnapshotPaintBase(parent, true)
    , m_dodge(dodge)
{
    m_spacing = kSpacing;
    // Reads m_dodge, which the initialiser list has already set.
    setToolInfo();
    m_brush = getBrushList().first();
    m_ownPainter = std::make_unique<KelvDodgeBurnPainter>();
    m_painter = m_ownPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setTool(this);
    m_ownPainter->setExposure(m_exposure);
    m_ownPainter->setToneRange(m_toneRange);
    m_ownPainter->setDodgeMode(m_dodge);
    initParamWidget();
}

// The stroke goes before the painter its segment points at.
KelvToolDodgeBurn::~KelvToolDodgeBurn()
{
    m_stroke.reset();
    delete m_bar;
    // The base class outlives m_ownPainter and must not keep a pointer to it.
    m_painter = nullptr;
}

void KelvToolDodgeBurn::setToolInfo()
{
    m_name = m_dodge ? QStringLiteral("Dodge Tool") : QStringLiteral("Burn Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = m_dodge ? QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630107")
                     : QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630108");
    m_version = QStringLiteral("1.0");
}

void KelvToolDodgeBurn::setExposure(float exposure)
{
    // Nothing is clamped here: the caller keeps the value within 0 to 1.
    m_exposure = exposure;
    m_ownPainter->setExposure(exposure);
}

void KelvToolDodgeBurn::setToneRange(int range)
{
    m_toneRange = range;
    m_ownPainter->setToneRange(range);
}

void KelvToolDodgeBurn::setSourcePicture(KelvPictureHost *snapshot)
{
    m_ownPainter->setSourcePicture(snapshot);
}

QWidget *KelvToolDodgeBurn::getWidget()
{
    return m_bar;
}

KelvToolDodgeBurnWidget *KelvToolDodgeBurn::getOptionBar() const
{
    return m_bar;
}

void KelvToolDodgeBurn::initParamWidget()
{
    // The bar is built and bound once; later calls only hide it.
    if (!m_bar) {
        m_bar = new KelvToolDodgeBurnWidget;
        m_bar->bindTool(this);
        emit brushChanged(m_brush);
    }
    m_bar->hide();
}

void KelvToolDodgeBurn::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolDodgeBurn::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}
