#ifndef KELVGENERALSETTINGS_H
#define KELVGENERALSETTINGS_H

#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class KelvGeneralSettingsClass;
}

// The preferences page of the interface language, written to `language` at once;
// it takes effect at the next start.
class KelvGeneralSettings : public QWidget
{
    Q_OBJECT

public:
    explicit KelvGeneralSettings(QWidget *parent = nullptr);
    ~KelvGeneralSettings() override;

    // The language codes, parallel to the names the combo box offers.
    const QStringList &languageCodes() const { return m_languageCodes; }

private slots:
    void on_languageSelect_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::KelvGeneralSettingsClass> ui;
    QStringList m_languageNames;
    QStringList m_languageCodes;
    // False while the page fills and selects its combo box: those changes are no choice.
    bool m_ready = false;
};

#endif // KELVGENERALSETTINGS_H
