/*
 * Keeps the ordered layer list of a document, its active layer and its selection, and reads and
 * writes them as a stream. Two lists matter: m_layers holds what is in the stack, m_allLayers what
 * the manager must delete, including layers taken off the stack. Changes record history first,
 * then alter the list, then move the activation, which also decides whether the previous layer
 * gives up its texture. Permanent indices identify layers independently of their position. While a
 * batch is being applied, most notifications are held back and deleted layers are destroyed at
 * once.
 */
#include "KelvLayerManager.h"

#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGpuManager.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvMemoLayerListChange.h"
#include "KelvSafeStream.h"
#include "KelvTextLayer.h"

#include <QSet>

#include <limits>
#include <memory>

namespace {

// These tags are written into the stream and compared on reading, so changing one makes existing
// data unreadable.
const char kRasterTag[] = "KelvLayer";
const char kTextTag[] = "KelvTextLayer";
constexpr qint64 kKeptFreeBytes = qint64(128) << 20;

KelvLayer *asRaster(KelvLayerBase *layer)
{
    return layer && layer->getType() == KelvLayerBase::RasterLayer ? qobject_cast<KelvLayer *>(layer) : nullptr;
}

} // namespace

KelvLayerManager::KelvLayerManager()
    : KelvLayerBase(QStringLiteral("KelvManager"), nullptr)
{
}

// Deletion goes through m_allLayers because layers removed by deleteLayer() are found only there;
// m_layers merely loses its pointers.
KelvLayerManager::~KelvLayerManager()
{
    if (m_activeLayer)
        m_activeLayer->disactive(false);
    qDeleteAll(m_allLayers);
    m_allLayers.clear();
    m_layers.clear();
}

KelvContext *KelvLayerManager::document() const
{
    return m_document ? m_document : KelvContextManager::getInstance()->getCurrentContext();
}

bool KelvLayerManager::applyingBatch() const
{
    KelvContext *context = document();
    return context && context->isApplyingBatch();
}

int KelvLayerManager::getLayerIndex(const KelvLayerBase *layer) const
{
    return layer ? int(m_layers.indexOf(const_cast<KelvLayerBase *>(layer))) : -1;
}

KelvLayerBase *KelvLayerManager::getLayerByPermanentIndex(int permanentIndex) const
{
    for (KelvLayerBase *layer : m_layers) {
        if (layer->getPermanentIndex() == permanentIndex)
            return layer;
    }
    return nullptr;
}

// Not a plain getter: with layers present but none active it activates layer 0, with the texture
// work and signals that brings.
KelvLayerBase *KelvLayerManager::getActiveLayer()
{
    if (m_layers.isEmpty())
        return nullptr;
    if (!m_activeLayer)
        setActiveLayer(0);
    return m_activeLayer;
}

int KelvLayerManager::getActivePermanentIndex()
{
    KelvLayerBase *active = getActiveLayer(); // layer 0 when none was active
    return active ? active->getPermanentIndex() : -1;
}

// Callers run this before touching the list. The pending memo goes first so that the steps stay in
// the order they happened.
void KelvLayerManager::recordListChange(bool alsoListMemo)
{
    KelvContext *context = document();
    KelvHistory *history = context ? context->getHistory() : nullptr;
    if (!history)
        return;
    history->pushPendingMemo();
    if (alsoListMemo)
        history->pushNewMemo(new KelvMemoLayerListChange(context, this));
}

// Gives a number only to a layer still at -1, so one that returns to the list keeps the number by
// which undo finds it.
void KelvLayerManager::adopt(KelvLayerBase *layer)
{
    if (isNewLayer(layer))
        m_allLayers.append(layer);
    if (layer->getPermanentIndex() == -1)
        layer->setPermanentIndex(m_nextPermanentIndex++);
}

void KelvLayerManager::addLayer(KelvLayerBase *layer, bool withMemo)
{
    if (!layer || m_layers.contains(layer))
        return;
    // The first layer of an empty list pushes only the pending memo, without a list change step.
    if (withMemo)
        recordListChange(!m_layers.isEmpty());
    if (isNewLayer(layer))
        m_allLayers.append(layer);
    if (m_layers.isEmpty()) {
        m_layers.append(layer);
    } else {
        if (!m_activeLayer)
            setActiveLayer(0);
        // The new layer goes directly above the active one: with B active, A B C becomes A B new
        // C.
        const int active = getLayerIndex(m_activeLayer);
        m_layers.insert(active >= 0 ? active + 1 : m_layers.size(), layer);
    }
    adopt(layer);
    if (!applyingBatch())
        emit layerListChanged();
    // Activation has to come before unselecting, which spares only the active layer.
    setActiveLayer(unsigned(getLayerIndex(layer)));
    unselectDisactiveLayers();
    // The unique connection keeps a layer that was removed and added again from reporting each
    // change twice.
    connect(layer, &KelvLayerBase::layerChanged, this, &KelvLayerManager::onLayerChanged, Qt::UniqueConnection);
}

// The index is clamped: with four layers, -3 inserts at 0 and 99 appends. Unlike addLayer(), this
// neither activates the layer nor emits a signal.
void KelvLayerManager::insertLayer(KelvLayerBase *layer, int index, bool)
{
    if (!layer)
        return;
    m_layers.insert(qBound(0, index, int(m_layers.size())), layer);
    adopt(layer);
}

void KelvLayerManager::moveLayer(KelvLayerBase *layer, int offset, bool withMemo)
{
    if (withMemo)
        recordListChange(true);
    const int from = getLayerIndex(layer);
    const int to = from + offset;
    if (from < 0 || to < 0 || to >= m_layers.size())
        return;
    m_layers.move(from, to);
    if (!applyingBatch())
        emit layerListChanged();
}

void KelvLayerManager::deleteLayer(KelvLayerBase *layer, bool withMemo)
{
    const bool batch = applyingBatch();
    if (withMemo && !batch)
        recordListChange(true);
    const int index = getLayerIndex(layer);
    if (index < 0)
        return;
    // Picks the neighbour while the old indices still hold: deleting 3 activates 2, deleting 0
    // activates 1. For a sole layer, 1 is out of range, which clears the active layer.
    setActiveLayer(index == 0 ? 1u : unsigned(index - 1));
    if (KelvLayer *raster = asRaster(layer)) {
        // Place 1 means the host picture lacks the newest pixels, so they are read back before the
        // textures go.
        if (raster->getLatestPlace() == 1)
            raster->fboTextureToHost(true);
        raster->deleteTextures();
    }
    m_layers.removeAt(index);
    if (m_activeLayer == layer)
        m_activeLayer = nullptr;
    updateSelectedLayers();
    // Outside a batch the layer stays in m_allLayers, so its object remains usable for a later
    // restore.
    if (batch) {
        m_allLayers.removeOne(layer);
        delete layer;
        return;
    }
    emit layerListChanged();
}

bool KelvLayerManager::releaseLayer(KelvLayerBase *layer)
{
    // The order of the tests matters: removeOne() alters the ownership list, so it must not run
    // for a layer still in the stack.
    if (!layer || m_layers.contains(layer) || !m_allLayers.removeOne(layer))
        return false;
    m_selectedLayers.removeAll(layer);
    if (m_activeLayer == layer)
        m_activeLayer = nullptr;
    delete layer;
    return true;
}

// With 600 MiB free the limit is a third, 200 MiB; below 192 MiB free, the 128 MiB reserve decides
// instead. Unknown memory, -1 KiB, gives negative limits and so drops the texture.
bool KelvLayerManager::dropsPreviousTexture(qint64 neededBytes, qint64 freeKiB)
{
    const qint64 free = freeKiB * 1024;
    return neededBytes >= free / 3 || neededBytes >= free - kKeptFreeBytes;
}

void KelvLayerManager::setActiveLayer(unsigned index)
{
    // A -1 cast to unsigned becomes huge and lands here too, clearing the active layer.
    if (index >= unsigned(m_layers.size())) {
        m_activeLayer = nullptr;
        return;
    }
    KelvLayerBase *layer = m_layers.at(int(index));
    KelvLayer *raster = asRaster(layer);
    // An active raster layer that has lost its full-size texture goes on, so that active() runs
    // again.
    if (layer == m_activeLayer && raster && raster->getEntireTexture())
        return;
    if (m_activeLayer && m_activeLayer != layer) {
        bool drop = true;
        if (layer->getType() == TextLayer)
            drop = false;
        else if (raster)
            drop = dropsPreviousTexture(qint64(raster->getWidth()) * raster->getHeight() * 4,
                                        KelvGpuManager::getInstance()->getAvailableMemory());
        m_activeLayer->disactive(drop);
    }
    m_activeLayer = layer;
    layer->active();
    layer->setSelected(true);
    updateSelectedLayers();
    if (!applyingBatch()) {
        emit layerActive(int(index));
        emit layerListChanged();
    }
}

// An unknown number leaves the active layer as it is, whereas setActiveLayer() clears it for a bad
// index.
void KelvLayerManager::activeLayerByPermanentIndex(unsigned permanentIndex)
{
    const int index = getLayerIndex(getLayerByPermanentIndex(int(permanentIndex)));
    if (index >= 0)
        setActiveLayer(unsigned(index));
}

void KelvLayerManager::unselectDisactiveLayers()
{
    for (KelvLayerBase *layer : m_layers) {
        if (layer != m_activeLayer)
            layer->setSelected(false);
    }
    updateSelectedLayers();
    emit layerListChanged();
}

// Rebuilt from the layers' own flags, so the selection follows stack order, not the order of
// selecting.
void KelvLayerManager::updateSelectedLayers()
{
    m_selectedLayers.clear();
    for (KelvLayerBase *layer : m_layers) {
        if (layer->isSelected())
            m_selectedLayers.append(layer);
    }
}

void KelvLayerManager::updateLayerList()
{
    if (document() && !applyingBatch())
        emit layerListChanged();
}

void KelvLayerManager::onLayerChanged()
{
    // A removed layer stays connected, but its index is -1 and its signal is ignored.
    const int index = getLayerIndex(qobject_cast<KelvLayerBase *>(sender()));
    if (index < 0 || !document() || applyingBatch())
        return;
    emit layerChange(index);
    emit layerListChanged();
}

void KelvLayerManager::deleteFullTextureInDisactiveLayers()
{
    for (KelvLayerBase *layer : m_layers) {
        KelvLayer *raster = asRaster(layer);
        if (!raster || raster == m_activeLayer)
            continue;
        raster->deleteFullTexture();
        // Place 0 names the host picture as the current copy, from which the texture is built when
        // next needed.
        raster->setLatestPlace(0);
    }
}

QDataStream &operator<<(QDataStream &stream, KelvLayerManager *manager)
{
    // Only layers that have a record are counted, so the count always matches.
    QVector<KelvLayerBase *> written;
    for (KelvLayerBase *layer : manager->getLayers()) {
        if (qobject_cast<KelvLayer *>(layer) || qobject_cast<KelvTextLayer *>(layer))
            written.append(layer);
    }
    // The reader expects this order: next index, count, then a tag and a record for each layer.
    stream << qint32(manager->getNextPermanentIndex()) << qint32(written.size());
    for (KelvLayerBase *layer : written) {
        if (auto *text = qobject_cast<KelvTextLayer *>(layer))
            stream << QString::fromLatin1(kTextTag) << text;
        else
            stream << QString::fromLatin1(kRasterTag) << qobject_cast<KelvLayer *>(layer);
    }
    return stream;
}

// Undo finds layers by their permanent index, so two layers sharing one, or a next index
// not above them all, would let a step act on the wrong layer. A freshly read document
// has no undo steps yet: the later of two equal numbers gets a fresh one.
static bool renumberDuplicates(QDataStream &stream, KelvLayerManager *manager)
{
    QSet<int> seen;
    QVector<KelvLayerBase *> renumber;
    qint64 highest = -1;
    for (KelvLayerBase *layer : manager->getLayers()) {
        const int index = layer->getPermanentIndex();
        if (index < 0 || seen.contains(index)) {
            renumber.append(layer);
            continue;
        }
        seen.insert(index);
        highest = qMax<qint64>(highest, index);
    }
    // Indices 3, 5, 3, -1 with a stored next of 4 start at 6: the second 3 becomes 6, the -1
    // becomes 7, and 8 is stored. The sum is taken in 64 bits so that the limit test itself cannot
    // overflow.
    qint64 next = qMax<qint64>(manager->getNextPermanentIndex(), highest + 1);
    if (next + renumber.size() > std::numeric_limits<int>::max())
        return KelvSafeStream::fail(stream, QDataStream::ReadCorruptData);
    for (KelvLayerBase *layer : renumber)
        layer->setPermanentIndex(int(next++));
    manager->setNextPermanentIndex(int(next));
    return true;
}

bool readLayerPart(QDataStream &stream, KelvLayerManager *manager)
{
    qint32 nextIndex = 0, count = 0;
    stream >> nextIndex >> count;
    // Every record holds at least a tag and a picture header.
    if (stream.status() != QDataStream::Ok || count < 0 || !KelvSafeStream::countFits(stream, count, 16))
        return KelvSafeStream::fail(stream, QDataStream::ReadCorruptData);
    // Set before any layer is added, since adopt() draws from it for records without a number.
    manager->setNextPermanentIndex(nextIndex);
    for (qint32 i = 0; i < count; ++i) {
        QString tag;
        if (!KelvSafeStream::readString(stream, tag))
            return false;
        if (tag == QLatin1String(kTextTag)) {
            KelvTextLayer *text = nullptr;
            stream >> text;
            if (!text)
                return false;
            manager->addLayer(text, false);
            continue;
        }
        if (tag != QLatin1String(kRasterTag))
            return KelvSafeStream::fail(stream, QDataStream::ReadCorruptData);
        KelvLayer *layer = nullptr;
        stream >> layer;
        if (!layer)
            return false;
        // Each added layer becomes active and the next goes directly above it, which preserves the
        // stream's order.
        manager->addLayer(layer, false);
        layer->setLatestPlace(0);
    }
    return renumberDuplicates(stream, manager);
}

QDataStream &operator>>(QDataStream &stream, KelvLayerManager *&manager)
{
    auto read = std::make_unique<KelvLayerManager>();
    // On failure the partly filled manager is destroyed with the layers it owns, and the caller
    // receives null.
    manager = readLayerPart(stream, read.get()) ? read.release() : nullptr;
    return stream;
}
