#include "KelvUI.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvToolWidget.h"
#include "KelvWizard.h"
#include "KelvWizardPracticePage.h"

#include <QAction>

namespace {

const QString kWizardGuid = QStringLiteral("31760769-DE2A-49CC-B15E-0F564F72538D");

KelvWizardPracticePage *practicePage(KelvWizard &wizard, KelvWizard::PageId id)
{
    return qobject_cast<KelvWizardPracticePage *>(wizard.page(id));
}

} // namespace

QAction *KelvUI::wizardAction()
{
    return KelvActionManager::getInstance()->getAction(kWizardGuid);
}

void KelvUI::onWizard()
{
    // Disabled while the wizard runs, so that the action cannot start a second one.
    QAction *action = wizardAction();
    if (action)
        action->setEnabled(false);

    // It belongs to the main window, so that it stays above it and takes its own Escape.
    KelvWizard wizard(window());
    wizard.setWindowFlags(wizard.windowFlags() | Qt::WindowStaysOnTopHint);
    connect(this, &KelvUI::fileOpened, practicePage(wizard, KelvWizard::Open), &KelvWizardPracticePage::setComplete);
    // Without a document the canvas pages can only be cancelled.
    KelvContext *document = currentDocument();
    if (KelvCanvas *canvas = document ? document->getCanvas() : nullptr) {
        connect(canvas, &KelvCanvas::mouseWheel, practicePage(wizard, KelvWizard::Zoom),
                &KelvWizardPracticePage::setComplete);
        connect(canvas, &KelvCanvas::canvasDragged, practicePage(wizard, KelvWizard::RightMouseButton),
                &KelvWizardPracticePage::setComplete);
    }
    connect(m_sideBar, &KelvToolWidget::tabChanged, practicePage(wizard, KelvWizard::RightSidebar),
            &KelvWizardPracticePage::setComplete);

    // Shown before its own event loop starts, the wizard leaves the main window usable
    // for the gestures it asks for.
    wizard.move(100, 100);
    wizard.show();
    wizard.activateWindow();
    wizard.exec();
    takeKeyboardBack();

    if (action)
        action->setEnabled(true);
}
