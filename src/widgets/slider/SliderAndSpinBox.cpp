#include "SliderAndSpinBox.h"

#include "Slider.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <climits>
#include <cmath>

namespace {

constexpr int kWheelNotch = 120;
constexpr double kRoundingTolerance = 1e-9;

// x truncated toward zero; a quotient that misses a whole number only by rounding
// error counts as that number (0.3 / 0.1 is 3 positions, not 2).
double wholeSteps(double x)
{
    const double nearest = std::round(x);
    if (std::abs(x - nearest) <= kRoundingTolerance * qMax(1.0, std::abs(x)))
        return nearest;
    return std::trunc(x);
}

int toPosition(double steps)
{
    if (!(steps > INT_MIN))
        return INT_MIN;
    if (!(steps < INT_MAX))
        return INT_MAX;
    return int(steps);
}

} // namespace

SliderAndSpinBox::SliderAndSpinBox(QWidget *parent)
    : QWidget(parent)
{
    m_slider = new Slider(this);
    m_spinBox = new QDoubleSpinBox(this);
    m_spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_slider->installEventFilter(this);
    m_spinBox->installEventFilter(this);
    updateSliderRange();

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_slider);
    m_layout->addWidget(m_spinBox);

    connect(m_spinBox, &QDoubleSpinBox::valueChanged, this, &SliderAndSpinBox::valueChanged);
    connect(m_spinBox, &QDoubleSpinBox::valueChanged, this, &SliderAndSpinBox::updateSliderValue);
    connect(m_slider, &QSlider::valueChanged, this, &SliderAndSpinBox::updateSpinBoxValue);
}

void SliderAndSpinBox::setRange(double min, double max)
{
    if (min > max)
        return;
    m_spinBox->setRange(min, max);
    updateSliderRange();
}

void SliderAndSpinBox::setSingleStep(double step)
{
    if (step <= 0 || step == m_spinBox->singleStep())
        return;
    m_spinBox->setSingleStep(step);
    updateSliderRange();
}

void SliderAndSpinBox::setDecimals(int decimals)
{
    // Fewer decimals may round the range, and with it the slider's.
    m_spinBox->setDecimals(decimals);
    updateSliderRange();
}

void SliderAndSpinBox::setSuffix(const QString &suffix)
{
    m_spinBox->setSuffix(suffix);
}

void SliderAndSpinBox::setConversion(Converter valueToPosition)
{
    m_toPosition = valueToPosition;
    updateSliderRange();
}

void SliderAndSpinBox::setReverse(Converter positionToValue)
{
    m_toValue = positionToValue;
    updateSliderRange();
}

double SliderAndSpinBox::value() const
{
    return m_spinBox->value();
}

QSize SliderAndSpinBox::spinBoxSizeHint() const
{
    return m_spinBox->sizeHint();
}

void SliderAndSpinBox::setSpinBoxMinimumWidth(int width)
{
    m_spinBox->setMinimumWidth(width);
}

QString SliderAndSpinBox::color() const
{
    return m_slider->color();
}

void SliderAndSpinBox::setColor(const QString &color)
{
    m_slider->setColor(color);
}

void SliderAndSpinBox::setValue(double value)
{
    // The spin box clamps to its range and rounds to its decimals.
    m_spinBox->setValue(value);
}

bool SliderAndSpinBox::hasConverters() const
{
    return m_toPosition && m_toValue;
}

double SliderAndSpinBox::toSliderScale(double value) const
{
    return hasConverters() ? m_toPosition(value) : value;
}

void SliderAndSpinBox::updateSliderRange()
{
    const double step = m_spinBox->singleStep();
    const double low = toSliderScale(m_spinBox->minimum()) / step;
    const double high = toSliderScale(m_spinBox->maximum()) / step;
    const double top = wholeSteps(high);
    QScopedValueRollback<bool> syncing(m_syncing, true);
    m_slider->setRange(toPosition(wholeSteps(low)), toPosition(top < high ? top + 1 : top));
    m_slider->setValue(toPosition(wholeSteps(toSliderScale(m_spinBox->value()) / step)));
}

void SliderAndSpinBox::updateSliderValue(double value)
{
    if (m_syncing)
        return;
    QScopedValueRollback<bool> syncing(m_syncing, true);
    m_slider->setValue(toPosition(wholeSteps(toSliderScale(value) / m_spinBox->singleStep())));
}

void SliderAndSpinBox::updateSpinBoxValue(int value)
{
    // The slider following the spin box never writes back: a typed or set value stays
    // as it is, even where its slider position stands for another value.
    if (m_syncing)
        return;
    const double scaled = value * m_spinBox->singleStep();
    const double x = hasConverters() ? m_toValue(scaled) : scaled;
    if (x == m_spinBox->value())
        return;
    // On a converted scale a position may lie closer than a step to the shown value:
    // the value moves only by a whole step or more, never by rounding a nearer one up.
    if (hasConverters() && std::abs(x - m_spinBox->value()) < m_spinBox->singleStep() - kRoundingTolerance)
        return;
    QScopedValueRollback<bool> syncing(m_syncing, true);
    m_spinBox->setValue(x);
}

bool SliderAndSpinBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider && event->type() == QEvent::Wheel) {
        const QPoint angle = static_cast<QWheelEvent *>(event)->angleDelta();
        const int steps = (angle.y() != 0 ? angle.y() : angle.x()) / kWheelNotch;
        if (steps != 0)
            m_spinBox->stepBy(steps);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
