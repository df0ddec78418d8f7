#ifndef KELVRAWPRESETSHANDLER_H
#define KELVRAWPRESETSHANDLER_H

#include "KelvRawGlobal.h"

#include <QObject>
#include <QString>
#include <QVector>

class KelvRawPreset;

// The raw-preset folder and the presets it lists, owned: in file-name order after a
// rescan, with saved presets appended or replacing their namesakes in place.
class KELVRAW_EXPORT KelvRawPresetsHandler : public QObject
{
    Q_OBJECT

public:
    // `folder` empty: the configured raw-preset folder.
    explicit KelvRawPresetsHandler(QObject *parent, const QString &folder = QString());
    ~KelvRawPresetsHandler() override;

    QString getFolder() const { return m_folder; }
    QVector<KelvRawPreset *> getPresets() const { return m_presets; }
    // Lists the folder's usable krp files anew; nothing changes when the folder cannot be
    // read.
    void rescan();
    void clear();

    // The file a preset of that name is saved to (an empty name is saved as "Unknow Name");
    // empty, with a message, for a name that is not a plain file name.
    QString presetPath(const QString &name) const;
    // Captures the current parameters under that name, writes them and lists the preset,
    // replacing a listed namesake. False, with a message and the list unchanged, when the
    // name is refused or the file cannot be written.
    bool saveCurrent(const QString &name);

    KelvRawPresetsHandler(const KelvRawPresetsHandler &) = delete;
    KelvRawPresetsHandler &operator=(const KelvRawPresetsHandler &) = delete;

private:
    QString m_folder;
    QVector<KelvRawPreset *> m_presets;
};

#endif // KELVRAWPRESETSHANDLER_H
