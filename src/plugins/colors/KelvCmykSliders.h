#ifndef KELVCMYKSLIDERS_H
#define KELVCMYKSLIDERS_H

#include "KelvFilterWidget.h"
#include "SliderAndSpinBox.h"

#include <QVector3D>
#include <QVector4D>

#include <array>

// The four percent sliders of the panels that shift cyan, magenta, yellow and black,
// and the amounts as their programs take them.
namespace KelvCmykSliders {

using Sliders = std::array<SliderAndSpinBox *, 4>;

// -100 % to 100 % in whole steps.
inline void setUp(const Sliders &sliders)
{
    for (SliderAndSpinBox *slider : sliders) {
        slider->setRange(-100, 100);
        slider->setDecimals(0);
        slider->setSingleStep(1);
        slider->setSuffix(QStringLiteral("%"));
    }
}

// The sliders at the four fractions in percent.
inline void show(const Sliders &sliders, const QVector4D &fractions)
{
    for (int i = 0; i < 4; ++i)
        sliders[size_t(i)]->setValue(double(fractions[i]) * 100);
}

// A slider's percent into component `component` (cyan, magenta, yellow, black) of the
// tool's amounts, previewed while the panel is updating; nothing without a tool.
template <class Tool>
void store(Tool *tool, const KelvFilterWidget &panel, int component, double percent)
{
    if (!tool)
        return;
    QVector4D p = tool->getParams();
    p[component] = float(percent / 100);
    tool->setParams(p);
    if (panel.isUpdating())
        tool->apply();
}

// The cyan, magenta and yellow amounts as the programs take them: each with the black
// amount added.
inline QVector3D withBlack(const QVector4D &amounts)
{
    const float black = amounts.w();
    return {amounts.x() + black, amounts.y() + black, amounts.z() + black};
}

} // namespace KelvCmykSliders

#endif // KELVCMYKSLIDERS_H
