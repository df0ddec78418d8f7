/*
 * Connects the stained glass panel to its tool. The numeric controls get their ranges here and are
 * otherwise left to the base panel, while the border colour passes through two callbacks, one
 * reading it from the tool and one writing it back.
 */
#include "KelvToolStainedGlassWidget.h"

#include "KelvColorButtonDialog.h"
#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvToolStainedGlass.h"
#include "ui_KelvToolStainedGlassWidget.h"

KelvToolStainedGlassWidget::KelvToolStainedGlassWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolStainedGlassWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{1, 100, 1, 1}.applyTo(m_ui->radius);
    KelvControlRange{0, 100, 1, 0.1, "%"}.applyTo(m_ui->alpha);
    KelvControlRange{5, 30, 1, 0.1, "%"}.applyTo(m_ui->borderThickness);
    KelvControlRange::alignSpinBoxes({m_ui->alpha, m_ui->borderThickness},
                                     {m_ui->radius, m_ui->alpha, m_ui->borderThickness}, 6);
    m_borderColor = new KelvColorButtonDialog(
        m_ui->borderColorBtn, Qt::white,
        [this] {
            // Without a tool the button's own colour stands in.
            KelvToolStainedGlass *glass = tool();
            return glass ? glass->borderColor() : m_borderColor->color();
        },
        [this](const QColor &color) {
            if (KelvToolStainedGlass *glass = tool()) {
                // Stored even while the panel is not updating, so a later render uses it.
                glass->setBorderColor(color);
                if (isUpdating())
                    glass->apply();
            }
        },
        this);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
KelvToolStainedGlassWidget::~KelvToolStainedGlassWidget() = default;

KelvToolStainedGlass *KelvToolStainedGlassWidget::tool() const
{
    // The cast is unchecked: this panel must be attached to a stained glass tool.
    return params() ? static_cast<KelvToolStainedGlass *>(params()->tool()) : nullptr;
}

void KelvToolStainedGlassWidget::updateWidget()
{
    KelvToolStainedGlass *glass = tool();
    if (!glass)
        return;
    m_borderColor->showColor(glass->borderColor());
    KelvFilterParamsWidget::updateWidget();
}
