/*
 * Sets up the painting base for erasing: it supplies the eraser painter, the starting mode and the
 * option bar, while the stroke handling is inherited. The tool owns the painter and lends the base
 * a plain pointer to it.
 */
#include "KelvToolEraser.h"

#include "KelvEraserPainter.h"
#include "KelvStroke.h"
#include "KelvToolEraserWidget.h"

KelvToolEraser::KelvToolEraser(QObject *parent)
    : KelvToolPaintBase(parent)
{
    setToolInfo();
    m_brush = getBrushList().first();
    // Set before the painter is configured, since the same value is passed to it below.
    m_blendMode = KelvEraserPainter::BrushMode;

    m_ownPainter = std::make_unique<KelvEraserPainter>();
    m_painter = m_ownPainter.get();
    m_painter->setBrush(m_brush);
    m_painter->setOpacity(m_opacity);
    m_painter->setBlendMode(m_blendMode);
    m_painter->setTool(this);

    m_maskAndSelection = true;
    initParamWidget();
}

// The stroke goes before the painter its segment points at.
KelvToolEraser::~KelvToolEraser()
{
    m_stroke.reset();
    delete m_bar;
    // m_ownPainter dies before the base class does, so the base's pointer is cleared first.
    m_painter = nullptr;
}

void KelvToolEraser::setToolInfo()
{
    m_name = QStringLiteral("Eraser Tool");
    m_toolType = QStringLiteral("Tools");
    m_GUID = QStringLiteral("78FA90D6-64AA-4FDD-8840-D5C8B4630102");
    m_version = QStringLiteral("1.0");
}

QWidget *KelvToolEraser::getWidget()
{
    return m_bar;
}

KelvToolEraserWidget *KelvToolEraser::getOptionBar() const
{
    return m_bar;
}

void KelvToolEraser::initParamWidget()
{
    if (!m_bar) {
        m_bar = new KelvToolEraserWidget;
        m_bar->bindTool(this);
        emit brushChanged(m_brush);
    }
    m_bar->hide();
}

void KelvToolEraser::showWidget()
{
    if (m_bar)
        m_bar->show();
}

void KelvToolEraser::hideWidget()
{
    if (m_bar)
        m_bar->hide();
}
