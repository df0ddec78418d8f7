/*
 * Adapts the blur brushes' bar to the repair tool by giving it its own diameter range and labels
 * and by sending the opacity value to the repair strength instead.
 */
#include "KelvToolRepairWidget.h"

#include "KelvToolRepair.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

constexpr int kHalfStrength = 1; // any start but 0 shows 50 %

} // namespace

KelvToolRepairWidget::KelvToolRepairWidget(QWidget *parent)
    : KelvToolBlurSharpenWidget(kHalfStrength, parent)
{
    setObjectName(QStringLiteral("KelvToolRepairWidgetClass"));
    setWindowTitle(QStringLiteral("KelvToolRepairWidget"));
    resize(526, 38);
    getDiameterSlider()->setRange(3, 199);
    getDiameterEdit()->setMaximumWidth(50);
    // The base constructor cannot reach this class's override, so the labels get their texts here.
    retranslate();
}

void KelvToolRepairWidget::applyOpacity(float value)
{
    // The cast gives null when no repair tool is bound, and the value is then dropped.
    if (auto *tool = qobject_cast<KelvToolRepair *>(getTool()))
        tool->setRepairStrength(value);
}

void KelvToolRepairWidget::retranslate()
{
    setLabelText(QStringLiteral("label_2"), QCoreApplication::translate("KelvToolRepairWidgetClass", "Mode:"));
    setLabelText(QStringLiteral("label_3"), QCoreApplication::translate("KelvToolRepairWidgetClass", "Strength:"));
    setLabelText(QStringLiteral("label_5"), QCoreApplication::translate("KelvToolRepairWidgetClass", "Diameter:"));
}
