#ifndef KELVGLTEXTUREPOOL_H
#define KELVGLTEXTUREPOOL_H

#include "KelvCoreGlobal.h"

#include <QHash>

#include <vector>

class QOpenGLContextGroup;

// Colour texture storage given back by deleted textures, kept for the next texture of
// the same size and internal format. On a driver that runs on the CPU a fresh storage
// costs a zeroing pass and the first touch of every page, more than most passes done
// in it; filters, the export and layer activation make and drop the same sizes again
// and again. Only storage of the process's GL context (and its share group) is kept;
// the pool is small, drops its oldest storage first, and is emptied under memory
// shortage and before the context goes. GUI thread only, with that context current.
class KELVCORE_EXPORT KelvGLTexturePool
{
public:
    // Smaller storage is cheap to make and is not kept.
    static constexpr qint64 kSmallestKept = qint64(256) << 10;
    static constexpr int kDefaultCount = 6;
    static constexpr qint64 kDefaultBytes = qint64(512) << 20;

    static KelvGLTexturePool *getInstance();

    // The share group whose storage may be kept; the process's context sets it.
    void setGroup(QOpenGLContextGroup *group);

    // Notes the storage a texture name now has (a whole level 0 of that kind), or that
    // it has none (internal format 0); storage below kSmallestKept is not noted.
    void noteStorage(unsigned handle, int width, int height, int internalFormat);
    // Whether the name has noted storage of that size and kind.
    bool hasStorage(unsigned handle, int width, int height, int internalFormat) const;
    // The name of a kept storage of this kind, now the caller's, or 0.
    unsigned take(int width, int height, int internalFormat);
    // Keeps the name with its noted storage, or deletes it.
    void giveBack(unsigned handle);
    // Clears a storage to transparent black, as a fresh one starts; false when it cannot
    // be drawn into.
    bool clearStorage(unsigned handle);
    // Deletes every kept storage (only with the process's context current).
    void clear();

    int keptCount() const { return int(m_kept.size()); }
    qint64 keptBytes() const;
    // At most `count` storages of at most `bytes` in all; 0 keeps none.
    void setLimits(int count, qint64 bytes);
    int getMaxCount() const { return m_maxCount; }
    qint64 getMaxBytes() const { return m_maxBytes; }

    KelvGLTexturePool(const KelvGLTexturePool &) = delete;
    KelvGLTexturePool &operator=(const KelvGLTexturePool &) = delete;

private:
    KelvGLTexturePool() = default;
    struct Storage {
        int width = 0;
        int height = 0;
        int internalFormat = 0;
    };
    struct Entry {
        unsigned handle;
        Storage storage;
    };
    static qint64 bytesOf(const Storage &storage);
    bool groupIsCurrent() const;
    void dropOldest();

    QHash<unsigned, Storage> m_storage; // colour storage of live textures, by name
    std::vector<Entry> m_kept;          // oldest first
    QOpenGLContextGroup *m_group = nullptr;
    unsigned m_framebuffer = 0;
    int m_maxCount = kDefaultCount;
    qint64 m_maxBytes = kDefaultBytes;
};

#endif // KELVGLTEXTUREPOOL_H
