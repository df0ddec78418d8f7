#ifndef KELVCOLORSLIDERWIDGET_H
#define KELVCOLORSLIDERWIDGET_H

#include "KelvUILibGlobal.h"

#include <QColor>
#include <QImage>
#include <QVector>
#include <QWidget>

// A horizontal slider whose track shows a gradient or the hue spectrum, with coloured
// pointers below it, each holding a value from 0 to 1. A value v sits at x = 4 + v * L,
// L being the width less 9. Clicks move the nearest pointer, drags the picked one, and
// the wheel nudges the pointer of a one-pointer slider.
class KELVUILIB_EXPORT KelvColorSliderWidget : public QWidget
{
    Q_OBJECT

public:
    enum PaintType {
        GradientPaint = 0,
        HuePaint = 1
    };
    // The hue keys in spectrum order; values are taken modulo 6.
    enum HSLColor {
        Red = 0,
        Yellow = 1,
        Green = 2,
        Cyan = 3,
        Blue = 4,
        Magenta = 5
    };

    explicit KelvColorSliderWidget(QWidget *parent = nullptr, PaintType type = GradientPaint);

    void setPaintType(PaintType type);
    PaintType paintType() const { return m_paintType; }
    // Hue sliders only: the strip shows the whole spectrum starting and ending at `first`.
    void setColor(HSLColor first);
    void setStartColor(QColor colour);
    void setEndColor(QColor colour);
    // One colour per pointer; the value list should be at least as long.
    void setPointers(QVector<QColor> colours);
    void setValues(QVector<float> values);
    // Stores the value as given (not clamped) and emits nothing.
    void setValue(float value, int index);
    // 0 for an index without a value.
    float getValue(int index) const;

signals:
    void valueChanged(int index, float value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void buildDefaultHueStrip();
    int pointerCount() const;
    float usableLength() const;
    float valueAt(double x) const;
    void moveSelected(double x);

    int m_selected = -1;
    QColor m_startColor = Qt::black;
    QColor m_endColor = Qt::white;
    QVector<QColor> m_pointerColors{QColor(250, 175, 60)};
    QVector<float> m_values{0.0f};
    PaintType m_paintType = GradientPaint;
    QImage m_hueStrip;
};

#endif // KELVCOLORSLIDERWIDGET_H
