/*
 * Builds the radius slider and spin box inside a checkable group and ties them to the colour
 * denoising values of the current parameter block. User changes go out through the linked setters,
 * and load brings stored values back with live changes off. A released slider and an edited spin
 * box share one history text.
 */
#include "KelvRawToolColorDenoiseWidget.h"

#include "KelvRawParamHandler.h"
#include "KelvRawToolColorDenoise.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSlider>

namespace {

QString colorDenoiseFormText(const char *text)
{
    return QCoreApplication::translate("KelvRawToolColorDenoiseWidgetClass", text);
}

} // namespace

KelvRawToolColorDenoiseWidget::KelvRawToolColorDenoiseWidget(KelvRawToolColorDenoise *tool, QWidget *parent)
    : KelvRawToolDetailWidget(QStringLiteral("KelvRawToolColorDenoiseWidget"),
                              colorDenoiseFormText("Color Denoising"), QSize(258, 88), parent)
    , m_tool(tool)
{
    groupBox()->setChecked(false);
    m_radiusSpin = newDoubleSpin(QStringLiteral("radiusSpin"), 0.5, 100.0, 0.1);
    m_radiusSlider = addSliderRow(QStringLiteral("label_2"), colorDenoiseFormText("Radius"),
                                  QStringLiteral("radiusSlider"), 7, 100, m_radiusSpin);
    // Set before linkSquare attaches the setter, so the starting position does not go through it.
    // On the square scale 23 stands for 23 * 23 / 100 = 5.29.
    m_radiusSlider->setValue(23);
    linkSquare(m_radiusSlider, m_radiusSpin, kRadiusDivisor,
               [](KelvRawParamHandler &params, double value) { params.colorDenoise.radius = value; });
    // The group's state arrives as a number; anything but 0 means on.
    linkGroup([](KelvRawParamHandler &params, double on) { params.colorDenoise.enabled = on != 0.0; },
              [](bool on) { return on ? tr("Enable Color Denoising") : tr("Disable Color Denoising"); });
    recordOnRelease(m_radiusSlider, [this] { return radiusText(); });
    installFocusFilter();
}

KelvRawTool *KelvRawToolColorDenoiseWidget::getTool()
{
    return m_tool;
}

void KelvRawToolColorDenoiseWidget::load()
{
    const KelvRawParamHandler *params = KelvRawTool::currentParams();
    if (!params)
        return;
    // Without this pair, setting the controls would count as edits and write back into the block
    // being read.
    setLiveChanges(false);
    m_radiusSpin->setValue(params->colorDenoise.radius);
    groupBox()->setChecked(params->colorDenoise.enabled);
    setLiveChanges(true);
}

QString KelvRawToolColorDenoiseWidget::spinHistoryText(QAbstractSpinBox *) const
{
    // The panel has a single spin box, so there is no need to ask which one changed.
    return radiusText();
}

QString KelvRawToolColorDenoiseWidget::radiusText() const
{
    // The 'g' format gives up to six significant digits without trailing zeros, so 2.50 reads 2.5.
    return tr("Color denoising with radius: ") + QString::number(m_radiusSpin->value(), 'g', 6);
}
