#ifndef KELVTOOLMOSAICBRUSH_H
#define KELVTOOLMOSAICBRUSH_H

#include "KelvToolSnapshotPaintBase.h"

#include <QPointer>

#include <memory>

class KelvMosaicPainter;
class KelvToolMosaicBrushWidget;

// The mosaic brush: pixelates what it paints over, each pixel taking one sample of its
// cell from a snapshot of the layer; in restore mode it paints the snapshot's own pixels
// back. The snapshot is taken at activation and refreshed after undo steps only. A hard
// round tip of its own (diameter 99), up to 599 pixels.
class KelvToolMosaicBrush : public KelvToolSnapshotPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolMosaicBrush(QObject *parent);
    ~KelvToolMosaicBrush() override;

    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;

    void setCellSize(int size);
    void setRestoreMode(bool restore);

    KelvToolMosaicBrushWidget *getOptionBar() const;
    KelvMosaicPainter *getMosaicPainter() const { return m_ownPainter.get(); }

protected:
    void setSourcePicture(KelvPictureHost *snapshot) override;

private:
    std::unique_ptr<KelvMosaicPainter> m_ownPainter;
    // The main window may adopt the bar: the tool never deletes it twice.
    QPointer<KelvToolMosaicBrushWidget> m_bar;
};

#endif // KELVTOOLMOSAICBRUSH_H
