#include "KelvFilterContainer.h"

#include "KelvGlobalSettings.h"

#include <QVBoxLayout>

KelvFilterContainer::KelvFilterContainer(QWidget *content, KelvTitleWidget::TitleButtonFlag buttons,
                                         bool modal, QWidget *parent, bool previewCheck)
    : KelvDialog(content, buttons, modal, parent, false)
{
    setParent(KelvGlobalSettings::getInstance()->getUI());
    // Re-parenting clears the window flags.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    mainLayout()->setSizeConstraint(QLayout::SetFixedSize);
    if (previewCheck)
        getTitleWidget()->addPreviewCheckButton();
}
