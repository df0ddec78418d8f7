/*
 * Builds the three slider and spin box pairs of the HSL panel and ties them to the current
 * parameter block. The slider is the hub: a spin box edit only moves its slider, and the slider's
 * change handler updates the spin box, writes the parameter and asks the tool for a render.
 * Loading goes through the same handler with writing held off. History texts are read from the
 * spin boxes.
 */
#include "KelvRawToolHslWidget.h"

#include "KelvRawParamHandler.h"
#include "KelvRawToolHslAdjust.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

QString hslFormText(const char *text)
{
    return QCoreApplication::translate("KelvRawToolHslWidgetClass", text);
}

// Returns a reference so that load can read and onSlider can write through one mapping; a value
// other than Hue or Saturation selects lightness.
qint32 &hslParam(KelvRawHslParams &params, KelvRawToolHslWidget::Value value)
{
    if (value == KelvRawToolHslWidget::Hue)
        return params.hue;
    return value == KelvRawToolHslWidget::Saturation ? params.saturation : params.lightness;
}

} // namespace

KelvRawToolHslWidget::KelvRawToolHslWidget(KelvRawToolHslAdjust *tool, QWidget *parent)
    : KelvRawToolWidget(parent)
    , m_tool(tool)
{
    setObjectName(QStringLiteral("KelvRawToolHslWidgetClass"));
    setWindowTitle(hslFormText("HSL Settings"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    addValueRows(Hue, hslFormText("Hue:"), 180);
    addValueRows(Saturation, hslFormText("Saturation:"), 100);
    addValueRows(Lightness, hslFormText("Lightness:"), 100);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
    installFocusFilter();
}

// The constructor must have installed the grid layout first, because the cast below relies on it.
// The enum value picks the object name, the array slot and the rows: Lightness (2) takes rows 4
// and 5, which leaves row 6 for the stretching spacer.
void KelvRawToolHslWidget::addValueRows(Value value, const QString &label, int range)
{
    static const char *const names[] = {"h", "s", "l"};
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *text = new QLabel(label, this);
    text->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal));
    text->setMinimumWidth(160);
    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QLatin1String(names[value]) + QLatin1String("Slider"));
    slider->setRange(-range, range);
    slider->setPageStep(1);
    slider->setMinimumWidth(160);
    auto *spin = new QSpinBox(this);
    spin->setObjectName(QLatin1String(names[value]) + QLatin1String("Spin"));
    spin->setRange(-range, range);
    grid->addWidget(text, 2 * value, 0);
    grid->addWidget(slider, 2 * value + 1, 0);
    grid->addWidget(spin, 2 * value + 1, 1);
    m_sliders[value] = slider;
    m_spins[value] = spin;

    connect(slider, &QSlider::valueChanged, this, [this, value](int position) { onSlider(value, position); });
    // The two connections form a loop that ends by itself, since Qt emits valueChanged only on a
    // real change. Typing 40 moves the slider to 40, onSlider sets the spin box to the 40 it
    // already has, and nothing more is emitted.
    connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
    connect(slider, &QSlider::sliderReleased, this, [this, value] { recordHistory(historyText(value)); });
}

KelvRawTool *KelvRawToolHslWidget::getTool()
{
    return m_tool;
}

void KelvRawToolHslWidget::load()
{
    KelvRawParamHandler *params = KelvRawTool::currentParams();
    if (!params)
        return;
    setLiveChanges(false);
    // Only the sliders are set; their change signals carry the values on to the spin boxes.
    for (Value value : {Hue, Saturation, Lightness})
        m_sliders[value]->setValue(hslParam(params->hsl, value));
    setLiveChanges(true);
}

void KelvRawToolHslWidget::onSlider(Value value, int position)
{
    // Done before the check below, so the spin box follows its slider even while load holds off
    // writing.
    m_spins[value]->setValue(position);
    if (!writesParams())
        return;
    hslParam(KelvRawTool::currentParams()->hsl, value) = position;
    m_tool->requestRender();
}

QVector<QAbstractSpinBox *> KelvRawToolHslWidget::historySpinBoxes() const
{
    return {m_spins[Hue], m_spins[Saturation], m_spins[Lightness]};
}

QString KelvRawToolHslWidget::spinHistoryText(QAbstractSpinBox *spin) const
{
    if (spin == m_spins[Hue])
        return historyText(Hue);
    return historyText(spin == m_spins[Saturation] ? Saturation : Lightness);
}

QString KelvRawToolHslWidget::historyText(Value value) const
{
    static const char *const prefixes[] = {QT_TR_NOOP("Hue: "), QT_TR_NOOP("Saturation: "), QT_TR_NOOP("Lightness: ")};
    return tr(prefixes[value]) + QString::number(m_spins[value]->value());
}
