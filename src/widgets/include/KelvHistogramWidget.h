#ifndef KELVHISTOGRAMWIDGET_H
#define KELVHISTOGRAMWIDGET_H

#include "KelvUILibGlobal.h"

#include <QColor>
#include <QWidget>

class KelvHistogram;
class QPainter;

// Draws a histogram in a fixed 264 x 100 drawing space scaled to the widget: one channel
// or the colour channels together, as a curve or as vertical bars. Bin i sits at x = 4 + i.
class KELVUILIB_EXPORT KelvHistogramWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mode {
        AllColors = 0,
        Red = 1,
        Green = 2,
        Blue = 3,
        Gray = 4,
        Luminosity = 5
    };

    explicit KelvHistogramWidget(QWidget *parent = nullptr);

    // The histogram is not owned; null stops drawing.
    void setHistogram(KelvHistogram *histogram);
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // True draws curves, false vertical bars.
    void setPlotMode(bool plot);
    bool isPlotMode() const { return m_plot; }

    // One channel against its maximum; a maximum of 0 draws nothing.
    void drawSingleHistogram(int *counts, float maximum, QColor colour, QPainter *painter);
    // The red, green and blue bars of the stored histogram as overlapping colours: gray
    // where all three reach, the secondary colour where two do, the primary where one does.
    // The arguments other than the painter are not used.
    void drawColorHistogram(int *counts, float maximum, QPainter *painter);

public slots:
    void updateHistogram();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawAllColors(QPainter *painter);

    KelvHistogram *m_histogram = nullptr;
    Mode m_mode = AllColors;
    bool m_plot = true;
    int m_height = 98;
};

#endif // KELVHISTOGRAMWIDGET_H
