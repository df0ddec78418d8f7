#ifndef KELVCONTEXT_H
#define KELVCONTEXT_H

#include "KelvCoreGlobal.h"

#include <QDataStream>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include "IKelvTool.h"
class KelvBatchActionRecord;
class KelvCanvas;
class KelvChannel;
class KelvHistory;
class KelvHistoryMemo;
class KelvLayerManager;
class KelvSelection;
class KelvSelectionEditHistory;

// One open document: its layers, selection and undo history, the canvas that shows
// it, the tool active on it, and the per-document flags that tools consult.
class KELVCORE_EXPORT KelvContext : public QObject
{
    Q_OBJECT

public:
    explicit KelvContext(QObject *parent = nullptr);
    ~KelvContext() override;

    KelvLayerManager *getLayerManager() const { return m_layerManager; }
    KelvCanvas *getCanvas() const { return m_canvas; }
    KelvSelection *getSelection() const { return m_selection; }
    // Installs a selection; the context owns it from then on (the previous one is the
    // caller's).
    void setSelection(KelvSelection *selection) { m_selection = selection; }
    bool hasSelection() const;
    KelvHistory *getHistory() const { return m_history; }
    IKelvTool *getCurrentTool() const { return m_currentTool; }
    // Announces the tool's info text (empty for none) through toolTipInfoChange, and a
    // change of tool through currentToolChange.
    void setCurrentTool(IKelvTool *tool);
    // Deactivates the current tool, if any, and leaves none current.
    void dropCurrentTool();
    KelvHistoryMemo *getCurrentMemo() const { return m_currentMemo; }
    bool isUndoing() const { return m_undoing; }
    void setUndoing(bool undoing, KelvHistoryMemo *memo)
    {
        m_undoing = undoing;
        m_currentMemo = memo;
    }
    KelvHistoryMemo *getLastMemo() const { return m_lastMemo; }
    void setLastMemo(KelvHistoryMemo *memo) { m_lastMemo = memo; }
    bool isBatching() const { return m_batching; }
    void setBatching(bool batching) { m_batching = batching; }
    bool isRecording() const { return m_recording; }
    void setRecording(bool recording) { m_recording = recording; }
    bool isApplyingBatch() const { return m_applyingBatch; }
    void setApplyingBatch(bool applying) { m_applyingBatch = applying; }
    bool isColorPickerMode() const { return m_colorPickerMode; }
    void setColorPickerMode(bool on) { m_colorPickerMode = on; }
    KelvBatchActionRecord *getBatchActionRecord() const { return m_batchActionRecord; }
    void setBatchActionRecord(KelvBatchActionRecord *record) { m_batchActionRecord = record; }
    QString getFileName() const { return m_fileName; }
    bool isSaveAble() const { return m_saveAble; }
    // The file this document was read from when that file was damaged or cut short and
    // only part of the picture came out; empty otherwise. Save asks before replacing it.
    QString getDamagedOriginal() const { return m_damagedOriginal; }
    void setDamagedOriginal(const QString &path) { m_damagedOriginal = path; }
    void *getTag() const { return m_tag; }
    void setTag(void *tag) { m_tag = tag; }
    int getCurrentChannel() const { return m_currentChannel; }
    void setCurrentChannel(int channels) { m_currentChannel = channels; }
    int getVisibleChannel() const { return m_visibleChannel; }
    void setVisibleChannel(int channels) { m_visibleChannel = channels; }
    bool isEditingSelection() const { return m_editingSelection; }
    KelvChannel *getChannelSelectionForEditing() const { return m_selectionChannelForEditing; }
    KelvSelectionEditHistory *getSelectionEditHistory() const { return m_selectionEditHistory; }

    // Stores the view and announces it through canvasChange.
    void setCanvas(KelvCanvas *canvas);
    void setFileName(QString name);
    void setSaveAble(bool saveAble);
    void setToolTimeInfo(QString text);
    void emitFilterAppliedEntire();
    void emitFileSaved(QString path, QImage thumbnail);
    // Lets painting tools and filters edit the selection as a grey channel.
    void enterSelectionEditingMode();
    void exitSelectionEditingMode();

signals:
    void canvasChange();
    void toolTimeInfoChange(QString text);
    void filterAppliedEntire();
    void toolTipInfoChange(QString text);
    // Another tool (or none) became current, whatever started or ended it.
    void currentToolChange();
    void fileNameChange(QString name);
    void fileSaved(QString path, QImage thumbnail);
    void selectionEditModeChanged(bool on);

private:
    friend KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvContext **context);
    bool readBody(QDataStream &stream);

    KelvLayerManager *m_layerManager = nullptr; // owned
    KelvCanvas *m_canvas = nullptr;
    KelvSelection *m_selection = nullptr;
    KelvHistory *m_history = nullptr;
    KelvHistoryMemo *m_currentMemo = nullptr;
    KelvHistoryMemo *m_lastMemo = nullptr;
    QPointer<IKelvTool> m_currentTool; // forgotten when the tool is deleted
    bool m_undoing = false;
    bool m_batching = false;
    bool m_recording = false;
    bool m_applyingBatch = false;
    bool m_colorPickerMode = false;
    KelvBatchActionRecord *m_batchActionRecord = nullptr;
    QString m_fileName;
    bool m_saveAble = false;
    QString m_damagedOriginal;
    void *m_tag = nullptr;
    int m_currentChannel = 7;
    int m_visibleChannel = 7;
    bool m_editingSelection = false;
    KelvChannel *m_selectionChannelForEditing = nullptr;
    KelvSelectionEditHistory *m_selectionEditHistory = nullptr;
};

// The document body: layers, selection, channels and the selection-editing state.
KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvContext *context);
// Reads a body into a new context the caller owns; no document needs to be current,
// and nothing is recorded in another document's history. A truncated or crafted body
// leaves context null and sets the stream's status.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvContext **context);

#endif // KELVCONTEXT_H
