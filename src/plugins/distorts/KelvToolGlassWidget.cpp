/*
 * Sets up the glass panel and carries shape and roughness by hand, since a change of either makes
 * the tool redraw its relief. A change by the user goes through a slot to the tool's setter and,
 * while updates are on, to apply. updateWidget goes the other way with both controls' signals
 * blocked, then leaves the rest to the base class.
 */
#include "KelvToolGlassWidget.h"

#include "KelvControlRange.h"
#include "KelvDistortLight.h"
#include "KelvFilterParams.h"
#include "KelvToolGlass.h"
#include "SliderAndSpinBox.h"
#include "ui_KelvToolGlassWidget.h"

#include <QListView>
#include <QSignalBlocker>

KelvToolGlassWidget::KelvToolGlassWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolGlassWidgetClass>())
{
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->setupUi(this);
    {
        // setupUi has already connected the slots by name, and the first item added moves the
        // current index from -1 to 0.
        const QSignalBlocker quiet(m_ui->shapeCombo);
        // The order must match KelvToolGlass::Shape, because the slot passes the row itself as the
        // shape, not the item's data.
        const QStringList shapes{tr("Frosted"), tr("Squares"), tr("Circles")};
        for (int shape = 0; shape < shapes.size(); ++shape)
            m_ui->shapeCombo->addItem(shapes[shape], shape);
        m_ui->shapeCombo->setView(new QListView(m_ui->shapeCombo));
        m_ui->shapeCombo->setCurrentIndex(0);
    }
    KelvControlRange{0, 10, 2, 0.01}.applyTo(m_ui->roughness);
    KelvControlRange{0, 1, 2, 0.01}.applyTo(m_ui->refraction);
    KelvControlRange{0.1, 10, 1, 0.1}.applyTo(m_ui->scale);
    KelvDistortLight::setUpControls(m_ui->anglexy, m_ui->anglez, m_ui->luminance);
    KelvControlRange::alignSpinBoxes({m_ui->roughness}, {m_ui->roughness, m_ui->refraction, m_ui->scale}, 6);
}

KelvToolGlassWidget::~KelvToolGlassWidget() = default;

KelvToolGlass *KelvToolGlassWidget::tool() const
{
    // The cast holds only while this panel's parameters belong to a KelvToolGlass.
    return params() ? static_cast<KelvToolGlass *>(params()->tool()) : nullptr;
}

void KelvToolGlassWidget::updateWidget()
{
    if (KelvToolGlass *glass = tool()) {
        // Shown without redrawing: the tool's map already is its shape's.
        const QSignalBlocker quietShape(m_ui->shapeCombo);
        const QSignalBlocker quietRoughness(m_ui->roughness);
        const int shape = glass->shape();
        // An unknown shape, say 7, shows as the first row while the tool keeps its 7.
        m_ui->shapeCombo->setCurrentIndex(shape >= 0 && shape < m_ui->shapeCombo->count() ? shape : 0);
        m_ui->roughness->setValue(glass->roughness());
    }
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolGlassWidget::on_shapeCombo_currentIndexChanged(int index)
{
    KelvToolGlass *glass = tool();
    // The index is -1 when the combo box has no current item.
    if (!glass || index < 0)
        return;
    glass->setShape(index);
    if (isUpdating())
        glass->apply();
}

void KelvToolGlassWidget::on_roughness_valueChanged(double value)
{
    KelvToolGlass *glass = tool();
    if (!glass)
        return;
    glass->setRoughness(float(value));
    if (isUpdating())
        glass->apply();
}
