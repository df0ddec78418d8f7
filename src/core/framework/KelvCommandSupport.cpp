/*
 * Offers two helpers to commands: refreshing the histogram when it is visible, and triggering the
 * Arrow action.
 */
#include "KelvCommandSupport.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvGlobalSettings.h"

#include <QAction>

void KelvCommandSupport::refreshHistogram(KelvContext *document)
{
    if (KelvGlobalSettings::getInstance()->isHistogramVisible() && document->getCanvas())
        document->getCanvas()->updateHistogram();
}

bool KelvCommandSupport::triggerArrow()
{
    QAction *arrow = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Arrow"));
    if (!arrow)
        return false;
    // QAction::trigger() has no effect on a disabled action, so it is enabled first and stays so.
    if (!arrow->isEnabled())
        arrow->setEnabled(true);
    arrow->trigger();
    return true;
}
