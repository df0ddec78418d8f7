#ifndef KELVTOOLBUCKET_H
#define KELVTOOLBUCKET_H

#include "KelvToolPaintBase.h"

#include <QCursor>
#include <QPointer>
#include <QTimer>

class KelvPictureHost;
class KelvToolBucketWidget;

// The bucket fill: on a mouse release it fills the region of the active raster layer
// that is connected to the clicked pixel and within the threshold of its colour, inside
// the selection, with the foreground colour laid over the pixels at the opacity. One
// fill at a time: a release before the fill timer's next tick after a fill is ignored.
// The whole work rectangle is saved for undo before any pixel changes. No strokes, no
// outline, no wheel.
class KelvToolBucket : public KelvToolPaintBase
{
    Q_OBJECT

public:
    explicit KelvToolBucket(QObject *parent);
    ~KelvToolBucket() override;

    QWidget *getWidget() override;
    void initParamWidget() override;
    void showWidget() override;
    void hideWidget() override;
    void setToolInfo() override;

    void setThreshold(float threshold) { m_threshold = threshold; }
    float getThreshold() const { return m_threshold; }
    bool isFillBusy() const { return m_fillBusy; }
    KelvToolBucketWidget *getOptionBar() const;
    QCursor getToolCursor() const { return m_cursor; }

public slots:
    void onMousePressed(int x, int y) override;
    void onMouseReleased(int x, int y) override;
    void onMouseMoved(int x, int y) override;
    void onDrawFeedback() override;
    void onMouseEntered() override;
    void onMouseWheeled(int delta) override;
    void onTimeout() override;

private:
    // Grows the region from the seed and lays the colour over it; false when nothing
    // could be filled (no region mask).
    bool fill(KelvLayer *layer, QPoint seed);
    template <class T>
    void fillRows(KelvPictureHost *host, const unsigned char *region, QRect rect, QPoint origin, const T colour[4],
                  int full);

    QPointer<KelvToolBucketWidget> m_bar;
    QCursor m_cursor;
    QTimer m_fillTimer;
    float m_threshold = 32;
    bool m_fillBusy = false;
    bool m_writeMask[3] = {true, true, true}; // blue, green, red
};

#endif // KELVTOOLBUCKET_H
