/*
 * Sets up the brush and the pencil as two variants of one painting tool, which differ in name,
 * GUID and the painter's hard edge, and manages their option bar; the strokes themselves are left
 * to the base class.
 */
#include "KelvToolBrush.h"

#include "KelvBrush.h"
#include "KelvBrushPainter.h"
#include "KelvStroke.h"
#include "KelvToolBrushWidget.h"

KelvToolBrush::KelvToolBrush(QObject *parent, bool pencil)
    : KelvToolPaintBase(parent)
    , m_pencil(pencil)
    , m_ownPainter(std::make_unique<KelvBrushPainter>())
{
    setToolInfo();
    m_brush = getBrushList().first();
    m_blendMode = KelvBrushPainter::Normal;

    m_painter = m_ownPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setOpacity(m_opacity);
    m_painter->setBlendMode(m_blendMode);
    m_painter->setHardEdge(pencil);
    m_painter->setTool(this);

    m_maskAndSelection = true;
    // Last, since the bar binds to this tool and the signal sent there carries m_brush.
    initParamWidget();
}

// The stroke goes before the painter its segment points at.
KelvToolBrush::~KelvToolBrush()
{
    m_stroke.reset();
    delete m_bar;
    m_painter = nullptr;
}

void KelvToolBrush::setToolInfo()
{
    if (m_pencil) {
        m_name = QStringLiteral("Pencil Tool");
        m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630103");
    } else {
        m_name = QStringLiteral("Brush Tool");
        m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630101");
    }
    m_toolType = QStringLiteral("Tools");
    m_version = QStringLiteral("1.0");
}

QWidget *KelvToolBrush::getWidget()
{
    return m_bar;
}

KelvToolBrushWidget *KelvToolBrush::getOptionBar() const
{
    return m_bar;
}

void KelvToolBrush::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolBrushWidget;
        m_bar->bindTool(this);
        // Sent after bindTool has connected the bar, so that it shows the starting tip's diameter.
        // Later calls find the bar and just hide it.
        emit brushChanged(m_brush);
    }
    m_bar->hide();
}

void KelvToolBrush::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolBrush::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}
