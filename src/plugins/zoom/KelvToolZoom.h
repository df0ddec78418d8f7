#ifndef KELVTOOLZOOM_H
#define KELVTOOLZOOM_H

#include "IKelvTool.h"

#include <QCursor>

class KelvCanvas;

// The zoom tools: a left click on the canvas view zooms one step in (or out) around the
// clicked point, which stays where it is. The document does not change.
class KelvToolZoom : public IKelvTool
{
    Q_OBJECT

public:
    KelvToolZoom(QObject *parent, bool zoomIn);

    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;

    bool isZoomIn() const { return m_zoomIn; }

public slots:
    void onMouseReleased(int x, int y);
    void onMouseEntered();

private:
    KelvCanvas *canvas() const;

    bool m_zoomIn;
    QCursor m_cursor;
};

#endif // KELVTOOLZOOM_H
