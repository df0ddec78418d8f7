/*
 * Lists the complete themes of a folder, shows the preview of the chosen one and writes the choice
 * to the configuration. The constructor fills the list, selects the configured style and calls
 * skinChange() itself; the signal is connected only afterwards, so filling and selecting do not
 * write.
 */
#include "KelvSkinSettings.h"

#include "KelvConfig.h"
#include "KelvConfigFile.h"
#include "ui_KelvSkinSettings.h"

#include <QDir>

namespace {
// Relative to the working directory of the process.
const QString kSkinFolder = QStringLiteral("./data/skin");
const QSize kPreviewSize(400, 300);
}

KelvSkinSettings::KelvSkinSettings(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::KelvSkinSettings>())
{
    ui->setupUi(this);
    fillThemes();
    // A style that is not in the list gives index -1 and an empty text, on which skinChange()
    // returns without writing.
    ui->skinComboBox->setCurrentIndex(ui->skinComboBox->findText(KelvConfig::getInstance()->getStyle(),
                                                                 Qt::MatchExactly | Qt::MatchCaseSensitive));
    skinChange(ui->skinComboBox->currentText());
    connect(ui->skinComboBox, &QComboBox::currentTextChanged, this, &KelvSkinSettings::skinChange);
}

KelvSkinSettings::~KelvSkinSettings() = default;

bool KelvSkinSettings::isCompleteTheme(const QString &baseName)
{
    const QStringList entries = QDir(kSkinFolder).entryList(
        {baseName + QLatin1Char('*')}, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    // The pattern also catches longer names: with complete themes Dark and Dark2, "Dark*" finds
    // eight entries, so Dark is refused while Dark2 passes.
    return entries.size() == 4 && entries.contains(baseName + QStringLiteral("_Image"))
           && entries.contains(baseName + QStringLiteral(".ini"))
           && entries.contains(baseName + QStringLiteral(".png"));
}

void KelvSkinSettings::fillThemes()
{
    const QStringList sheets = QDir(kSkinFolder).entryList({QStringLiteral("*.qss")}, QDir::Files);
    for (const QString &sheet : sheets) {
        if (sheet == QLatin1String("Default.qss"))
            continue;
        const QString base = QFileInfo(sheet).completeBaseName();
        if (!isCompleteTheme(base))
            continue;
        ui->skinComboBox->addItem(base);
        QPixmap preview(kSkinFolder + QLatin1Char('/') + base + QStringLiteral(".png"));
        // An 800 x 300 picture becomes 400 x 150; one that fits is not enlarged.
        if (preview.width() > kPreviewSize.width() || preview.height() > kPreviewSize.height())
            preview = preview.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_previews.insert(base, preview);
    }
}

void KelvSkinSettings::skinChange(const QString &name)
{
    if (name.isEmpty())
        return;
    ui->skinLabel->setPixmap(m_previews.value(name));
    KelvConfigFile::write(QStringLiteral("Style"), name);
}
