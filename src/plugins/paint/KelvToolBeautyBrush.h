#ifndef KELVTOOLBEAUTYBRUSH_H
#define KELVTOOLBEAUTYBRUSH_H

#include "KelvLayerSnapshot.h"
#include "KelvToolPaintBase.h"

#include <QPointer>

#include <memory>

class KelvBeautyPainter;
class KelvToolBeautyBrushWidget;

// The beauty brush: where it paints, the layer moves towards a strongly blurred version
// of itself, which smooths skin. The painter's grid of blurred values is built from a
// snapshot of the layer at activation and at each blur radius change; strokes and undo
// steps refresh the snapshot but keep the grid. Layer pixels only.
class KelvToolBeautyBrush : public KelvToolPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolBeautyBrush(QObject *parent);
    ~KelvToolBeautyBrush() override;

    void active(KelvContext *context) override;
    void disActive() override;
    QWidget *getWidget() override;
    void afterUndo() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;
    void end() override;

    void setPaintStrength(float strength);
    void setBlurRadius(int radius);
    // Brings a stale snapshot up to date; a layer that changed size stops the tool.
    void syncSourcePicture();

    KelvToolBeautyBrushWidget *getOptionBar() const;
    KelvBeautyPainter *getBeautyPainter() const { return m_ownPainter.get(); }
    const KelvLayerSnapshot &getSnapshot() const { return m_snapshot; }

private:
    std::unique_ptr<KelvBeautyPainter> m_ownPainter;
    QPointer<KelvToolBeautyBrushWidget> m_bar;
    KelvLayerSnapshot m_snapshot;
};

#endif // KELVTOOLBEAUTYBRUSH_H
