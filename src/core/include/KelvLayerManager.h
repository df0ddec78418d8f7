#ifndef KELVLAYERMANAGER_H
#define KELVLAYERMANAGER_H

#include "KelvLayerBase.h"

#include <QDataStream>
#include <QVector>
#include <QVectorIterator>

class KelvTextLayer;

// The layers of one document in stacking order (index 0 at the bottom), the active and
// selected layers, and permanent indices. Every layer it ever held stays alive here so
// that undo steps can bring it back.
class KELVCORE_EXPORT KelvLayerManager : public KelvLayerBase
{
    Q_OBJECT

public:
    KelvLayerManager();
    ~KelvLayerManager() override;

    // The document this manager belongs to; while unset, the current document.
    void setDocument(KelvContext *document) { m_document = document; }

    QVector<KelvLayerBase *> &getLayers() { return m_layers; }
    QVector<KelvLayerBase *> &getSelectedLayers() { return m_selectedLayers; }
    QVector<KelvLayerBase *> &getAllLayers() { return m_allLayers; }
    QVector<KelvLayerBase *> getLayerList() const { return m_layers; }
    void setLayerList(QVector<KelvLayerBase *> layers) { m_layers = layers; }
    QVectorIterator<KelvLayerBase *> getIterator() const { return QVectorIterator<KelvLayerBase *>(m_layers); }
    int getLayerCount() const { return m_layers.size(); }
    KelvLayerBase *getLayer(int index) const { return m_layers.at(index); }
    int getLayerIndex(const KelvLayerBase *layer) const;
    KelvLayerBase *getLayerByPermanentIndex(int permanentIndex) const;
    bool isNewLayer(KelvLayerBase *layer) const { return !m_allLayers.contains(layer); }
    KelvLayerBase *getActiveLayer();
    // The active layer's permanent index, -1 without layers; makes layer 0 active when none was.
    int getActivePermanentIndex();
    int getNextPermanentIndex() const { return m_nextPermanentIndex; }
    void setNextPermanentIndex(int index) { m_nextPermanentIndex = index; }

    void addLayer(KelvLayerBase *layer, bool withMemo);
    void insertLayer(KelvLayerBase *layer, int index, bool);
    void moveLayer(KelvLayerBase *layer, int offset, bool withMemo);
    void deleteLayer(KelvLayerBase *layer, bool withMemo);
    // Frees a layer that has left the list for good: the caller vouches that no undo step
    // can bring it back. False, and nothing done, for a layer in the list or not this
    // manager's.
    bool releaseLayer(KelvLayerBase *layer);
    void setActiveLayer(unsigned index);
    void activeLayerByPermanentIndex(unsigned permanentIndex);
    void unselectDisactiveLayers();
    void updateSelectedLayers();
    void updateLayerList();
    // Under memory pressure: inactive raster layers give up their full-size textures.
    void deleteFullTextureInDisactiveLayers();
    // Replaces a text layer of the stack by a raster layer of its pixels, reaching as
    // far beyond the text as the user asks, in one undo step. False when refused,
    // cancelled, or when nothing of the text lies on the document.
    bool pixelateTextLayer(KelvTextLayer *layer);
    bool pixelateTextLayer(int index);

    // Whether the previous layer drops its full-size texture when a raster layer of
    // this many bytes becomes active, given the free video memory in KiB (-1 unknown).
    static bool dropsPreviousTexture(qint64 neededBytes, qint64 freeKiB);

signals:
    void layerAdd(int index, KelvLayerBase *layer);
    void layerDelete(int index);
    void layerActive(int index);
    void layerChange(int index);
    void layerListChanged();

private slots:
    void onLayerChanged();

private:
    KelvContext *document() const;
    bool applyingBatch() const;
    // The undo step of a list change: the pending memo first, then the list as it was.
    void recordListChange(bool alsoListMemo);
    void adopt(KelvLayerBase *layer);

    QVector<KelvLayerBase *> m_layers;
    QVector<KelvLayerBase *> m_selectedLayers;
    QVector<KelvLayerBase *> m_allLayers; // owned
    KelvLayerBase *m_activeLayer = nullptr;
    int m_nextPermanentIndex = 0;
    KelvContext *m_document = nullptr;
};

KELVCORE_EXPORT QDataStream &operator<<(QDataStream &stream, KelvLayerManager *manager);
// Reads the layer part of a document body into a new manager the caller owns. A
// record that cannot be read, or an unknown tag, fails the whole read cleanly.
KELVCORE_EXPORT QDataStream &operator>>(QDataStream &stream, KelvLayerManager *&manager);
// Reads the layer part into an existing, empty manager without recording undo steps.
KELVCORE_EXPORT bool readLayerPart(QDataStream &stream, KelvLayerManager *manager);

#endif // KELVLAYERMANAGER_H
