/*
 * Runs the fringe remover's panel, where three controls (spectrum slider, degree field and colour
 * button) edit one hue. Each of their handlers ends in takeHue, which brings all three into line,
 * stores the hue in the tool and may ask for a preview. Going the other way, updateWidget shows
 * the tool's hue without storing it again. Both ways pass through showHue, whose flag tells the
 * panel's own changes from the user's.
 */
#include "KelvToolRPFWidget.h"

#include "KelvControlRange.h"
#include "KelvFilterParams.h"
#include "KelvMessageSink.h"
#include "KelvParabolicScale.h"
#include "KelvToolRPF.h"
#include "ui_KelvToolRPFWidget.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

// One channel of the HSL to RGB conversion, with the thirds stored colours were made with.
double fringeHueChannel(double p, double q, double t)
{
    // One turn is enough to bring t back into 0 to 1, as hueColor passes a hue from 0 to 1 shifted
    // by at most a third.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (6 * t < 1)
        return p + (q - p) * 6 * t;
    if (2 * t < 1)
        return q;
    if (3 * t < 2)
        return p + (q - p) * (0.666666666 - t) * 6;
    return p;
}

} // namespace

KelvToolRPFWidget::KelvToolRPFWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolRPFWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    KelvControlRange{0.1, 255, 1, 0.1}.applyTo(m_ui->radiusSlider);
    m_ui->radiusSlider->setSuffix(tr("Pixels"));
    m_ui->radiusSlider->setConversion(radiusConversion);
    m_ui->radiusSlider->setReverse(radiusReverse);
    KelvControlRange{0, 255, 0, 1}.applyTo(m_ui->thresholdSlider);
    m_ui->thresholdSlider->setSuffix(tr("Pixels"));
    m_ui->hueSlider->setPaintType(KelvColorSliderWidget::HuePaint);
    m_ui->hueSpin->setRange(0, 360);
    m_ui->hueSpin->setSingleStep(1);
    m_ui->hueSpin->setKeyboardTracking(false); // a typed hue counts once it is complete
    m_ui->hueBtn->setProperty("class", tr("no_image"));

    // The right-hand column lines up: the two number fields as wide as the hue field and
    // its button together.
    const int spacing = m_ui->gridLayout->verticalSpacing();
    const int button = m_ui->hueBtn->sizeHint().width();
    const int width = std::max({m_ui->radiusSlider->spinBoxSizeHint().width(),
                                m_ui->thresholdSlider->spinBoxSizeHint().width(),
                                m_ui->hueSpin->sizeHint().width() + button + spacing}) + 8;
    m_ui->radiusSlider->setSpinBoxMinimumWidth(width);
    m_ui->thresholdSlider->setSpinBoxMinimumWidth(width);
    // Field, button and half the spacing add up to the common width: with a width of 94, a button
    // of 30 and a spacing of 6 the field gets 61.
    m_ui->hueSpin->setFixedWidth(width - button - spacing / 2);

    // Connected last, so none of the set-up above reaches the hue handlers.
    connect(m_ui->hueSlider, &KelvColorSliderWidget::valueChanged, this, &KelvToolRPFWidget::hueSliderChanged);
    connect(m_ui->hueSpin, &QSpinBox::valueChanged, this, &KelvToolRPFWidget::hueSpinChanged);
    connect(m_ui->hueBtn, &QPushButton::clicked, this, &KelvToolRPFWidget::hueButtonClicked);
}

KelvToolRPFWidget::~KelvToolRPFWidget() = default;

KelvToolRPF *KelvToolRPFWidget::tool() const
{
    // The cast is unchecked, so this panel may only be given the parameters of a KelvToolRPF.
    // Callers must expect null while there are no parameters.
    return params() ? static_cast<KelvToolRPF *>(params()->tool()) : nullptr;
}

void KelvToolRPFWidget::updateWidget()
{
    if (KelvToolRPF *served = tool())
        showHue(served->getHue());
    KelvFilterParamsWidget::updateWidget();
}

void KelvToolRPFWidget::showHue(float hue)
{
    // QSpinBox emits valueChanged from within setValue, so the flag must be up before the field is
    // touched. Otherwise a stored 0.8333333, shown as 299, would come back as 299 / 360 =
    // 0.8305556 and replace the exact hue.
    const QScopedValueRollback<bool> showing(m_showingHue, true);
    m_ui->hueSlider->setValue(hue, 0);
    m_ui->hueSpin->setValue(int(double(hue) * 360)); // truncated: 0.8333333 shows 299
    updateColorBtn(hue);
}

QColor KelvToolRPFWidget::hueColor(double hue)
{
    // Wraps any hue into 0 to 1: -0.25 becomes 0.75 and 1 becomes 0.
    hue -= std::floor(hue);
    const double q = 1, p = 0; // saturation 1, lightness 0.5
    const double r = fringeHueChannel(p, q, hue + 0.333333333), g = fringeHueChannel(p, q, hue),
                 b = fringeHueChannel(p, q, hue - 0.333333333);
    return QColor(int(r * 255), int(g * 255), int(b * 255), 255);
}

void KelvToolRPFWidget::updateColorBtn(float hue)
{
    m_ui->hueBtn->setStyleSheet(QStringLiteral("background:") + hueColor(hue).name());
}

void KelvToolRPFWidget::takeHue(float hue, bool always)
{
    KelvToolRPF *served = tool();
    if (!served)
        return;
    showHue(hue);
    served->setHue(hue);
    // A move on the spectrum slider previews at once; the field and the button do so only while
    // the panel is updating.
    if (always || isUpdating())
        served->apply();
}

void KelvToolRPFWidget::hueSliderChanged(int, float hue)
{
    // The slider reports only what the user does.
    takeHue(hue, true);
}

void KelvToolRPFWidget::hueSpinChanged(int degrees)
{
    if (!m_showingHue) // typed by the user, not set by the panel
        takeHue(degrees / 360.0f, false);
}

void KelvToolRPFWidget::hueButtonClicked()
{
    const QColor picked = KelvMessageSink::getColor(hueColor(m_ui->hueSlider->getValue(0)));
    // Nothing picked, or a grey, which has no hue to take.
    if (!picked.isValid() || picked.hslHueF() < 0)
        return;
    // Only the hue is kept: picking (255, 128, 128) stores hue 0, and the button then shows pure
    // red.
    takeHue(float(picked.hslHueF()), false);
}

double KelvToolRPFWidget::radiusConversion(double radius)
{
    return KelvParabolicScale::toPosition(radius);
}

double KelvToolRPFWidget::radiusReverse(double position)
{
    return KelvParabolicScale::toRadius(position);
}
