/*
 * Sets up a snapshot painting tool with its own hard round tip, painter and option bar. The bar's
 * controls call setCellSize and setRestoreMode, which go straight to the painter, as does the
 * snapshot handed over through setSourcePicture.
 */
#include "KelvToolMosaicBrush.h"

#include "KelvBrush.h"
#include "KelvMosaicPainter.h"
#include "KelvStroke.h"
#include "KelvToolMosaicBrushWidget.h"

namespace {

constexpr int kMosaicTipDiameter = 99;
constexpr int kLargestDiameter = 599;

} // namespace

KelvToolMosaicBrush::KelvToolMosaicBrush(QObject *parent)
    : KelvToolSnapshotPaintBase(parent, false)
{
    setToolInfo();
    m_brush = KelvBrush::createRoundBrush(kMosaicTipDiameter, 1.0f);
    m_bar = new KelvToolMosaicBrushWidget;
    // The bar only stores the pointer, so no control reaches m_ownPainter before it is made below.
    m_bar->bindTool(this);
    m_bar->hide();
    m_ownPainter = std::make_unique<KelvMosaicPainter>();
    m_painter = m_ownPainter.get();
    // m_brush was assigned directly, not through setBrush, so the painter has to be given the tip
    // by hand.
    m_painter->setBrush(m_brush);
    m_painter->setTool(this);
    m_maxDiameter = kLargestDiameter;
}

// The stroke goes before the painter its segment points at.
KelvToolMosaicBrush::~KelvToolMosaicBrush()
{
    m_stroke.reset();
    // The QPointer is null if the bar was already destroyed elsewhere, and the delete then does
    // nothing.
    delete m_bar;
    m_painter = nullptr;
}

void KelvToolMosaicBrush::setToolInfo()
{
    m_name = QStringLiteral("Mosaic Brush Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("D7B7B819-D140-4dc0-A831-AAC4FB75D6AC");
    m_version = QStringLiteral("1.0");
}

void KelvToolMosaicBrush::setCellSize(int size)
{
    m_ownPainter->setCellSize(size);
}

void KelvToolMosaicBrush::setRestoreMode(bool restore)
{
    m_ownPainter->setRestoreMode(restore);
}

void KelvToolMosaicBrush::setSourcePicture(KelvPictureHost *snapshot)
{
    m_ownPainter->setSourcePicture(snapshot);
}

QWidget *KelvToolMosaicBrush::getWidget()
{
    return m_bar;
}

KelvToolMosaicBrushWidget *KelvToolMosaicBrush::getOptionBar() const
{
    return m_bar;
}

void KelvToolMosaicBrush::initParamWidget()
{
    if (m_bar)
        m_bar->hide();
}

void KelvToolMosaicBrush::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolMosaicBrush::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}
