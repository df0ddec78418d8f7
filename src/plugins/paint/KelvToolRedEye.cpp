#include "KelvToolRedEye.h"

#include "KelvBrush.h"
#include "KelvRedEyePainter.h"
#include "KelvStroke.h"
#include "KelvToolRedEyeWidget.h"

namespace {

constexpr int kTipDiameter = 30;

} // namespace

// The bar is told the tool's tip right away, so it shows the diameter the tool paints
// with rather than its form's.
KelvToolRedEye::KelvToolRedEye(QObject *parent)
    : KelvToolPaintBase(parent)
{
    setToolInfo();
    m_brush = KelvBrush::createRoundBrush(kTipDiameter, 1.0f);
    m_bar = new KelvToolRedEyeWidget;
    m_bar->bindTool(this);
    emit brushChanged(m_brush);
    m_bar->hide();
    m_ownPainter = std::make_unique<KelvRedEyePainter>();
    m_painter = m_ownPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setOpacity(m_opacity);
    m_painter->setTool(this);
}

// The stroke goes before the painter its segment points at; a bar nobody deleted goes
// with the tool.
KelvToolRedEye::~KelvToolRedEye()
{
    m_stroke.reset();
    delete m_bar;
    m_painter = nullptr;
}

void KelvToolRedEye::setToolInfo()
{
    m_name = QStringLiteral("Red Eye Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630106");
    m_version = QStringLiteral("1.0");
}

QWidget *KelvToolRedEye::getWidget()
{
    return m_bar;
}

KelvToolRedEyeWidget *KelvToolRedEye::getOptionBar() const
{
    return m_bar;
}

void KelvToolRedEye::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolRedEye::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}

void KelvToolRedEye::deleteWidget()
{
    delete m_bar;
}
