/*
 * Passes the text of the triggering recent-file action to the UI singleton, so that text must be
 * the loadable path.
 */
#include "KelvMenuBar.h"

#include "KelvUI.h"

#include <QAction>

KelvMenuBar::KelvMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void KelvMenuBar::onRecentFileOpen()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    if (action && KelvUI::exists())
        KelvUI::getInstance()->loadFile(action->text());
}
