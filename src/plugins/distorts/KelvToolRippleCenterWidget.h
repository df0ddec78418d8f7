#ifndef KELVTOOLRIPPLECENTERWIDGET_H
#define KELVTOOLRIPPLECENTERWIDGET_H

#include "KelvFilterWidget.h"

#include <QPoint>
#include <QPointF>

// The ripple's centre picker: a 160 by 160 pixel square with a cross on the marker,
// which a left click or drag moves. The centre is the marker's pixel position / 160, so
// it moves in steps of 1/160.
class KelvToolRippleCenterWidget : public KelvFilterWidget
{
    Q_OBJECT

public:
    static constexpr int kSide = 160;

    explicit KelvToolRippleCenterWidget(QWidget *parent = nullptr);

    // Puts the marker on the centre (x, y), truncated to whole pixels of the square and
    // kept on it, and sends the centre it now shows.
    void setPosition(float x, float y);
    QPoint marker() const { return m_marker; }

signals:
    void valueChanged(QPointF center);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Sends the marker's centre and repaints.
    void changed();

    QPoint m_marker{kSide / 2, kSide / 2};
};

#endif // KELVTOOLRIPPLECENTERWIDGET_H
