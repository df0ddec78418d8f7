/*
 * Lays out the radius and edge tolerance controls inside a checkable group box and links each to
 * its field in the luminance denoising parameters. The base class makes the rows and the links;
 * this class supplies the ranges, the setters and the history texts. Both history routes,
 * releasing a slider and leaving a spin box, take their wording from the same two text methods.
 */
#include "KelvRawToolLuminanceDenoiseWidget.h"

#include "KelvRawParamHandler.h"
#include "KelvRawToolLuminanceDenoise.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSlider>

namespace {

QString luminanceFormText(const char *text)
{
    return QCoreApplication::translate("KelvRawToolLuminanceDenoiseWidgetClass", text);
}

} // namespace

KelvRawToolLuminanceDenoiseWidget::KelvRawToolLuminanceDenoiseWidget(KelvRawToolLuminanceDenoise *tool,
                                                                     QWidget *parent)
    : KelvRawToolDetailWidget(QStringLiteral("KelvRawToolLuminanceDenoiseWidget"),
                              luminanceFormText("Luminance Denoising"), QSize(258, 132), parent)
    , m_tool(tool)
{
    // The initial states are set before the links below exist, so they cannot reach the parameter
    // block through those links.
    groupBox()->setChecked(false);
    m_radiusSpin = newDoubleSpin(QStringLiteral("radiusSpin"), 0.5, 10.0, 0.1);
    m_radiusSlider = addSliderRow(QStringLiteral("label_2"), luminanceFormText("Radius"),
                                  QStringLiteral("radiusSlider"), 23, 100, m_radiusSpin);
    m_edgeSpin = newDoubleSpin(QStringLiteral("edgeSpin"), 0.5, 100.0, 0.01);
    m_edgeSpin->setValue(0.5);
    m_edgeSlider = addSliderRow(QStringLiteral("label_3"), luminanceFormText("Edge Tolerance"),
                                QStringLiteral("edgeSlider"), 23, 100, m_edgeSpin);
    // On a square scale with this divisor, slider position 100 stands for 100 * 100 / 1000 = 10,
    // the largest radius, and 23 for 0.529, just above the smallest.
    linkSquare(m_radiusSlider, m_radiusSpin, kDivisor,
               [](KelvRawParamHandler &params, double value) { params.luminanceDenoise.radius = value; });
    linkSquare(m_edgeSlider, m_edgeSpin, kDivisor,
               [](KelvRawParamHandler &params, double value) { params.luminanceDenoise.edgeTolerance = value; });
    // The group setter takes a double like the setters above, so the switch state is turned back
    // into a bool by comparing it with 0.
    linkGroup([](KelvRawParamHandler &params, double on) { params.luminanceDenoise.enabled = on != 0.0; },
              [](bool on) { return on ? tr("Enable Luminance Denoising") : tr("Disable Luminance Denoising"); });
    // The text is built by a callback when it is needed, so it shows the value at that moment and
    // not the one at construction.
    recordOnRelease(m_radiusSlider, [this] { return radiusText(); });
    recordOnRelease(m_edgeSlider, [this] { return edgeText(); });
    installFocusFilter();
}

KelvRawTool *KelvRawToolLuminanceDenoiseWidget::getTool()
{
    return m_tool;
}

void KelvRawToolLuminanceDenoiseWidget::load()
{
    const KelvRawParamHandler *params = KelvRawTool::currentParams();
    if (!params)
        return;
    // Writing is held off around all three setters; otherwise loading one control could write to
    // the parameters that are being read.
    setLiveChanges(false);
    m_radiusSpin->setValue(params->luminanceDenoise.radius);
    m_edgeSpin->setValue(params->luminanceDenoise.edgeTolerance);
    groupBox()->setChecked(params->luminanceDenoise.enabled);
    setLiveChanges(true);
}

QVector<QAbstractSpinBox *> KelvRawToolLuminanceDenoiseWidget::historySpinBoxes() const
{
    return {m_radiusSpin, m_edgeSpin};
}

QString KelvRawToolLuminanceDenoiseWidget::spinHistoryText(QAbstractSpinBox *spin) const
{
    // With two spin boxes registered for history, whatever is not the radius box is taken as the
    // edge box.
    return spin == m_radiusSpin ? radiusText() : edgeText();
}

QString KelvRawToolLuminanceDenoiseWidget::radiusText() const
{
    // Format 'g' with 6 digits drops trailing zeros, so 2.50 reads as 2.5.
    return tr("Luminance denoising with radius: ") + QString::number(m_radiusSpin->value(), 'g', 6);
}

QString KelvRawToolLuminanceDenoiseWidget::edgeText() const
{
    return tr("Luminance denoise with edge: ") + QString::number(m_edgeSpin->value(), 'g', 6);
}
