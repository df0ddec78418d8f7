/*
 * Connects the sliders and spin boxes of the exposure form to the current parameters. Exposure and
 * gamma are written by their spin box handlers, brightness and contrast by their slider handlers,
 * and each write is followed by a render request. load() runs values through the same signals with
 * live changes switched off, so the sliders follow but no parameter is written. History texts are
 * read from the spin boxes, which therefore have to be up to date when a slider is released.
 */
#include "KelvRawToolExposureWidget.h"

#include "KelvRawParamHandler.h"
#include "KelvRawToolExposure.h"
#include "ui_KelvRawToolExposureWidget.h"

#include <cmath>

KelvRawToolExposureWidget::KelvRawToolExposureWidget(KelvRawToolExposure *tool, QWidget *parent)
    : KelvRawToolWidget(parent)
    , m_ui(std::make_unique<Ui::KelvRawToolExposureWidgetClass>())
    , m_tool(tool)
{
    // Creates the controls that connectControls() dereferences, so it has to come first.
    m_ui->setupUi(this);
    connectControls();
    installFocusFilter();
}

// Defined here because the unique_ptr needs the complete form type to delete it, and the header
// only declares that type.
KelvRawToolExposureWidget::~KelvRawToolExposureWidget() = default;

KelvRawTool *KelvRawToolExposureWidget::getTool()
{
    return m_tool;
}

void KelvRawToolExposureWidget::connectControls()
{
    Ui::KelvRawToolExposureWidgetClass &ui = *m_ui;
    connect(ui.exposureSlider, &QSlider::valueChanged, this, &KelvRawToolExposureWidget::onExposureSlider);
    connect(ui.exposureSpin, &QDoubleSpinBox::valueChanged, this, &KelvRawToolExposureWidget::onExposureSpin);
    connect(ui.gammaSlider, &QSlider::valueChanged, this, &KelvRawToolExposureWidget::onGammaSlider);
    connect(ui.gammaSpin, &QDoubleSpinBox::valueChanged, this, &KelvRawToolExposureWidget::onGammaSpin);
    connect(ui.brightnessSlider, &QSlider::valueChanged, this, &KelvRawToolExposureWidget::onBrightnessSlider);
    // The spin box has no handler of its own: a typed value moves the slider, and the slider's
    // handler writes it.
    connect(ui.brightnessSpin, &QSpinBox::valueChanged, ui.brightnessSlider, &QSlider::setValue);
    connect(ui.contrastSlider, &QSlider::valueChanged, this, &KelvRawToolExposureWidget::onContrastSlider);
    connect(ui.contrastSpin, &QSpinBox::valueChanged, ui.contrastSlider, &QSlider::setValue);

    connect(ui.exposureSlider, &QSlider::sliderReleased, this, [this] { recordHistory(exposureText()); });
    connect(ui.gammaSlider, &QSlider::sliderReleased, this, [this] { recordHistory(gammaText()); });
    connect(ui.brightnessSlider, &QSlider::sliderReleased, this, [this] { recordHistory(brightnessText()); });
    connect(ui.contrastSlider, &QSlider::sliderReleased, this, [this] { recordHistory(contrastText()); });
}

void KelvRawToolExposureWidget::load()
{
    const KelvRawParamHandler *params = KelvRawTool::currentParams();
    if (!params)
        return;
    // Setting a spin box emits valueChanged; with live changes on, loading would write the values
    // back and request renders.
    setLiveChanges(false);
    m_ui->exposureSpin->setValue(params->exposure.exposure);
    m_ui->gammaSpin->setValue(params->exposure.gamma);
    // The spin box holds whole numbers, so a fraction is cut off: 12.7 shows as 12.
    m_ui->brightnessSpin->setValue(int(params->exposure.brightness));
    m_ui->contrastSpin->setValue(int(params->exposure.contrast));
    setLiveChanges(true);
}

double KelvRawToolExposureWidget::exposureSpinForSlider(int slider)
{
    // Position 50 gives 0.25 and 100 gives 1.0, so steps are finest near 0. Squaring loses the
    // sign, which the return restores: -50 gives -0.25.
    const double magnitude = double(slider) * slider / 10000.0;
    return slider < 0 ? -magnitude : magnitude;
}

int KelvRawToolExposureWidget::exposureSliderForSpin(double spin)
{
    // Truncated to a whole position: 0.25 gives 50, and 0.3 gives 54, from 54.77.
    const int magnitude = int(std::sqrt(std::fabs(spin) * 10000.0));
    return spin < 0 ? -magnitude : magnitude;
}

double KelvRawToolExposureWidget::gammaSpinForSlider(int slider)
{
    // Position 0 gives gamma 1, 100 gives 0.1 and -100 gives 10, so moving right lowers gamma.
    return std::pow(0.1, slider / 100.0);
}

int KelvRawToolExposureWidget::gammaSliderForSpin(double spin)
{
    // The logarithm to base 0.1, times 100 and truncated toward zero: gamma 2 gives -30, from
    // -30.1. The value must be above 0.
    return int(100.0 * std::log(spin) / std::log(0.1));
}

void KelvRawToolExposureWidget::onExposureSlider(int value)
{
    // While loading, the spin box already holds the exact value, and a coarser slider position
    // must not replace it.
    if (isLiveChanges())
        m_ui->exposureSpin->setValue(exposureSpinForSlider(value));
}

void KelvRawToolExposureWidget::onExposureSpin(double value)
{
    // The slider follows even when nothing may be written, which is how load() positions it.
    setSliderQuietly(m_ui->exposureSlider, exposureSliderForSpin(value));
    if (!writesParams())
        return;
    // Reached only after writesParams() has agreed, so the block is dereferenced without a check
    // of its own.
    KelvRawTool::currentParams()->exposure.exposure = value;
    m_tool->requestRender();
}

void KelvRawToolExposureWidget::onGammaSlider(int value)
{
    if (isLiveChanges())
        m_ui->gammaSpin->setValue(gammaSpinForSlider(value));
}

void KelvRawToolExposureWidget::onGammaSpin(double value)
{
    // As with exposure, the slider takes the nearest position toward zero while the parameter
    // keeps the spin box value.
    setSliderQuietly(m_ui->gammaSlider, gammaSliderForSpin(value));
    if (!writesParams())
        return;
    KelvRawTool::currentParams()->exposure.gamma = value;
    m_tool->requestRender();
}

void KelvRawToolExposureWidget::onBrightnessSlider(int value)
{
    // Updating the spin box sends the same value back to the slider, which ignores it, so this
    // handler is not entered again.
    m_ui->brightnessSpin->setValue(value);
    if (!writesParams())
        return;
    KelvRawTool::currentParams()->exposure.brightness = value;
    m_tool->requestRender();
}

void KelvRawToolExposureWidget::onContrastSlider(int value)
{
    // Done before the write check, so the two controls agree even on a panel that may not write.
    m_ui->contrastSpin->setValue(value);
    if (!writesParams())
        return;
    KelvRawTool::currentParams()->exposure.contrast = value;
    m_tool->requestRender();
}

QVector<QAbstractSpinBox *> KelvRawToolExposureWidget::historySpinBoxes() const
{
    // Each box listed here needs its own text in spinHistoryText().
    return {m_ui->exposureSpin, m_ui->gammaSpin, m_ui->brightnessSpin, m_ui->contrastSpin};
}

QString KelvRawToolExposureWidget::spinHistoryText(QAbstractSpinBox *spin) const
{
    if (spin == m_ui->exposureSpin)
        return exposureText();
    if (spin == m_ui->gammaSpin)
        return gammaText();
    if (spin == m_ui->brightnessSpin)
        return brightnessText();
    // Contrast is the fallback, so a further spin box without a test above would be recorded as
    // contrast.
    return contrastText();
}

QString KelvRawToolExposureWidget::exposureText() const
{
    // Six significant digits without trailing zeros: 0.50 is shown as 0.5.
    return tr("Exposure: ") + QString::number(m_ui->exposureSpin->value(), 'g', 6);
}

QString KelvRawToolExposureWidget::gammaText() const
{
    return tr("Gamma: ") + QString::number(m_ui->gammaSpin->value(), 'g', 6);
}

QString KelvRawToolExposureWidget::brightnessText() const
{
    return tr("Brightness: ") + QString::number(m_ui->brightnessSpin->value());
}

QString KelvRawToolExposureWidget::contrastText() const
{
    return tr("Contrast: ") + QString::number(m_ui->contrastSpin->value());
}

// These accessors are defined here because they need the complete form type.
QSlider *KelvRawToolExposureWidget::exposureSlider() const { return m_ui->exposureSlider; }
QDoubleSpinBox *KelvRawToolExposureWidget::exposureSpin() const { return m_ui->exposureSpin; }
QSlider *KelvRawToolExposureWidget::gammaSlider() const { return m_ui->gammaSlider; }
QDoubleSpinBox *KelvRawToolExposureWidget::gammaSpin() const { return m_ui->gammaSpin; }
QSlider *KelvRawToolExposureWidget::brightnessSlider() const { return m_ui->brightnessSlider; }
QSpinBox *KelvRawToolExposureWidget::brightnessSpin() const { return m_ui->brightnessSpin; }
QSlider *KelvRawToolExposureWidget::contrastSlider() const { return m_ui->contrastSlider; }
QSpinBox *KelvRawToolExposureWidget::contrastSpin() const { return m_ui->contrastSpin; }
