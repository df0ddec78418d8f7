/*
 * Ties one check box to the raw-opening flag of the global settings: refresh() loads it, and a
 * change of state goes back at once through the slot.
 */
#include "KelvRawSettings.h"

#include "KelvGlobalSettings.h"
#include "ui_KelvRawSettings.h"

KelvRawSettings::KelvRawSettings(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::KelvRawSettingsClass>())
{
    ui->setupUi(this);
}

KelvRawSettings::~KelvRawSettings() = default;

void KelvRawSettings::refresh()
{
    ui->rawDirectOpenCheck->setChecked(KelvGlobalSettings::getInstance()->isRawDirectOpen());
}

void KelvRawSettings::on_rawDirectOpenCheck_stateChanged(int state)
{
    KelvGlobalSettings::getInstance()->setRawDirectOpen(state != 0);
}
