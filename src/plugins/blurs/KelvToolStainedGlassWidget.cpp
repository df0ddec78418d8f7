#include "KelvToolStainedGlassWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvMessageSink.h"
#include "KelvToolStainedGlass.h"
#include "ui_KelvToolStainedGlassWidget.h"

#include <QSignalBlocker>

KelvToolStainedGlassWidget::KelvToolStainedGlassWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolStainedGlassWidgetClass>())
    , m_colorDialog(std::make_unique<QColorDialog>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    KelvControlRange{1, 100, 1, 1}.applyTo(m_ui->radius);
    KelvControlRange{0, 100, 1, 0.1, "%"}.applyTo(m_ui->alpha);
    KelvControlRange{5, 30, 1, 0.1, "%"}.applyTo(m_ui->borderThickness);
    KelvControlRange::alignSpinBoxes({m_ui->alpha, m_ui->borderThickness},
                                     {m_ui->radius, m_ui->alpha, m_ui->borderThickness}, 6);
    showColor(m_color);
    connect(m_colorDialog.get(), &QColorDialog::currentColorChanged, this,
            &KelvToolStainedGlassWidget::on_colorDialog_colorSelected);
}

KelvToolStainedGlassWidget::~KelvToolStainedGlassWidget() = default;

KelvToolStainedGlass *KelvToolStainedGlassWidget::tool() const
{
    return params() ? static_cast<KelvToolStainedGlass *>(params()->tool()) : nullptr;
}

void KelvToolStainedGlassWidget::showColor(const QColor &color)
{
    m_ui->borderColorBtn->setStyleSheet(QStringLiteral("background:") + color.name());
}

void KelvToolStainedGlassWidget::updateWidget()
{
    KelvToolStainedGlass *glass = tool();
    if (!glass)
        return;
    showColor(glass->borderColor());
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolStainedGlassWidget::on_borderColorBtn_clicked()
{
    KelvToolStainedGlass *glass = tool();
    if (glass)
        m_color = glass->borderColor();
    const QColor before = m_color;
    {
        // Only the user's changes preview; this one starts the dialog where the tool is.
        const QSignalBlocker quiet(m_colorDialog.get());
        m_colorDialog->setCurrentColor(before);
    }
    const bool accepted = KelvMessageSink::getInstance()->execDialog(m_colorDialog.get()) == QDialog::Accepted;
    // An accepted dialog's current colour is the one it selected.
    m_color = accepted ? m_colorDialog->currentColor() : before;
    if (glass) {
        glass->setBorderColor(m_color);
        if (isUpdating())
            glass->apply();
    }
    showColor(m_color);
}

void KelvToolStainedGlassWidget::on_colorDialog_colorSelected(const QColor &color)
{
    if (KelvToolStainedGlass *glass = tool()) {
        glass->setBorderColor(color);
        if (isUpdating())
            glass->apply();
    }
    showColor(color);
}
