#ifndef KELVTOOLTRANSFORM_H
#define KELVTOOLTRANSFORM_H

#include "IKelvTool.h"
#include "KelvCanvas.h"
#include "KelvLayerBase.h"

#include <QCursor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>


class KelvToolTransformWidget;

// Reshapes the active raster layer by a four-corner outline dragged on the canvas: move,
// resize by corners and edges (Shift keeps proportions), rotate about a movable centre,
// and with Ctrl shift an edge or pull a corner freely, previewed through a tessellated
// strip. Leaving after a drag asks whether to bake the shape. Positions are in the
// layer's own pixels.
class KelvToolTransform : public IKelvTool
{
    Q_OBJECT

public:
    enum Mode { None = 0, Move = 1, Handle = 2, CtrlHandle = 3, Rotate = 4, MoveCentre = 5 };

    explicit KelvToolTransform(QObject *parent);
    ~KelvToolTransform() override;

    bool event(QEvent *event) override;
    void active(KelvContext *context) override;
    void disActive() override;
    void init() override;
    void release() override;
    QWidget *getWidget() override;
    void processEvent(QString name) override;

    void setNeedApply(bool needApply) { m_needApply = needApply; }
    void setAngle(float) {}
    bool needApply() const { return m_needApply; }
    bool isTessellated() const { return m_tessellated; }
    QPolygonF quad() const { return m_quad; }
    QPointF centre() const { return m_center; }
    int mode() const { return m_mode; }
    KelvLayerBase *layer() const { return m_layer; }
    KelvToolTransformWidget *panel() const;
    QCursor getCursor(int mode, int hitIndex) const;

public slots:
    void onMousePressed(int x, int y);
    void onMouseReleased(int x, int y);
    void onMouseMoved(int x, int y);
    void onMouseEntered();
    void onMouseWheeled(int delta);
    void onMouseDoubleClicked(int x, int y);
    void onDrawFeedback();

private:
    QPointF getPosInLayer(int x, int y) const;
    float tolerance() const;
    int modeOf(int hitIndex) const;
    void calcCenter();
    void calcTessVertexList();
    void dragTo(QPointF pos);
    // Gives the layer the outline (or its tessellated grid) as the shape the view shows.
    void showShape();
    void apply();
    bool isColorPickerMode() const;
    void drawSquare(QPointF c, float s);
    void drawCenter(QPointF c, float r);

    QPointer<KelvLayerBase> m_layer; // null once the document drops it
    QPointer<KelvCanvas> m_view;
    QPolygonF m_quad;
    QPolygonF m_savedQuad;
    QPointF m_pressPoint;
    QPointF m_center;
    QPointF m_savedCenter;
    bool m_centerMoved = false;
    int m_mode = None;
    int m_hitIndex = 0;
    bool m_pressed = false;
    bool m_tessellated = false;
    bool m_needApply = false;
    float m_handleSize = 10.0f;
    float m_cellSize = 4.0f;
    QList<QPointF> m_gridPoints;
    QList<QPointF> m_tessVertices;
    QPointer<KelvToolTransformWidget> m_panel; // owned
};

#endif // KELVTOOLTRANSFORM_H
