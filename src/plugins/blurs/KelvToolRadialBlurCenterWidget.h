#ifndef KELVTOOLRADIALBLURCENTERWIDGET_H
#define KELVTOOLRADIALBLURCENTERWIDGET_H

#include "KelvFilterWidget.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QVector>

// The radial blur's centre square: 160 by 160 pixels on which the user presses or drags
// the blur's centre, drawn with a sketch of the blur around it (arcs for spin, rays for
// zoom) through a grid of 85 points. It reports the centre as fractions of the square.
class KelvToolRadialBlurCenterWidget : public KelvFilterWidget
{
    Q_OBJECT

public:
    // The square's side in pixels; the sketch is twice that plus one.
    static constexpr int kSide = 160;

    explicit KelvToolRadialBlurCenterWidget(QWidget *parent = nullptr);

    void setAmount(int amount);
    void setMethod(int method);
    void setCenter(QPoint center);

    QPoint center() const { return m_center; }
    const QImage &sketch() const { return m_sketch; }
    const QVector<QPoint> &points() const { return m_points; }
    QSize sizeHint() const override { return QSize(kSide, kSide); }

    // The zoom sketch's segment for a grid point: from `inner` to `outer`.
    static void zoomSegment(int amount, QPoint point, QPoint &inner, QPoint &outer);

signals:
    // The centre divided by the side, on each axis.
    void valueChanged(QPointF center);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawSketch();
    void report();

    int m_amount = 10;
    int m_method = 0;
    QVector<QPoint> m_points;
    QPoint m_center{kSide / 2, kSide / 2};
    QImage m_sketch;
};

#endif // KELVTOOLRADIALBLURCENTERWIDGET_H
