#ifndef KELVRAWTOOLDETAILWIDGET_H
#define KELVRAWTOOLDETAILWIDGET_H

#include "KelvRawToolWidget.h"

#include <functional>

class KelvRawParamHandler;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QSlider;
class QSpinBox;

// The common form of the detail tools' panels: a checkable group box that switches the
// tool, holding rows of a label over a slider with its spin box. Radius-like values sit on
// a square scale: the slider stands for the square root of the value times a divisor.
// Every control writes its parameter and asks the tool for a render only while the panel
// is live; a released slider records one history step.
class KELVRAW_EXPORT KelvRawToolDetailWidget : public KelvRawToolWidget
{
    Q_OBJECT

public:
    using Writer = std::function<void(KelvRawParamHandler &, double)>;

    QGroupBox *groupBox() const { return m_groupBox; }

    // The spin value a slider position stands for, and the slider position of a spin value.
    static double squareSpinForSlider(int slider, double divisor);
    static int squareSliderForSpin(double spin, double divisor);

protected:
    // The form named `formName` ("...Class" as object name unless it has one), of that
    // initial size, with the group box titled `groupTitle`.
    KelvRawToolDetailWidget(const QString &formName, const QString &groupTitle, QSize size, QWidget *parent);

    // A row of the label over both columns and, below it, the slider (at least 160 wide) and
    // its spin box.
    QSlider *addSliderRow(const QString &labelName, const QString &label, const QString &sliderName, int minimum,
                          int maximum, QAbstractSpinBox *spin);
    QDoubleSpinBox *newDoubleSpin(const QString &name, double minimum, double maximum, double step);
    QSpinBox *newSpin(const QString &name, int maximum);

    // Slider and spin box on the square scale; the spin value is written through `write`.
    void linkSquare(QSlider *slider, QDoubleSpinBox *spin, double divisor, Writer write);
    // Slider and spin box that show the same value, written through `write`.
    void linkMirrored(QSlider *slider, QSpinBox *spin, Writer write);
    // The group box switches the tool through `write` and records one of the two texts.
    void linkGroup(Writer write, std::function<QString(bool)> historyText);
    // A released slider records `text()`.
    void recordOnRelease(QSlider *slider, std::function<QString()> text);

private:
    // Writes through `write` and asks for a render, while the panel is live.
    void writeAndRender(const Writer &write, double value);

    QGroupBox *m_groupBox = nullptr;
    QGridLayout *m_grid = nullptr;
    int m_nextRow = 0;
};

#endif // KELVRAWTOOLDETAILWIDGET_H
