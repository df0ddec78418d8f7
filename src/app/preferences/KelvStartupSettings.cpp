/*
 * Loads and stores two start-up options kept in different places: the tips flag in the global
 * settings and the welcome flag as the text "true" or "false" under a configuration key. The boxes
 * show the stored values only after refresh().
 */
#include "KelvStartupSettings.h"

#include "KelvConfigFile.h"
#include "KelvGlobalSettings.h"
#include "ui_KelvStartupSettings.h"

namespace {
const QString kWelcomeKey = QStringLiteral("Startup/Show_Wizard_When_Start");
}

KelvStartupSettings::KelvStartupSettings(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::KelvStartupSettingsClass>())
{
    ui->setupUi(this);
}

KelvStartupSettings::~KelvStartupSettings() = default;

void KelvStartupSettings::refresh()
{
    ui->showTipsCheck->setChecked(KelvGlobalSettings::getInstance()->isShowTips());
    // Setting the box writes nothing: its slot listens to clicks only.
    ui->startShowCheck->setChecked(KelvConfigFile::read(kWelcomeKey).toLower() == QLatin1String("true"));
}

void KelvStartupSettings::on_showTipsCheck_stateChanged(int state)
{
    KelvGlobalSettings::getInstance()->setShowTips(state != 0);
}

void KelvStartupSettings::on_startShowCheck_clicked()
{
    // The click has already toggled the box when this slot runs, so isChecked() gives the new
    // state.
    KelvConfigFile::write(kWelcomeKey,
                          ui->startShowCheck->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
}
