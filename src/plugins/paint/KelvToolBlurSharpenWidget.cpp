/*
 * Turns the brush bar's opacity list into a strength list, whose chosen value goes to the bound
 * tool's setPaintStrength instead of its opacity.
 */
#include "KelvToolBlurSharpenWidget.h"

#include "KelvBlurSharpenPainter.h"
#include "KelvToolBlurBrush.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr int kHalfStrengthIndex = 50;

} // namespace

KelvToolBlurSharpenWidget::KelvToolBlurSharpenWidget(int start, QWidget *parent)
    : KelvToolBrushWidget(KelvBlurSharpenPainter::getModeNames(), false, parent)
{
    setObjectName(QStringLiteral("KelvToolBlurSharpenWidgetClass"));
    setWindowTitle(QStringLiteral("KelvToolBlurSharpenWidget"));
    resize(506, 38);
    if (auto *label = findChild<QLabel *>(QStringLiteral("label_3")))
        label->setText(tr("Strength:"));
    // setupUi has already connected the base bar's slots by the old object name, so the rename
    // does not cut them off.
    getOpacitySelect()->setObjectName(QStringLiteral("strengthSelect"));
    if (start != 0)
        getOpacitySelect()->setCurrentIndex(kHalfStrengthIndex);
}

void KelvToolBlurSharpenWidget::applyOpacity(float value)
{
    if (auto *tool = qobject_cast<KelvToolBlurBrush *>(getTool()))
        tool->setPaintStrength(value);
}
