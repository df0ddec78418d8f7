/*
 * Shows two switches and two numbers of the global settings and stores a change as soon as a
 * control reports it. The numbers are stored by the slots of the spin boxes, so a slider reaches
 * the settings through its spin box. setupUi() connects the on_ slots by name, so they must follow
 * the object names of the form.
 */
#include "KelvInteractionSettings.h"

#include "KelvGlobalSettings.h"
#include "ui_KelvInteractionSettings.h"

KelvInteractionSettings::KelvInteractionSettings(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::KelvInteractionSettingsClass>())
{
    ui->setupUi(this);
    // Each slider and its spin box follow one another both ways.
    connect(ui->histogramSamplingSlider, &QSlider::valueChanged, ui->histogramSamplingSpin, &QSpinBox::setValue);
    // The round trip ends by itself, because setValue() emits nothing when the value is already
    // there.
    connect(ui->histogramSamplingSpin, qOverload<int>(&QSpinBox::valueChanged), ui->histogramSamplingSlider,
            &QSlider::setValue);
    connect(ui->dampingSlider, &QSlider::valueChanged, ui->dampingSpin, &QSpinBox::setValue);
    connect(ui->dampingSpin, qOverload<int>(&QSpinBox::valueChanged), ui->dampingSlider, &QSlider::setValue);
}

KelvInteractionSettings::~KelvInteractionSettings() = default;

void KelvInteractionSettings::refresh()
{
    // All values are read before a control moves: setChecked() and setValue() fire the slots
    // below, which write to the settings in the middle of loading.
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    const bool realtime = settings->isHistogramRealtimeUpdate();
    const bool damping = settings->moveAnimationEnabled();
    const int samples = settings->getHistogramSampleCount();
    const int coefficient = settings->getAnimationDamping();
    ui->histogramRealtimeUpdateCheck->setChecked(realtime);
    ui->dragDampingEffectCheck->setChecked(damping);
    ui->histogramSamplingSpin->setValue(samples);
    ui->dampingSpin->setValue(coefficient);
}

void KelvInteractionSettings::on_histogramRealtimeUpdateCheck_stateChanged(int state)
{
    KelvGlobalSettings::getInstance()->setHistogramRealtimeUpdate(state != 0);
}

void KelvInteractionSettings::on_dragDampingEffectCheck_stateChanged(int state)
{
    KelvGlobalSettings::getInstance()->setMoveAnimationEnabled(state != 0);
}

void KelvInteractionSettings::on_histogramSamplingSpin_valueChanged(int value)
{
    KelvGlobalSettings::getInstance()->setHistogramSampleCount(value);
}

void KelvInteractionSettings::on_dampingSpin_valueChanged(int value)
{
    KelvGlobalSettings::getInstance()->setAnimationDamping(value);
}
