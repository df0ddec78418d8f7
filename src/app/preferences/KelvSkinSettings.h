#ifndef KELVSKINSETTINGS_H
#define KELVSKINSETTINGS_H

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace Ui {
class KelvSkinSettings;
}

// The preferences page of the theme: the complete themes of ./data/skin with their
// previews; the choice is written to `Style` at once and applied at the next start.
class KelvSkinSettings : public QWidget
{
    Q_OBJECT

public:
    explicit KelvSkinSettings(QWidget *parent = nullptr);
    ~KelvSkinSettings() override;

    // Whether ./data/skin holds exactly the four entries of the theme: its style sheet,
    // its settings, its preview and its image folder, and nothing else named like it.
    static bool isCompleteTheme(const QString &baseName);

public slots:
    void skinChange(const QString &name);

private:
    void fillThemes();

    std::unique_ptr<Ui::KelvSkinSettings> ui;
    QHash<QString, QPixmap> m_previews;
};

#endif // KELVSKINSETTINGS_H
