#ifndef KELVBRUSHPAINTER_H
#define KELVBRUSHPAINTER_H

#include <QColor>
#include <QObject>
#include <QPointF>

class KelvBrush;
class KelvChannel;
class KelvPictureHost;
class KelvSparsePicture;
class KelvStrokeCoverageMap;
class KelvToolPaintBase;

// Paints one dab of a stroke: the tip sampled around a sub-pixel centre, weighted by the
// opacity, blended into the target on the CPU, with the pixel's value before the stroke
// recorded in the stroke's undo picture. Every painting tool has one; tools whose dab
// does something else derive from it and replace paintDab.
//
// This class holds what the tools hand over (tip, opacity, blend mode, colours, target);
// the base paintDab paints nothing.
class KelvBrushPainter : public QObject
{
    Q_OBJECT

public:
    KelvBrushPainter();
    ~KelvBrushPainter() override;

    // The host is null for a single-channel target (a layer mask or the edited selection).
    virtual void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                          QPointF centre);
    // The tip is not owned.
    virtual void setBrush(KelvBrush *brush);

    KelvBrush *getBrush() const { return m_brush; }
    void setOpacity(float opacity) { m_opacity = opacity; }
    float getOpacity() const { return m_opacity; }
    void setBlendMode(int mode) { m_blendMode = mode; }
    int getBlendMode() const { return m_blendMode; }
    void setColors(QColor paint, QColor second);
    QColor getPaintColor() const { return m_paintColor; }
    QColor getSecondColor() const { return m_secondColor; }
    // With false the channel is forgotten.
    void setTarget(bool channelTarget, KelvChannel *channel);
    bool isChannelTarget() const { return m_channelTarget; }
    KelvChannel *getTargetChannel() const { return m_targetChannel; }
    void setTool(KelvToolPaintBase *tool) { m_tool = tool; }
    KelvToolPaintBase *getTool() const { return m_tool; }

protected:
    KelvBrush *m_brush = nullptr;
    float m_opacity = 1.0f;
    int m_blendMode = 0;
    QColor m_paintColor = QColor(0, 0, 0, 255);
    QColor m_secondColor;
    bool m_channelTarget = false;
    KelvChannel *m_targetChannel = nullptr;
    KelvToolPaintBase *m_tool = nullptr;
};

#endif // KELVBRUSHPAINTER_H
