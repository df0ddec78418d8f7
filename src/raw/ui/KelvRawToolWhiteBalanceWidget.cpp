/*
 * Lets the user set temperature, tint and the switch, and keeps each slider in step with its spin
 * box. The spin box leads: a moved slider only sets the spin box, whose handler then matches the
 * slider, writes the parameter block and asks the tool for a render. The base's live flag breaks
 * the circle, because sliders are matched with it off and the slider handlers do nothing then.
 * Loading goes through the same spin box handlers with the flag off, so the sliders follow and the
 * block stays untouched.
 */
#include "KelvRawToolWhiteBalanceWidget.h"

#include "KelvRawParamHandler.h"
#include "KelvRawToolWhiteBalance.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

QString balanceFormText(const char *text)
{
    return QCoreApplication::translate("KelvRawToolWhiteBalanceWidgetClass", text);
}

} // namespace

KelvRawToolWhiteBalanceWidget::KelvRawToolWhiteBalanceWidget(KelvRawToolWhiteBalance *tool, QWidget *parent)
    : KelvRawToolWidget(parent)
    , m_tool(tool)
{
    // The form comes first: the connections need its controls, and its start values then reach no
    // handler.
    buildForm();
    connect(m_tempSlider, &QSlider::valueChanged, this, &KelvRawToolWhiteBalanceWidget::onTempSlider);
    connect(m_tempSpin, &QSpinBox::valueChanged, this, &KelvRawToolWhiteBalanceWidget::onTempSpin);
    connect(m_tintSlider, &QSlider::valueChanged, this, &KelvRawToolWhiteBalanceWidget::onTintSlider);
    connect(m_tintSpin, &QDoubleSpinBox::valueChanged, this, &KelvRawToolWhiteBalanceWidget::onTintSpin);
    connect(m_groupBox, &QGroupBox::toggled, this, &KelvRawToolWhiteBalanceWidget::onGroupToggled);
    // sliderReleased comes once at the end of a drag, so a drag makes one history step instead of
    // one for each value passed.
    connect(m_tempSlider, &QSlider::sliderReleased, this, [this] { recordHistory(tempText()); });
    connect(m_tintSlider, &QSlider::sliderReleased, this, [this] { recordHistory(tintText()); });
    installFocusFilter();
}

void KelvRawToolWhiteBalanceWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvRawToolWhiteBalanceWidgetClass"));
    auto *outer = new QGridLayout(this);
    m_groupBox = new QGroupBox(balanceFormText("White Balance Adjustment"), this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setCheckable(true);
    outer->addWidget(m_groupBox, 0, 0);

    auto *grid = new QGridLayout(m_groupBox);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    auto *tempLabel = new QLabel(balanceFormText("Temperature"), m_groupBox);
    tempLabel->setMinimumWidth(160);
    m_tempSlider = new QSlider(Qt::Horizontal, m_groupBox);
    m_tempSlider->setObjectName(QStringLiteral("tempSlider"));
    m_tempSlider->setRange(2500, 10000);
    m_tempSlider->setSingleStep(100);
    m_tempSlider->setPageStep(100);
    m_tempSlider->setValue(6500);
    m_tempSlider->setMinimumWidth(160);
    m_tempSpin = new QSpinBox(m_groupBox);
    m_tempSpin->setObjectName(QStringLiteral("tempSpin"));
    m_tempSpin->setRange(2500, 10000);
    m_tempSpin->setSingleStep(100);
    m_tempSpin->setValue(6500);
    m_tempSpin->setFocusPolicy(Qt::WheelFocus);
    auto *tintLabel = new QLabel(balanceFormText("Tint"), m_groupBox);
    tintLabel->setMinimumWidth(160);
    m_tintSlider = new QSlider(Qt::Horizontal, m_groupBox);
    m_tintSlider->setObjectName(QStringLiteral("tintSlider"));
    // No start value is needed: a slider's default of 0 matches the spin box's 1.0. The low end,
    // -99, stands for 0.01, which the spin box raises to its minimum of 0.02.
    m_tintSlider->setRange(-99, 100);
    m_tintSlider->setMinimumWidth(160);
    m_tintSpin = new QDoubleSpinBox(m_groupBox);
    m_tintSpin->setObjectName(QStringLiteral("tintSpin"));
    m_tintSpin->setDecimals(2);
    m_tintSpin->setRange(0.02, 5.0);
    m_tintSpin->setSingleStep(0.05);
    m_tintSpin->setValue(1.0);
    m_tintSpin->setFocusPolicy(Qt::WheelFocus);
    grid->addWidget(tempLabel, 0, 0);
    grid->addWidget(m_tempSlider, 1, 0);
    grid->addWidget(m_tempSpin, 1, 1);
    grid->addWidget(tintLabel, 2, 0);
    grid->addWidget(m_tintSlider, 3, 0);
    grid->addWidget(m_tintSpin, 3, 1);
}

KelvRawTool *KelvRawToolWhiteBalanceWidget::getTool()
{
    return m_tool;
}

void KelvRawToolWhiteBalanceWidget::load()
{
    const KelvRawParamHandler *params = KelvRawTool::currentParams();
    if (!params)
        return;
    setLiveChanges(false);
    // The cast drops a fraction and the spin box keeps the value within its range, but only for
    // display: 5512.7 shows as 5512 and stays 5512.7 in the block.
    m_tempSpin->setValue(int(params->whiteBalance.temperature));
    m_tintSpin->setValue(params->whiteBalance.tint);
    m_groupBox->setChecked(params->whiteBalance.enabled);
    setLiveChanges(true);
}

double KelvRawToolWhiteBalanceWidget::tintSpinForSlider(int slider)
{
    // Slider -50 gives 0.5, 0 gives 1.0, 50 gives 1 + 2500 * 0.0004 = 2.0, and 100 gives 5.0, the
    // spin box's maximum.
    return slider < 0 ? 1.0 + slider * 0.01 : 1.0 + double(slider) * slider * 0.0004;
}

int KelvRawToolWhiteBalanceWidget::tintSliderForSpin(double spin)
{
    // The inverse of tintSpinForSlider, cut towards zero to a whole slider step: a tint of 3.0
    // gives the root of 5000, about 70.7, and so slider 70.
    return spin > 1.0 ? int(std::sqrt((spin - 1.0) * 2500.0)) : int((spin - 1.0) * 100.0);
}

void KelvRawToolWhiteBalanceWidget::onTempSlider(int value)
{
    if (isLiveChanges())
        m_tempSpin->setValue(value);
}

void KelvRawToolWhiteBalanceWidget::onTempSpin(int value)
{
    // Done before the writesParams test, so that the slider follows during a load as well.
    setSliderQuietly(m_tempSlider, value);
    // Also covers the lines below, which use the tool and the block without testing them for null.
    if (!writesParams())
        return;
    KelvRawTool::currentParams()->whiteBalance.temperature = value;
    m_tool->requestRender();
}

void KelvRawToolWhiteBalanceWidget::onTintSlider(int value)
{
    // Without this test a typed tint of 3.0 would move the slider to 70, and the slider would then
    // set the spin box back to 2.96.
    if (isLiveChanges())
        m_tintSpin->setValue(tintSpinForSlider(value));
}

void KelvRawToolWhiteBalanceWidget::onTintSpin(double value)
{
    setSliderQuietly(m_tintSlider, tintSliderForSpin(value));
    if (!writesParams())
        return;
    KelvRawTool::currentParams()->whiteBalance.tint = value;
    m_tool->requestRender();
}

void KelvRawToolWhiteBalanceWidget::onGroupToggled(bool on)
{
    if (!writesParams())
        return;
    // Written before the history step is recorded, because recordHistory passes the whole context
    // on to the history.
    KelvRawTool::currentParams()->whiteBalance.enabled = on;
    m_tool->requestRender();
    recordHistory(on ? tr("Enable White Balance Adjustment") : tr("Disable White Balance Adjustment"));
}

QVector<QAbstractSpinBox *> KelvRawToolWhiteBalanceWidget::historySpinBoxes() const
{
    return {m_tempSpin, m_tintSpin};
}

QString KelvRawToolWhiteBalanceWidget::spinHistoryText(QAbstractSpinBox *spin) const
{
    return spin == m_tempSpin ? tempText() : tintText();
}

QString KelvRawToolWhiteBalanceWidget::tempText() const
{
    return tr("Temp: ") + QString::number(m_tempSpin->value());
}

QString KelvRawToolWhiteBalanceWidget::tintText() const
{
    return tr("Tint: ") + QString::number(m_tintSpin->value(), 'g', 6);
}
