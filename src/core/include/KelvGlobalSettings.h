#ifndef KELVGLOBALSETTINGS_H
#define KELVGLOBALSETTINGS_H

#include "KelvCoreGlobal.h"

#include <QColor>
#include <QObject>
#include <QSize>
#include <QStringList>

class KelvCanvas;
class QWidget;

// The user's preferences (./settings/config.ini), the state of the last run
// (./data/lastrun.ini) and the run-time facts every deliverable needs: the main
// window, whether the histogram panel shows, and the kvd and kba format versions.
class KELVCORE_EXPORT KelvGlobalSettings : public QObject
{
    Q_OBJECT

public:
    // The one instance; the first call creates it with the given parent and loads it.
    static KelvGlobalSettings *getInstance(QObject *parent = nullptr);
    ~KelvGlobalSettings() override;

    // Reads both files from the current directory, overwriting every stored field.
    bool load();
    // Writes every stored field to both files; false (and a log line) when a file
    // could not be written.
    bool save();
    void setDefault();
    // Puts a just opened or saved file at the front of the recent files (at most 10).
    void pushNewFileName(QString path);

    KelvCanvas *getCanvas() const { return m_canvas; }
    void setCanvas(KelvCanvas *canvas) { m_canvas = canvas; }
    QWidget *getUI() const { return m_ui; }
    void setUI(QWidget *ui) { m_ui = ui; }
    QSize getImageLimitSize() const { return m_imageLimitSize; }
    void setImageLimitSize(QSize size) { m_imageLimitSize = size; }
    int getImageLimitPixel() const { return m_imageLimitPixel; }
    void setImageLimitPixel(int limit) { m_imageLimitPixel = limit; }
    bool isHistogramRealtimeUpdate() const { return m_histogramRealtimeUpdate; }
    void setHistogramRealtimeUpdate(bool on) { m_histogramRealtimeUpdate = on; }
    bool isHistogramVisible() const { return m_histogramVisible; }
    void setHistogramVisible(bool visible) { m_histogramVisible = visible; }
    int getHistogramSampleCount() const { return m_histogramSampleCount; }
    void setHistogramSampleCount(int count) { m_histogramSampleCount = count; }
    bool isShowTips() const { return m_showTips; }
    void setShowTips(bool show) { m_showTips = show; }
    bool isShowPictureWall() const { return m_showPictureWall; }
    void setShowPictureWall(bool show) { m_showPictureWall = show; }
    int getDefaultToolPanel() const { return m_defaultToolPanel; }
    void setDefaultToolPanel(int index) { m_defaultToolPanel = index; }
    bool isRawDirectOpen() const { return m_rawDirectOpen; }
    void setRawDirectOpen(bool direct) { m_rawDirectOpen = direct; }
    bool isJpgEstimateSize() const { return m_jpgEstimateSize; }
    void setJpgEstimateSize(bool estimate) { m_jpgEstimateSize = estimate; }
    QStringList getRecentFiles() const { return m_recentFiles; }
    void setRecentFiles(QStringList files) { m_recentFiles = files; }
    bool moveAnimationEnabled() const { return m_moveAnimation; }
    void setMoveAnimationEnabled(bool on) { m_moveAnimation = on; }
    bool zoomAnimationEnabled() const { return m_zoomAnimation; }
    void setZoomAnimationEnabled(bool on) { m_zoomAnimation = on; }
    int getAnimationDamping() const { return m_animationDamping; }
    void setAnimationDamping(int damping) { m_animationDamping = damping; }
    QColor getFgColor() const { return m_fgColor; }
    void setFgColor(QColor color) { m_fgColor = color; }
    QColor getBgColor() const { return m_bgColor; }
    void setBgColor(QColor color) { m_bgColor = color; }
    int getKvdDocVersion() const { return m_kvdDocVersion; }
    void setKvdDocVersion(int version) { m_kvdDocVersion = version; }
    int getKvdVersion() const { return m_kvdVersion; }
    void setKvdVersion(int version) { m_kvdVersion = version; }
    int getKbaDocVersion() const { return m_kbaDocVersion; }
    void setKbaDocVersion(int version) { m_kbaDocVersion = version; }
    int getKbaVersion() const { return m_kbaVersion; }
    void setKbaVersion(int version) { m_kbaVersion = version; }

private:
    explicit KelvGlobalSettings(QObject *parent);

    void loadConfig();
    void loadLastRun();
    bool saveConfig() const;
    bool saveLastRun() const;

    KelvCanvas *m_canvas = nullptr;
    QWidget *m_ui = nullptr;
    QSize m_imageLimitSize;
    int m_imageLimitPixel = 0;
    bool m_histogramRealtimeUpdate = false;
    bool m_histogramVisible = false;
    int m_histogramSampleCount = 0;
    bool m_showTips = false;
    bool m_showPictureWall = false;
    int m_defaultToolPanel = 0;
    bool m_rawDirectOpen = false;
    bool m_jpgEstimateSize = false;
    QStringList m_recentFiles;
    bool m_moveAnimation = false;
    bool m_zoomAnimation = false;
    int m_animationDamping = 0;
    QColor m_fgColor;
    QColor m_bgColor;
    int m_kvdDocVersion = 0;
    int m_kvdVersion = 0;
    int m_kbaDocVersion = 0;
    int m_kbaVersion = 0;
};

#endif // KELVGLOBALSETTINGS_H
