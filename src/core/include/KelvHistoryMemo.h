#ifndef KELVHISTORYMEMO_H
#define KELVHISTORYMEMO_H

#include "KelvCoreGlobal.h"

#include <QObject>
#include <QString>

#include <memory>

class KelvContext;
class KelvLayer;
class KelvLayerManager;
class QTemporaryFile;

// One undo step of a document. Every kind but the two picture kinds (types 0 and 1)
// exchanges what it holds with the document's state, so the same undo() redoes.
class KELVCORE_EXPORT KelvHistoryMemo : public QObject
{
    Q_OBJECT

public:
    enum Type {
        PictureModify = 0,
        Param = 1,
        SparseModify = 2,
        Selection = 3,
        LayerListChange = 5,
        CanvasAndLayersChange = 6,
        LayerModify = 7,
        LayerMask = 8,
        LayerMaskCreateOrRemove = 9,
        LayerMaskWhole = 10
    };

    KelvHistoryMemo(KelvContext *context, int type, const QString &name);
    ~KelvHistoryMemo() override;

    virtual int getLayerIndex();
    virtual KelvHistoryMemo *undo() = 0;
    // Bytes of pixels the memo holds in memory (or would, once read back from disk).
    virtual qint64 memoryTaken();
    virtual bool swapToDisk();
    virtual bool swapFromDisk();
    virtual bool hasFullLayer(int layerIndex);
    virtual int getType();

    bool isInDisk() const { return m_inDisk; }
    // Whether the last undo() was refused because the memo's data could not be read
    // back from its swap file: nothing changed, and the step stays where it is.
    bool undoFailed() const { return m_undoFailed; }
    QString getName() const { return m_name; }
    KelvContext *getContext() const { return m_context; }

signals:
    void onUndo(KelvHistoryMemo *memo);
    void onRedo(KelvHistoryMemo *memo);

protected:
    // Sets the document's undoing flag for the life of the object, unless an undo is
    // already running (then ok() is false and nothing may change).
    class UndoScope
    {
    public:
        explicit UndoScope(KelvHistoryMemo *memo);
        ~UndoScope();
        bool ok() const { return m_ok; }
        UndoScope(const UndoScope &) = delete;
        UndoScope &operator=(const UndoScope &) = delete;

    private:
        KelvContext *m_context;
        bool m_ok;
    };

    // Books bytes the memo owns with the memory budget, or returns them; a size the
    // budget does not book (above half of it) is left out both ways.
    static void bookBytes(qint64 size, bool take);

    KelvLayerManager *layers() const;
    // The raster layer with a picture for a permanent index, made active first when asked.
    KelvLayer *rasterLayer(int permanentIndex, bool activate) const;

    QString m_name;
    KelvContext *m_context;
    bool m_inDisk = false;
    bool m_undoFailed = false;
    std::unique_ptr<QTemporaryFile> m_tempFile;
    int m_type;
};

#endif // KELVHISTORYMEMO_H
