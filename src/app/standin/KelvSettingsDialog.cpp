/*
 * An empty widget that sets nothing but its window title.
 */
#include "KelvSettingsDialog.h"

KelvSettingsDialog::KelvSettingsDialog(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Settings"));
}
