/*
 * Keeps the presets of one folder as a list of owned objects. rescan builds the list from disk,
 * presetPath turns a name into a file path, and saveCurrent captures, writes and then lists a
 * preset. clear, rescan and a save that replaces a namesake delete listed presets, so pointers
 * taken from getPresets must not be held across them.
 */
#include "KelvRawPresetsHandler.h"

#include "KelvConfig.h"
#include "KelvMessageSink.h"
#include "KelvRawPreset.h"

#include <QDir>
#include <QFileInfo>

KelvRawPresetsHandler::KelvRawPresetsHandler(QObject *parent, const QString &folder)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? KelvConfig::getInstance()->getRawPresetPath() : folder)
{
    // presetPath and rescan join folder and file name without adding a separator.
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

KelvRawPresetsHandler::~KelvRawPresetsHandler()
{
    clear();
}

void KelvRawPresetsHandler::clear()
{
    qDeleteAll(m_presets);
    m_presets.clear();
}

void KelvRawPresetsHandler::rescan()
{
    const QDir folder(m_folder);
    const QFileInfo info(m_folder);
    if (!folder.exists() || !info.isReadable())
        return;
    clear();
    const QStringList entries = folder.entryList({QStringLiteral("*.krp")}, QDir::Files, QDir::Name);
    for (const QString &entry : entries) {
        auto *preset = new KelvRawPreset(m_folder + entry, this);
        // A file that did not load leaves its preset without a path, and the preset is dropped.
        if (preset->isValid())
            m_presets.append(preset);
        else
            delete preset;
    }
}

QString KelvRawPresetsHandler::presetPath(const QString &name) const
{
    const QString fileName = name.isEmpty() ? tr("Unknow Name") : name;
    // The name becomes a file of the folder: nothing that leads elsewhere or hides it.
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || fileName.contains(QLatin1String(".."))
        || fileName.startsWith(QLatin1Char('.'))) {
        KelvMessageSink::warning(tr("Error"), tr("'%1' cannot be used as the name of a preset.").arg(name));
        return QString();
    }
    return m_folder + fileName + QStringLiteral(".krp");
}

bool KelvRawPresetsHandler::saveCurrent(const QString &name)
{
    const QString path = presetPath(name);
    if (path.isEmpty())
        return false;
    auto *preset = new KelvRawPreset(this);
    preset->capture();
    preset->setName(name);
    if (!preset->save(path) || !preset->isValid()) {
        delete preset;
        KelvMessageSink::critical(tr("Error"), tr("Failed to save: ") + path);
        return false;
    }
    // Compared after the save, which may have turned an empty name into "Unknow Name".
    for (int i = 0; i < m_presets.size(); ++i) {
        if (m_presets.at(i)->getName() == preset->getName()) {
            delete m_presets.at(i);
            m_presets[i] = preset;
            return true;
        }
    }
    m_presets.append(preset);
    return true;
}
