#ifndef KELVHISTORY_H
#define KELVHISTORY_H

#include "KelvCoreGlobal.h"

#include <QObject>
#include <QVector>

class KelvContext;
class KelvHistoryMemo;
class KelvLayer;

// A document's undo list. The memos below the current position c are applied; Undo
// steps to the backward target b, Redo to the forward target f. At most a few
// full-picture copies are kept: older steps are trimmed when a new one arrives. A step
// whose memo cannot be read back from its swap file is refused and stays where it is.
// The selection keeps the states that the memos (and the pending filter step) name.
class KELVCORE_EXPORT KelvHistory : public QObject
{
    Q_OBJECT

public:
    explicit KelvHistory(QObject *parent = nullptr);
    ~KelvHistory() override;

    // The document this history belongs to; while unset, the current document.
    void setDocument(KelvContext *document) { m_document = document; }

    // Records a change of the document: takes ownership (null is ignored) and marks the
    // document changed.
    void pushNewMemo(KelvHistoryMemo *memo);
    // Moves the document's pending filter step into the list, as before any other step is
    // recorded. The filter marked the document when it was applied; this changes nothing.
    void pushPendingMemo();
    void stepBackward();
    void stepForward();
    void stepToMemo(int index);
    void stepToPictureFullMemo(int index);
    void stepToPictureParamMemo(int index);
    void undoToSwapType(int index);
    void stepToSelectionMemo(int index) { undoToSwapType(index); }
    void stepToLayerListChangeMemo(int index) { undoToSwapType(index); }
    void stepToCanvasLayersChangeMemo(int index) { undoToSwapType(index); }
    void stepToLayerParamMemo(int index) { undoToSwapType(index); }
    void stepToLayerParamChangeMemo(int index) { undoToSwapType(index); }
    void stepToLayerMaskMemo(int index) { undoToSwapType(index); }
    void stepToLayerMaskCreateOrRemoveMemo(int index) { undoToSwapType(index); }
    void stepToPictureSparseMemo(int index) { undoToSwapType(index); }

    // Deletes the steps waiting to be redone.
    void clearRedoStack();
    // Also drops the document's pending filter step. Asked for during a step, it runs
    // at the end of that step.
    void clearHistory();
    // Enables Undo and Redo as they can go; the document's changed mark stays as it is.
    void updateAction();
    void setCurrentBackwardForwardMemo(int current, int backward, int forward);

    int getMemoCount() const { return m_memos.size(); }
    bool isUndoAble() const { return !m_memos.isEmpty() && m_backward >= 0 && m_backward < m_memos.size(); }
    bool isRedoAble() const { return !m_memos.isEmpty() && m_forward >= 0 && m_forward < m_memos.size(); }
    KelvHistoryMemo *getLatestMemo(int layerIndex) const;
    int getSequenceLength(int layerIndex) const;

    const QVector<KelvHistoryMemo *> &getMemos() const { return m_memos; }
    int getCurrent() const { return m_current; }
    // Whether a step is under way; clearing waits for its end.
    bool isStepping() const { return m_stepDepth > 0; }
    int getBackward() const { return m_backward; }
    int getForward() const { return m_forward; }

public slots:
    // The memory budget is short by excess bytes: swap memos out or clear the list.
    void onMemoryNotEnough(qint64 excess);

signals:
    void historyChanged();

private:
    class StepScope;
    // Where a stepping rule put the pending memo or a copy of a layer's picture.
    struct Insertion {
        int at = -1;
        bool pending = false;
        bool refused = false; // no memory for the copy: the step must not go on
    };

    KelvContext *document() const;
    // Makes layer 0 active when none is and returns the active raster layer, if any.
    KelvLayer *activeRasterLayer() const;
    // A layer's (the active layer's) newest GPU pixels back into its host picture.
    static void syncLayer(KelvLayer *layer);
    void syncActiveLayer() const;
    // Inserts a copy of the current picture of the layer with that permanent index.
    Insertion insertCurrentPicture(int at, int layerIndex);
    bool insertPendingMemo(int at);
    // The pending memo, or else a copy of the layer's current picture.
    Insertion insertCurrentState(int at, int layerIndex);
    // Undoes an insertion of a step that was refused.
    void takeBack(const Insertion &insertion);
    void stepForwardToParamMemo(int index, int layerIndex);
    // Calls undo() on the memos from `from` to `to` in that order; false when one was
    // refused (its data could not be read back), after the exchanges made are undone.
    bool undoRange(int from, int to);
    void appendMemo(KelvHistoryMemo *memo);
    void markDocumentChanged() const;
    void removeFront(int count);
    void dropRedoPart();
    // Lets the selection forget the states no memo can come back to.
    void releaseSelectionStates();
    void refreshView();
    void endStep();

    QVector<KelvHistoryMemo *> m_memos; // owned
    int m_current = 0;
    int m_forward = -1;
    int m_backward = -1;
    KelvContext *m_document = nullptr;
    int m_stepDepth = 0;          // steps under way: the list must not change under them
    bool m_clearDeferred = false; // a clear asked for during a step
    qint64 m_deferredExcess = 0;  // a shortage reported during a step
};

#endif // KELVHISTORY_H
