#ifndef KELVSELECTIONPATH_H
#define KELVSELECTIONPATH_H

#include "KelvCoreGlobal.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QVector>
#include <QVectorIterator>

#include <memory>

// The outline a selection tool draws, in canvas pixels: the two opposite corners of a
// rectangle (points 0 and 2 of its four), two opposite corners of an ellipse's box
// (points 0 and 1), or the vertices of a lasso. It can be resampled at an even spacing
// and drawn as a crawling black-and-white dashed line. GUI thread; drawing needs the
// process's GL context current.
class KELVCORE_EXPORT KelvSelectionPath : public QObject
{
    Q_OBJECT

public:
    enum Type { Rectangle = 0, Ellipse = 1, Polygon = 2 };

    // Paths never take a toolkit parent: whoever adds them to a selection hands them over.
    explicit KelvSelectionPath(QObject *parent = nullptr);
    // Copies the points only: the copy is an open, unsampled polygon.
    KelvSelectionPath(KelvSelectionPath *other, QObject *parent = nullptr);
    ~KelvSelectionPath() override;

    QVector<QPointF> &getData() { return m_points; }
    QVectorIterator<QPointF> getIterator() const { return QVectorIterator<QPointF>(m_points); }
    int getPointNumber() const { return int(m_points.size()); }
    void addPoint(float x, float y) { m_points.append(QPointF(x, y)); }
    void addPoint(QPointF point) { m_points.append(point); }
    // (0, 0) outside the list.
    QPointF getPoint(int index) const;
    // Ignores an index outside the list.
    void setPoint(int index, QPointF point);
    // Takes back the point added last (the polygonal lasso's undo of a click).
    void deleteFront();

    // Only a path of more than two points can be closed.
    void setClosed(bool closed);
    bool isClosed() const { return m_closed; }
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }

    bool isSampled() const { return m_sampledVertices != nullptr; }
    int getSampledVertexCount() const { return m_sampledCount; }
    const float *getSampledVertices() const { return m_sampledVertices.get(); }
    const float *getColorList() const { return m_colorList.get(); }
    int getColorPeriod() const { return m_colorPeriod; }
    // Resamples the outline, the closing segment included, for drawing; the points
    // themselves stay. Steps up to 0.1 sample at 0.1.
    void doPathSampling(float step);

    // Draws in the current GL colour and transform; `markPoints` also marks the points.
    void draw(bool markPoints);
    // Draws the sampled outline with its dash pattern, which moves on every 100 ms.
    void drawSampledPath();

private:
    void initColorList(int period);

    QVector<QPointF> m_points;
    bool m_closed = false;
    std::unique_ptr<float[]> m_sampledVertices;
    std::unique_ptr<float[]> m_colorList;
    int m_sampledCount = 0;
    int m_colorPhase = 0;
    int m_colorPeriod = 5;
    int m_type = Polygon;
    QElapsedTimer m_phaseTimer;
};

#endif // KELVSELECTIONPATH_H
