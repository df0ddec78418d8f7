#ifndef KELVSTROKE_H
#define KELVSTROKE_H

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <memory>

class KelvBrush;
class KelvChannel;
class KelvLayer;
class KelvPictureHost;
class KelvSparsePicture;
class KelvStrokeCoverageMap;
class KelvStrokeSegment;

// Everything one painting tool's press-drag-release produces, bound to its target: the
// layer's pixels (target 0), the layer's mask (1) or the selection edited as a channel
// (2). It owns the coverage map of the target's size and the undo picture that collects
// each touched pixel's value before the stroke; the tool hands that picture to its undo
// step and then calls finish(), which starts a fresh one. A stroke object serves press
// after press while the target stays the same.
class KelvStroke
{
public:
    enum Target { LayerPixels = 0, LayerMask = 1, SelectionChannel = 2 };

    // A stroke on the layer's pixels, or on its mask for target 1 when it has one.
    KelvStroke(KelvLayer *layer, int target);
    // A stroke on a single channel.
    KelvStroke(KelvChannel *channel, int target);
    virtual ~KelvStroke();

    KelvStroke(const KelvStroke &) = delete;
    KelvStroke &operator=(const KelvStroke &) = delete;

    virtual void begin(QPointF point);
    virtual void addPoint(QPointF point);
    virtual void setBrush(KelvBrush *brush);
    virtual void setSpacing(float spacing);
    virtual void setOpacity(float opacity);
    virtual void setBlendMode(int mode);
    // Call after the undo picture was taken: the touched cells become untouched, a new
    // undo picture starts and the segment ends.
    virtual void finish();
    // As finish(), resetting the coverage only inside the rectangle.
    virtual void finishInRect(QRect rect);
    virtual void paint();
    // Ends the painting where the user let go (layer coordinates), before finish().
    virtual void paintToEnd(QPointF point);

    int getTarget() const { return m_target; }
    KelvLayer *getLayer() const { return m_layer; }
    KelvChannel *getChannel() const { return m_channel; }
    KelvStrokeSegment *getSegment() const { return m_segment.get(); }
    KelvSparsePicture *getPicture() const { return m_picture; }
    KelvStrokeCoverageMap *getCoverageMap() const { return m_map.get(); }
    QRectF getUpdateRect() const;
    bool isCurveMode() const;
    void setCurveMode(bool on);

protected:
    KelvSparsePicture *newPicture() const;
    // The layer's pixels for target 0; channel targets have none.
    KelvPictureHost *paintedHost() const;
    void endSegment();

    int m_target = LayerPixels;
    KelvLayer *m_layer = nullptr;
    KelvChannel *m_channel = nullptr;
    std::unique_ptr<KelvStrokeSegment> m_segment;
    KelvSparsePicture *m_picture = nullptr; // owned until the undo step takes it
    std::unique_ptr<KelvStrokeCoverageMap> m_map;
};

#endif // KELVSTROKE_H
