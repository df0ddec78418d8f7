/*
 * Shows the languages in a combo box and keeps the chosen one's code in the config file; a change
 * is saved at once but asks for a restart.
 */
#include "KelvGeneralSettings.h"

#include "KelvConfigFile.h"
#include "KelvMessageSink.h"
#include "ui_KelvGeneralSettings.h"

#include <QListView>

KelvGeneralSettings::KelvGeneralSettings(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::KelvGeneralSettingsClass>())
{
    ui->setupUi(this);
    ui->languageSelect->setView(new QListView(ui->languageSelect));

    m_languageNames << QStringLiteral("English") << QStringLiteral("简体中文") << QStringLiteral("繁體中文")
                    << QStringLiteral("Française") << QStringLiteral("日本") << QStringLiteral("한국어")
                    << QStringLiteral("Español") << QStringLiteral("Deutsch");
    // Same order as the names, since the box's row indexes both lists: row 3 saves fr_FR.
    m_languageCodes << QStringLiteral("en") << QStringLiteral("zh_CN") << QStringLiteral("zh_TW")
                    << QStringLiteral("fr_FR") << QStringLiteral("ja_JP") << QStringLiteral("ko_KR")
                    << QStringLiteral("es_ES") << QStringLiteral("de_DE");
    ui->languageSelect->addItems(m_languageNames);

    const int stored = m_languageCodes.indexOf(KelvConfigFile::read(QStringLiteral("language")));
    // An absent or unknown code is found at -1, which becomes row 0, English.
    ui->languageSelect->setCurrentIndex(qMax(0, stored));
    // Set last: filling the box and selecting the stored row change the index too, and must
    // neither write the file nor show the message.
    m_ready = true;
}

KelvGeneralSettings::~KelvGeneralSettings() = default;

void KelvGeneralSettings::on_languageSelect_currentIndexChanged(int index)
{
    if (!m_ready || index < 0 || index >= m_languageCodes.size())
        return;
    KelvConfigFile::write(QStringLiteral("language"), m_languageCodes.at(index));
    KelvMessageSink::information(QString(), tr("Please restart Kelvari to apply language setting."));
}
