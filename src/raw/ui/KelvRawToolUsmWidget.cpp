/*
 * Builds the unsharp mask's controls and ties them to their fields in the parameter block. The
 * base class supplies the rows and the links, and the small functions passed to the links say
 * which field a value goes to. Loading runs the other way, from the block to the controls, with
 * live changes off so that nothing is written back. History texts are made from the controls when
 * a slider is released or a spin box is left.
 */
#include "KelvRawToolUsmWidget.h"

#include "KelvRawParamHandler.h"
#include "KelvRawToolUsm.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSlider>
#include <QSpinBox>

namespace {

QString usmFormText(const char *text)
{
    return QCoreApplication::translate("KelvRawToolUsmWidgetClass", text);
}

} // namespace

KelvRawToolUsmWidget::KelvRawToolUsmWidget(KelvRawToolUsm *tool, QWidget *parent)
    : KelvRawToolDetailWidget(QStringLiteral("KelvRawToolUsmWidget"), usmFormText("USM Sharpenning"), QSize(258, 176),
                              parent)
    , m_tool(tool)
{
    // Checked before linkGroup is called, so this start state is not taken for a switch by the
    // user.
    groupBox()->setChecked(true);
    m_radiusSpin = newDoubleSpin(QStringLiteral("radiusSpin"), 0.5, 100.0, 0.1);
    m_radiusSlider = addSliderRow(QStringLiteral("label_2"), usmFormText("Radius"), QStringLiteral("radiusSlider"), 7,
                                  100, m_radiusSpin);
    m_amountSpin = newSpin(QStringLiteral("amountSpin"), 540);
    m_amountSlider = addSliderRow(QStringLiteral("label_3"), usmFormText("Amount"), QStringLiteral("amountSlider"), 0,
                                  540, m_amountSpin);
    m_thresholdSpin = newSpin(QStringLiteral("thresholdSpin"), 255);
    m_thresholdSlider = addSliderRow(QStringLiteral("label_4"), usmFormText("Threshold"),
                                     QStringLiteral("thresholdSlider"), 0, 255, m_thresholdSpin);

    // On the square scale slider 50 stands for 50 * 50 / 100 = 25, so small radii get finer steps
    // than large ones.
    linkSquare(m_radiusSlider, m_radiusSpin, kRadiusDivisor,
               [](KelvRawParamHandler &params, double value) { params.usm.radius = value; });
    linkMirrored(m_amountSlider, m_amountSpin,
                 [](KelvRawParamHandler &params, double value) { params.usm.amount = qint32(value); });
    linkMirrored(m_thresholdSlider, m_thresholdSpin,
                 [](KelvRawParamHandler &params, double value) { params.usm.threshold = qint32(value); });
    linkGroup([](KelvRawParamHandler &params, double on) { params.usm.enabled = on != 0.0; },
              [](bool on) { return on ? tr("Enable USM Sharpenning") : tr("Disable USM Sharpenning"); });
    recordOnRelease(m_radiusSlider, [this] { return radiusText(); });
    recordOnRelease(m_amountSlider, [this] { return amountText(); });
    recordOnRelease(m_thresholdSlider, [this] { return thresholdText(); });
    installFocusFilter();
}

KelvRawTool *KelvRawToolUsmWidget::getTool()
{
    return m_tool;
}

void KelvRawToolUsmWidget::load()
{
    const KelvRawParamHandler *params = KelvRawTool::currentParams();
    // Without a block the live flag stays as it was too, so a panel that has never loaded still
    // cannot write.
    if (!params)
        return;
    setLiveChanges(false);
    m_radiusSpin->setValue(params->usm.radius);
    m_amountSpin->setValue(params->usm.amount);
    m_thresholdSpin->setValue(params->usm.threshold);
    groupBox()->setChecked(params->usm.enabled);
    setLiveChanges(true);
}

// The order matters: when several values have changed, the first changed one in this list names
// the history step.
QVector<QAbstractSpinBox *> KelvRawToolUsmWidget::historySpinBoxes() const
{
    return {m_radiusSpin, m_amountSpin, m_thresholdSpin};
}

QString KelvRawToolUsmWidget::spinHistoryText(QAbstractSpinBox *spin) const
{
    if (spin == m_radiusSpin)
        return radiusText();
    // Whatever is neither radius nor amount is taken as the threshold, so a further spin box would
    // need its own case here.
    return spin == m_amountSpin ? amountText() : thresholdText();
}

QString KelvRawToolUsmWidget::radiusText() const
{
    // Read from the spin box because the whole-numbered slider cannot hold a radius such as 2.3.
    return tr("USM with radius: ") + QString::number(m_radiusSpin->value(), 'g', 6);
}

QString KelvRawToolUsmWidget::amountText() const
{
    return tr("USM with amount: ") + QString::number(m_amountSlider->value());
}

QString KelvRawToolUsmWidget::thresholdText() const
{
    return tr("USM with threshold: ") + QString::number(m_thresholdSlider->value());
}
