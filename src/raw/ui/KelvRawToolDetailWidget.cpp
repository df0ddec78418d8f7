/*
 * Lays out a checkable form of slider rows and wires each control to a parameter through a Writer
 * callback. A derived panel creates a spin box, hands it to addSliderRow(), then links the pair
 * with linkSquare() or linkMirrored(). In either link just one of the two controls writes, so one
 * user action does not write twice. Writes go through writeAndRender(), which does nothing while
 * the panel may not write.
 */
#include "KelvRawToolDetailWidget.h"

#include "KelvRawTool.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

constexpr int kDetailFormSpacing = 6;
constexpr int kDetailFormMargin = 11;
constexpr int kDetailSliderWidth = 160;

void setDetailGridMetrics(QGridLayout *grid)
{
    grid->setSpacing(kDetailFormSpacing);
    grid->setContentsMargins(kDetailFormMargin, kDetailFormMargin, kDetailFormMargin, kDetailFormMargin);
}

} // namespace

KelvRawToolDetailWidget::KelvRawToolDetailWidget(const QString &formName, const QString &groupTitle, QSize size,
                                                 QWidget *parent)
    : KelvRawToolWidget(parent)
{
    // A name already set by the base class is kept.
    if (objectName().isEmpty())
        setObjectName(formName + QStringLiteral("Class"));
    resize(size);
    setWindowTitle(formName);
    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    setDetailGridMetrics(outer);
    m_groupBox = new QGroupBox(groupTitle, this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    // Unchecking a checkable group box disables the controls inside it.
    m_groupBox->setCheckable(true);
    outer->addWidget(m_groupBox, 0, 0);
    m_grid = new QGridLayout(m_groupBox);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    setDetailGridMetrics(m_grid);
}

double KelvRawToolDetailWidget::squareSpinForSlider(int slider, double divisor)
{
    // The cast makes the product a double, so large positions cannot overflow int. With divisor
    // 100, position 50 gives 25.0; the sign is lost, as -50 gives 25.0 too.
    return double(slider) * slider / divisor;
}

int KelvRawToolDetailWidget::squareSliderForSpin(double spin, double divisor)
{
    // The inverse, truncated to a whole position: with divisor 100, 25.0 gives 50 and 2.0 gives
    // 14, from 14.14. fabs() keeps the root defined for negative values.
    return int(std::sqrt(divisor * std::fabs(spin)));
}

QSlider *KelvRawToolDetailWidget::addSliderRow(const QString &labelName, const QString &label,
                                               const QString &sliderName, int minimum, int maximum,
                                               QAbstractSpinBox *spin)
{
    const int row = m_nextRow;
    // Each call takes two grid rows, 0 and 1, then 2 and 3, so the order of calls is the order on
    // the panel.
    m_nextRow += 2;
    auto *caption = new QLabel(label, m_groupBox);
    caption->setObjectName(labelName);
    auto *slider = new QSlider(Qt::Horizontal, m_groupBox);
    slider->setObjectName(sliderName);
    slider->setRange(minimum, maximum);
    slider->setPageStep(1);
    slider->setMinimumWidth(kDetailSliderWidth);
    m_grid->addWidget(caption, row, 0, 1, 2);
    m_grid->addWidget(slider, row + 1, 0);
    m_grid->addWidget(spin, row + 1, 1);
    return slider;
}

QDoubleSpinBox *KelvRawToolDetailWidget::newDoubleSpin(const QString &name, double minimum, double maximum,
                                                       double step)
{
    auto *spin = new QDoubleSpinBox(m_groupBox);
    spin->setObjectName(name);
    // One decimal also limits what is written: a slider result of 1.96 becomes 2.0 before
    // valueChanged carries it on.
    spin->setDecimals(1);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    return spin;
}

QSpinBox *KelvRawToolDetailWidget::newSpin(const QString &name, int maximum)
{
    auto *spin = new QSpinBox(m_groupBox);
    spin->setObjectName(name);
    // The minimum stays at Qt's default of 0.
    spin->setMaximum(maximum);
    return spin;
}

void KelvRawToolDetailWidget::writeAndRender(const Writer &write, double value)
{
    // Asked before the parameter block is dereferenced. The value is stored before the render is
    // requested, so the render can see it.
    if (!writesParams())
        return;
    write(*KelvRawTool::currentParams(), value);
    getTool()->requestRender();
}

void KelvRawToolDetailWidget::linkSquare(QSlider *slider, QDoubleSpinBox *spin, double divisor, Writer write)
{
    connect(slider, &QSlider::valueChanged, this, [this, spin, divisor](int value) {
        // The slider only moves the spin box, whose own handler does the writing.
        if (isLiveChanges())
            spin->setValue(squareSpinForSlider(value, divisor));
    });
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, slider, divisor, write](double value) {
        // A plain setValue() would emit valueChanged and, on a live panel, let the slider handler
        // replace a typed value with one rounded to a slider position.
        setSliderQuietly(slider, squareSliderForSpin(value, divisor));
        writeAndRender(write, value);
    });
}

void KelvRawToolDetailWidget::linkMirrored(QSlider *slider, QSpinBox *spin, Writer write)
{
    connect(slider, &QSlider::valueChanged, this, [this, spin, write](int value) {
        // The spin box sends the value back to the slider, which already holds it and emits
        // nothing, so the loop ends. A typed value reaches the parameter by moving the slider, so
        // both need the same range.
        spin->setValue(value);
        writeAndRender(write, value);
    });
    connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
}

void KelvRawToolDetailWidget::linkGroup(Writer write, std::function<QString(bool)> historyText)
{
    connect(m_groupBox, &QGroupBox::toggled, this, [this, write, historyText](bool on) {
        // Checked here as well as in writeAndRender(), so that a toggle on a panel that may not
        // write records no history.
        if (!writesParams())
            return;
        writeAndRender(write, on ? 1.0 : 0.0);
        recordHistory(historyText(on));
    });
}

void KelvRawToolDetailWidget::recordOnRelease(QSlider *slider, std::function<QString()> text)
{
    // The text is built at release, so it can show the final value.
    connect(slider, &QSlider::sliderReleased, this, [this, text] { recordHistory(text()); });
}
