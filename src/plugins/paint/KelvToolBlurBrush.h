#ifndef KELVTOOLBLURBRUSH_H
#define KELVTOOLBLURBRUSH_H

#include "KelvLayerSnapshot.h"
#include "KelvToolPaintBase.h"

#include <QPointer>

#include <memory>

class KelvBlurSharpenPainter;
class KelvChannel;
class KelvToolBlurSharpenWidget;

// The blur brush (blur mode) and the sharpen brush. Both paint layer pixels, the layer
// mask being edited and the selection being edited. Every stroke reads a snapshot of its
// target as the stroke found it, so going over a place twice in one stroke filters it
// once while a second stroke filters it again. The snapshot is taken when the tool is
// armed for a target (at activation, and again when selection editing starts or ends or
// the layer's mask editing is switched) and refreshed after each stroke and undo step.
class KelvToolBlurBrush : public KelvToolPaintBase
{
    Q_OBJECT

public:
    KelvToolBlurBrush(QObject *parent, bool blurMode);
    ~KelvToolBlurBrush() override;

    void active(KelvContext *context) override;
    void disActive() override;
    QWidget *getWidget() override;
    void afterUndo() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;
    void start(QPointF point) override;
    void end() override;

    void setPaintStrength(float strength);
    // Brings the snapshot up to date with its target; a target other than the one the
    // snapshot was taken for re-arms the tool, a layer that changed size stops it.
    void syncSourcePicture();

    bool isBlurMode() const { return m_blurMode; }
    KelvToolBlurSharpenWidget *getOptionBar() const;
    KelvBlurSharpenPainter *getBlurPainter() const { return m_ownPainter.get(); }
    KelvPictureHost *getLayerSnapshot() const { return m_layerSnapshot.getPicture(); }
    KelvChannel *getChannelSnapshot() const { return m_channelSnapshot.get(); }
    bool isSnapshotValid() const;

public slots:
    void onSelectionEditModeChanged(bool on);

private:
    // The channel a stroke on the current target paints, or null for layer pixels.
    KelvChannel *targetChannel();
    // Takes the snapshot of the current target.
    void arm();
    void dropSnapshots();
    bool armedForCurrentTarget();

    bool m_blurMode = true;
    std::unique_ptr<KelvBlurSharpenPainter> m_ownPainter;
    QPointer<KelvToolBlurSharpenWidget> m_bar;
    KelvLayerSnapshot m_layerSnapshot;
    std::unique_ptr<KelvChannel> m_channelSnapshot;
    QPointer<KelvChannel> m_snapshotChannel; // what the channel snapshot copies
    bool m_channelValid = false;
    int m_armedTarget = -1; // none
    QPointer<KelvContext> m_connectedContext;
};

#endif // KELVTOOLBLURBRUSH_H
