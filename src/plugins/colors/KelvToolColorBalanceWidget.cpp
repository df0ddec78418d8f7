/*
 * Edits one tonal range of the tool at a time. A slider change goes through store(), which reads
 * the range, replaces one axis, writes it back and previews while updating is on. Choosing a radio
 * changes the edited range and reloads the sliders through updateWidget(), so the tool stays the
 * one holder of the values.
 */
#include "KelvToolColorBalanceWidget.h"

#include "KelvToolColorBalance.h"
#include "ui_KelvToolColorBalanceWidget.h"

namespace {

constexpr float kBalanceScale = 256;

} // namespace

KelvToolColorBalanceWidget::KelvToolColorBalanceWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolColorBalanceWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    const std::pair<QSlider *, QSpinBox *> pairs[] = {
        {m_ui->redSlider, m_ui->redSpin}, {m_ui->greenSlider, m_ui->greenSpin}, {m_ui->blueSlider, m_ui->blueSpin}};
    for (auto [slider, spin] : pairs) {
        // The two connections do not loop, because setValue() emits nothing when the value is
        // unchanged.
        connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
        connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
    }
}

KelvToolColorBalanceWidget::~KelvToolColorBalanceWidget() = default;

void KelvToolColorBalanceWidget::updateWidget()
{
    if (!m_tool)
        return;
    const QVector3D range = m_tool->getParams(m_edited);
    // Moving the sliders below still runs their slots and store(); with updating off those calls
    // write the axis back without a preview. The range was copied beforehand, so they cannot
    // disturb the axes still to be loaded.
    setUpdating(false);
    m_ui->redSlider->setValue(int(range.x() * kBalanceScale));
    m_ui->greenSlider->setValue(int(range.y() * kBalanceScale));
    m_ui->blueSlider->setValue(int(range.z() * kBalanceScale));
    m_ui->luminsityCheckbox->setChecked(m_tool->isPreserveLuminsity());
    setUpdating(true);
    m_tool->apply();
}

void KelvToolColorBalanceWidget::store(int axis, int value)
{
    if (!m_tool)
        return;
    QVector3D range = m_tool->getParams(m_edited);
    // Dividing by 256 is exact in a float: 37 becomes 37/256, and updateWidget() gets 37 back
    // although int() truncates.
    range[axis] = float(value) / kBalanceScale;
    m_tool->setParams(m_edited, range);
    if (isUpdating())
        m_tool->apply();
}

void KelvToolColorBalanceWidget::on_redSlider_valueChanged(int value)
{
    store(0, value);
}

void KelvToolColorBalanceWidget::on_greenSlider_valueChanged(int value)
{
    store(1, value);
}

void KelvToolColorBalanceWidget::on_blueSlider_valueChanged(int value)
{
    store(2, value);
}

// A radio that turns off signals before the one that turns on, so the last range set is
// the selected one.
void KelvToolColorBalanceWidget::selectRange(int range)
{
    // Set before the reload, which reads this range; without a tool the choice is still
    // remembered.
    m_edited = range;
    updateWidget();
}

void KelvToolColorBalanceWidget::on_shadowsRadio_toggled(bool)
{
    selectRange(0);
}

void KelvToolColorBalanceWidget::on_midtonesRadio_toggled(bool)
{
    selectRange(1);
}

void KelvToolColorBalanceWidget::on_highlightsRadio_toggled(bool)
{
    selectRange(2);
}

void KelvToolColorBalanceWidget::on_luminsityCheckbox_stateChanged(int state)
{
    if (!m_tool)
        return;
    m_tool->setPreserveLuminsity(state != Qt::Unchecked);
    m_tool->apply();
}
