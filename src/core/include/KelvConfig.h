#ifndef KELVCONFIG_H
#define KELVCONFIG_H

#include "KelvCoreGlobal.h"

#include <QCursor>
#include <QObject>
#include <QString>

// The folders the system works in, the memory limit of the memory budget, the two
// undo limits and the style name. Computed once, on first use; never changes.
class KELVCORE_EXPORT KelvConfig : public QObject
{
    Q_OBJECT

public:
    static KelvConfig *getInstance();

    // Builds a configuration from the current directory and the user's data folder.
    // The process uses the one from getInstance(); tests build their own.
    explicit KelvConfig(QObject *parent = nullptr);

    int getMemoryLimit() const { return m_memoryLimit; }
    int getUndoSequenceSize() const { return m_undoSequenceSize; }
    int getMaxUndoSequence() const { return m_maxUndoSequence; }
    QString getTempPath() const { return m_tempPath; }
    QString getBrushPath() const { return m_brushPath; }
    QString getCursorPath() const { return m_cursorPath; }
    QString getThumbCachePath() const { return m_thumbCachePath; }
    QString getBatchActionsPath() const { return m_batchActionsPath; }
    QString getCurvesPath() const { return m_curvesPath; }
    QString getLevelsCachePath() const { return m_levelsCachePath; }
    QString getDititalColorFilterPath() const { return m_digitalColorFilterPath; }
    QString getPictureWallSavePath() const { return m_pictureWallSavePath; }
    QString getKelvariHomePath() const { return m_homePath; }
    QString getSettingsPath() const { return m_settingsPath; }
    QString getRawPath() const { return m_rawPath; }
    QString getRawCachePath() const { return m_rawCachePath; }
    QString getRawPresetPath() const { return m_rawPresetPath; }
    QString getStyle() const { return m_style; }

    // A cursor from an image of the cursor folder, its hot spot at the centre; the
    // fallback shape (and a log line) when the image is missing.
    QCursor loadCursor(const QString &fileName, Qt::CursorShape fallback = Qt::CrossCursor) const;
    // The thumbnail-cache file for a picture path; its folder is created.
    QString getCacheFileName(QString path);
    // Replaces every "kelvari_replace_style" in a skin path by "<style>_Image".
    static QString getStyleImageName(QString name);
    // The same replacement for a given style.
    static QString styleImageName(const QString &name, const QString &style);

private:
    static QString readStyle();
    static QString buildHomePath();

    int m_memoryLimit = 0;
    int m_undoSequenceSize = 0;
    int m_maxUndoSequence = 0;
    QString m_tempPath;
    QString m_brushPath;
    QString m_cursorPath;
    QString m_thumbCachePath;
    QString m_batchActionsPath;
    QString m_curvesPath;
    QString m_levelsCachePath;
    QString m_digitalColorFilterPath;
    QString m_pictureWallSavePath;
    QString m_homePath;
    QString m_settingsPath;
    QString m_rawPath;
    QString m_rawCachePath;
    QString m_rawPresetPath;
    QString m_style;
};

// True when the process is a 64-bit-capable one on a 64-bit system; always so here.
KELVCORE_EXPORT bool IsWow64();

#endif // KELVCONFIG_H
