/*
 * Shows one mixer of the tool at a time, the one m_edited selects, and writes slider changes
 * straight back to it. A change of channel or of the monochrome box ends in updateWidget, which
 * loads the sliders and renders once. The slider and check box handlers do nothing until a tool is
 * set.
 */
#include "KelvToolChannelMixerWidget.h"

#include "KelvToolChannelMixer.h"
#include "ui_KelvToolChannelMixerWidget.h"

#include <QListView>
#include <QSignalBlocker>

#include <cmath>

KelvToolChannelMixerWidget::KelvToolChannelMixerWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolChannelMixerWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->channelSelector->setView(new QListView(m_ui->channelSelector));
    for (SliderAndSpinBox *control : {m_ui->redSlider, m_ui->greenSlider, m_ui->blueSlider, m_ui->constantSlider}) {
        control->setRange(-200, 200);
        control->setSingleStep(1);
        control->setDecimals(0);
        control->setSuffix(QStringLiteral("%"));
    }
}

KelvToolChannelMixerWidget::~KelvToolChannelMixerWidget() = default;

void KelvToolChannelMixerWidget::updateWidget()
{
    if (!m_tool)
        return;
    if (m_ui->checkBox->isChecked() != m_tool->isGray()) {
        // By the time the handler calls updateWidget again, box and tool agree, so the nested call
        // goes on to load the sliders.
        m_ui->checkBox->setChecked(m_tool->isGray()); // its handler swaps the items and refreshes
        return;
    }
    const QVector4D mixer = m_tool->getChannelMixer(m_edited);
    // Each setValue can run its slider's handler, which still stores the value but does not render
    // while this is off. The single apply below covers all four.
    setUpdating(false);
    m_ui->redSlider->setValue(double(mixer.x()) * 100);
    m_ui->greenSlider->setValue(double(mixer.y()) * 100);
    m_ui->blueSlider->setValue(double(mixer.z()) * 100);
    m_ui->constantSlider->setValue(double(mixer.w()) * 100);
    setUpdating(true);
    showTotal();
    m_tool->apply();
}

void KelvToolChannelMixerWidget::on_channelSelector_currentTextChanged(const QString &text)
{
    // The items are matched by their translated texts, as the selector shows them.
    const QString names[] = {tr("Red"), tr("Green"), tr("Blue"), tr("Gray")};
    // A text that matches no item leaves the edited mixer as it was.
    for (int index = 0; index < 4; ++index) {
        if (text == names[index])
            m_edited = index;
    }
    updateWidget();
}

void KelvToolChannelMixerWidget::store(int component, double percent)
{
    if (!m_tool)
        return;
    // Reads the mixer afresh and replaces one component, so the other three survive. 150 % is
    // stored as 1.5.
    QVector4D mixer = m_tool->getChannelMixer(m_edited);
    mixer[component] = float(percent / 100);
    m_tool->setChannelMixer(m_edited, mixer);
    applyWhileUpdating();
}

void KelvToolChannelMixerWidget::on_redSlider_valueChanged(double value)
{
    store(0, value);
    showTotal();
}

void KelvToolChannelMixerWidget::on_greenSlider_valueChanged(double value)
{
    store(1, value);
    showTotal();
}

void KelvToolChannelMixerWidget::on_blueSlider_valueChanged(double value)
{
    store(2, value);
    showTotal();
}

void KelvToolChannelMixerWidget::on_constantSlider_valueChanged(double value)
{
    // The constant is not part of the total, so the label needs no refresh.
    store(3, value);
}

void KelvToolChannelMixerWidget::on_checkBox_stateChanged(int state)
{
    if (!m_tool)
        return;
    const bool gray = state != Qt::Unchecked;
    {
        // Only the final items matter: the edited mixer is set below.
        const QSignalBlocker blocker(m_ui->channelSelector);
        m_ui->channelSelector->clear();
        if (gray)
            m_ui->channelSelector->addItem(tr("Gray"));
        else
            m_ui->channelSelector->addItems({tr("Red"), tr("Green"), tr("Blue")});
    }
    // The refilled selector starts at its first item, so editing restarts at red, or at grey in
    // monochrome mode.
    m_edited = gray ? KelvToolChannelMixer::kGrayMixer : 0;
    // Must precede updateWidget, which would otherwise find box and tool differing and switch the
    // box back.
    m_tool->setGray(gray);
    updateWidget();
}

void KelvToolChannelMixerWidget::showTotal()
{
    if (!m_tool)
        return;
    const QVector4D mixer = m_tool->getChannelMixer(m_edited);
    const double sum = (double(mixer.x()) + double(mixer.y()) + double(mixer.z())) * 100;
    // Rounding hides the inexact float fractions: 0.4, 0.4 and 0.2 show as 100 %.
    m_ui->totalLabel->setText(QStringLiteral("%1 %").arg(std::lround(sum)));
}

void KelvToolChannelMixerWidget::applyWhileUpdating()
{
    if (isUpdating())
        m_tool->apply();
}
