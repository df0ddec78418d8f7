#ifndef KELVLAYERSNAPSHOT_H
#define KELVLAYERSNAPSHOT_H

#include <memory>

class KelvLayer;
class KelvPictureHost;

// A painting tool's copy of the active layer's pixels: the unchanged source its strokes
// read, so that a stroke never reads what it has just painted. The tool takes it when it
// is activated, marks it stale when the layer changed under it (a stroke ended, an undo
// step) and brings it up to date with sync; it drops it when it is deactivated.
class KelvLayerSnapshot
{
public:
    KelvLayerSnapshot();
    ~KelvLayerSnapshot();

    KelvLayerSnapshot(const KelvLayerSnapshot &) = delete;
    KelvLayerSnapshot &operator=(const KelvLayerSnapshot &) = delete;

    // A copy of the layer's host picture, marked stale; false (and no snapshot) when the
    // layer has no host picture.
    bool take(KelvLayer *layer);
    // Copies the layer's pixels when the snapshot is stale. False when the layer's
    // picture no longer has the snapshot's size or depth: the owner then stops.
    bool sync(KelvLayer *layer);
    void markStale() { m_valid = false; }
    void drop();

    KelvPictureHost *getPicture() const { return m_picture.get(); }
    bool isValid() const { return m_valid; }

private:
    std::unique_ptr<KelvPictureHost> m_picture;
    bool m_valid = false;
};

#endif // KELVLAYERSNAPSHOT_H
