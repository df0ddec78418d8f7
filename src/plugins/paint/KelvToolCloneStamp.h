#ifndef KELVTOOLCLONESTAMP_H
#define KELVTOOLCLONESTAMP_H

#include "KelvToolSnapshotPaintBase.h"

#include <QPoint>
#include <QPointer>

#include <memory>

class KelvCloneStampPainter;
class KelvToolBrushWidget;

// The clone stamp: Ctrl + click picks a source point; the first stroke after it fixes the
// offset from the source to the stroke's first point, and every stroke until the next
// pick copies from that offset (aligned cloning). Pixels come from a snapshot of the
// layer, refreshed after each stroke and each undo step, so a stroke never copies its
// own paint. Every pressed move is painted: no busy period and no axis lock.
class KelvToolCloneStamp : public KelvToolSnapshotPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolCloneStamp(QObject *parent);
    ~KelvToolCloneStamp() override;

    void active(KelvContext *context) override;
    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;

    KelvToolBrushWidget *getOptionBar() const;
    KelvCloneStampPainter *getClonePainter() const { return m_ownPainter.get(); }
    bool isSourceChosen() const { return m_sourceChosen; }
    bool isOffsetFixed() const { return m_offsetFixed; }
    QPoint getSourcePoint() const { return m_sourcePoint; }
    QPoint getDestinationPoint() const { return m_destinationPoint; }

public slots:
    void onMousePressed(int x, int y) override;
    void onMouseReleased(int x, int y) override;
    void onMouseMoved(int x, int y) override;
    void onDrawFeedback() override;

protected:
    void setSourcePicture(KelvPictureHost *snapshot) override;

private:
    std::unique_ptr<KelvCloneStampPainter> m_ownPainter;
    QPointer<KelvToolBrushWidget> m_bar;
    bool m_sourceChosen = false;
    bool m_offsetFixed = false;
    QPoint m_sourcePoint;
    QPoint m_destinationPoint;
};

#endif // KELVTOOLCLONESTAMP_H
