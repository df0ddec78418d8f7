/*
 * Turns the general brush bar into one for toning: the mode list carries the tonal ranges and the
 * opacity list the exposures. The overridden apply methods send both choices to the bound tool's
 * exposure and range setters.
 */
#include "KelvToolDodgeBurnWidget.h"

#include "KelvToolDodgeBurn.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace {

constexpr int kExposureSteps = 100;

} // namespace

KelvToolDodgeBurnWidget::KelvToolDodgeBurnWidget(QWidget *parent)
    : KelvToolBrushWidget(getRangeNames(), false, parent)
{
    setObjectName(QStringLiteral("KelvToolDodgeBurnWidgetClass"));
    setWindowTitle(QStringLiteral("KelvToolDodgeBurnWidget"));
    resize(529, 38);
    getModeSelect()->setObjectName(QStringLiteral("modeSelect"));
    QComboBox *exposure = getOpacitySelect();
    exposure->setObjectName(QStringLiteral("exposureSelect"));
    exposure->setMinimumWidth(50);
    exposure->clear();
    // The index counts down from full exposure: entry 0 reads 100 and entry 30 reads 70.
    for (int i = 0; i <= kExposureSteps; ++i)
        exposure->addItem(QString::number(kExposureSteps - i));
    getDiameterSlider()->setRange(3, 199);
    getDiameterEdit()->setMaximumWidth(30);
    // Called here because a virtual call from the base constructor could not reach this override.
    retranslate();
}

QStringList KelvToolDodgeBurnWidget::getRangeNames()
{
    // The translation context is not this class's own name, so tr() would look in the wrong place.
    return {QCoreApplication::translate("KelvToolDodgeBurnWidgetClass", "Shadows"),
            QCoreApplication::translate("KelvToolDodgeBurnWidgetClass", "Midtones"),
            QCoreApplication::translate("KelvToolDodgeBurnWidgetClass", "Highlights")};
}

void KelvToolDodgeBurnWidget::applyOpacity(float value)
{
    // The cast gives null for an unbound bar or another kind of tool, and the value is then
    // dropped.
    if (auto *tool = qobject_cast<KelvToolDodgeBurn *>(getTool()))
        tool->setExposure(value);
}

void KelvToolDodgeBurnWidget::applyMode(int index)
{
    if (auto *tool = qobject_cast<KelvToolDodgeBurn *>(getTool()))
        tool->setToneRange(index);
}

// Refilling the list would otherwise pass through "no range" and back to the first range,
// and the tool would lose the user's choice.
void KelvToolDodgeBurnWidget::retranslate()
{
    setLabelText(QStringLiteral("label_2"), QCoreApplication::translate("KelvToolDodgeBurnWidgetClass", "Range:"));
    setLabelText(QStringLiteral("label_3"), QCoreApplication::translate("KelvToolDodgeBurnWidgetClass", "Exposure:"));
    setLabelText(QStringLiteral("label_5"), QCoreApplication::translate("KelvToolDodgeBurnWidgetClass", "Diameter:"));
    QComboBox *ranges = getRangeSelect();
    const QSignalBlocker blocker(ranges);
    // Read before clear() resets it; -1, no choice, becomes the first range.
    const int chosen = std::max(ranges->currentIndex(), 0);
    ranges->clear();
    ranges->addItems(getRangeNames());
    ranges->setCurrentIndex(chosen);
}
