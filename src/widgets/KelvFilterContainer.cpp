#include "KelvFilterContainer.h"

#include "KelvGlobalSettings.h"

#include <QKeyEvent>
#include <QVBoxLayout>

KelvFilterContainer::KelvFilterContainer(QWidget *content, KelvTitleWidget::TitleButtonFlag buttons,
                                         bool modal, QWidget *parent, bool previewCheck)
    : KelvDialog(content, buttons, modal, parent, false)
    , m_closable(buttons & KelvTitleWidget::TitleButtonClose)
{
    setParent(KelvGlobalSettings::getInstance()->getUI());
    // Re-parenting clears the window flags.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    mainLayout()->setSizeConstraint(QLayout::SetFixedSize);
    if (previewCheck)
        getTitleWidget()->addPreviewCheckButton();
}

void KelvFilterContainer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier || isModal()) {
        KelvDialog::keyPressEvent(event);
        return;
    }
    // A window with a Close button closes as that button does. A tool's panel leaves
    // Escape to the main window, which ends the tool: hidden alone, the panel would
    // leave the tool running without it.
    if (m_closable)
        close();
    else
        event->ignore();
}
