#ifndef SLIDERANDSPINBOX_H
#define SLIDERANDSPINBOX_H

#include <QSize>
#include <QString>
#include <QWidget>

class QDoubleSpinBox;
class QHBoxLayout;
class Slider;

// The numeric control of filter option panels: a slider beside a button-less spin box
// that holds the value, its range, step, decimals and suffix. The slider is a coarse
// view with one position per step; an optional pair of functions puts it on a
// non-linear scale. Both functions are used only when both are set.
//
// Built into each plug-in that uses it (hidden symbols), so copies in several
// plug-ins of one process never meet.
class SliderAndSpinBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString color READ color WRITE setColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // Maps a value to the slider's scale, or back.
    using Converter = double (*)(double);

    explicit SliderAndSpinBox(QWidget *parent = nullptr);

    void setRange(double min, double max);
    void setSingleStep(double step);
    void setDecimals(int decimals);
    void setSuffix(const QString &suffix);
    // The value-to-slider function.
    void setConversion(Converter valueToPosition);
    void setValueToPositionConverter(Converter valueToPosition) { setConversion(valueToPosition); }
    // The slider-to-value function.
    void setReverse(Converter positionToValue);
    void setReverseConversion(Converter positionToValue) { setReverse(positionToValue); }
    void setPositionToValueConverter(Converter positionToValue) { setReverse(positionToValue); }

    double value() const;
    QSize spinBoxSizeHint() const;
    void setSpinBoxMinimumWidth(int width);

    QString color() const;
    void setColor(const QString &color);

signals:
    void valueChanged(double value);

public slots:
    void setValue(double value);

private slots:
    void updateSliderValue(double value);
    void updateSpinBoxValue(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasConverters() const;
    double toSliderScale(double value) const;
    void updateSliderRange();

    Slider *m_slider = nullptr;
    QDoubleSpinBox *m_spinBox = nullptr;
    QHBoxLayout *m_layout = nullptr;
    Converter m_toPosition = nullptr;
    Converter m_toValue = nullptr;
    // True while one child follows the other, so that the change is not echoed back.
    bool m_syncing = false;
};

#endif // SLIDERANDSPINBOX_H
