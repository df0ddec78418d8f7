#include "KelvToolLevelsWidget.h"

#include "KelvCanvasHistogram.h"
#include "KelvToolLevels.h"
#include "ui_KelvToolLevelsWidget.h"

#include <QListView>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRgbPosition = 3;

// The tool's channel numbering (0 RGB, 1 red, 2 green, 3 blue) of each list position.
constexpr int kToolChannel[] = {1, 2, 3, 0};

} // namespace

KelvToolLevelsWidget::KelvToolLevelsWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolLevelsWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->channelCBox->setView(new QListView(m_ui->channelCBox));
}

KelvToolLevelsWidget::~KelvToolLevelsWidget() = default;

KelvLevelsParameter &KelvToolLevelsWidget::record()
{
    return m_records[std::clamp(m_ui->channelCBox->currentIndex(), 0, kRgbPosition)];
}

void KelvToolLevelsWidget::initControls()
{
    reloadSpinBoxes();
    m_ui->inputColorWidget->setPointers({Qt::black, QColor(128, 128, 128), Qt::white});
    m_ui->inputColorWidget->setStartColor(Qt::black);
    m_ui->inputColorWidget->setEndColor(Qt::black);
    m_ui->inputColorWidget->setValues({0.0f, 0.5f, 1.0f});
    m_ui->outputColorWidget->setPointers({Qt::black, Qt::white});
    m_ui->outputColorWidget->setValues({0.0f, 1.0f});
    m_ui->channelCBox->setCurrentIndex(kRgbPosition);
    m_ui->historgram->setHistogram(KelvCanvasHistogram::current());
    m_ui->historgram->setMode(KelvHistogramWidget::Mode(kRgbPosition + 1));
}

void KelvToolLevelsWidget::updateWidget()
{
    reloadSpinBoxes();
    repositionPointers();
}

void KelvToolLevelsWidget::reloadSpinBoxes()
{
    if (!m_records)
        return;
    m_ui->inputLowSpin->setValue(record().inputLow);
    m_ui->inputHighSpin->setValue(record().inputHigh);
    m_ui->inputMidSpin->setValue(double(record().gamma));
    m_ui->outputLowSpin->setValue(record().outputLow);
    m_ui->outputHighSpin->setValue(record().outputHigh);
}

void KelvToolLevelsWidget::repositionPointers()
{
    const float lo = float(m_ui->inputLowSpin->value()) / 255.0f;
    const float hi = float(m_ui->inputHighSpin->value()) / 255.0f;
    const float mid = lo + float(std::pow(0.5, m_ui->inputMidSpin->value())) * (hi - lo);
    m_ui->inputColorWidget->setValues({lo, mid, hi});
    m_ui->outputColorWidget->setValues(
        {float(m_ui->outputLowSpin->value()) / 255.0f, float(m_ui->outputHighSpin->value()) / 255.0f});
}

void KelvToolLevelsWidget::rebuildAndApply()
{
    if (!m_tool)
        return;
    m_tool->buildMappingTable();
    if (!m_quiet)
        m_tool->apply();
}

void KelvToolLevelsWidget::on_channelCBox_currentIndexChanged(int index)
{
    if (!m_tool || !m_records || index < 0 || index > kRgbPosition)
        return;
    m_tool->setCurrentChannel(kToolChannel[index]);
    m_ui->historgram->setMode(KelvHistogramWidget::Mode(index + 1));
    m_quiet = true;
    reloadSpinBoxes();
    m_quiet = false;
    repositionPointers();
}

void KelvToolLevelsWidget::store(QSpinBox *spin, int &field, int value, int lower, int upper)
{
    field = std::min(std::max(value, lower), upper);
    if (field != value)
        spin->setValue(field);
    afterChange();
}

void KelvToolLevelsWidget::afterChange()
{
    repositionPointers();
    rebuildAndApply();
}

void KelvToolLevelsWidget::on_inputLowSpin_valueChanged(int value)
{
    if (m_records)
        store(m_ui->inputLowSpin, record().inputLow, value, 0, record().inputHigh - 1);
}

void KelvToolLevelsWidget::on_inputMidSpin_valueChanged(double value)
{
    if (!m_records)
        return;
    record().gamma = float(value);
    afterChange();
}

void KelvToolLevelsWidget::on_inputHighSpin_valueChanged(int value)
{
    if (m_records)
        store(m_ui->inputHighSpin, record().inputHigh, value, record().inputLow + 1, 255);
}

void KelvToolLevelsWidget::on_outputLowSpin_valueChanged(int value)
{
    if (m_records)
        store(m_ui->outputLowSpin, record().outputLow, value, 0, record().outputHigh - 1);
}

void KelvToolLevelsWidget::on_outputHighSpin_valueChanged(int value)
{
    if (m_records)
        store(m_ui->outputHighSpin, record().outputHigh, value, record().outputLow + 1, 255);
}

void KelvToolLevelsWidget::on_inputColorWidget_valueChanged(int pointer, float value)
{
    if (!m_records)
        return;
    KelvLevelsParameter &r = record();
    if (pointer == 0)
        r.inputLow = std::min(KelvLevelsParameter::levelOf(value), r.inputHigh - 1);
    else if (pointer == 1)
        r.gamma = r.midtoneGamma(value);
    else if (pointer == 2)
        r.inputHigh = std::max(KelvLevelsParameter::levelOf(value), r.inputLow + 1);
    else
        return;
    reloadSpinBoxes();
    afterChange();
}

void KelvToolLevelsWidget::on_outputColorWidget_valueChanged(int pointer, float value)
{
    if (!m_records)
        return;
    KelvLevelsParameter &r = record();
    if (pointer == 0)
        r.outputLow = std::min(KelvLevelsParameter::levelOf(value), r.outputHigh);
    else if (pointer == 1)
        r.outputHigh = std::max(KelvLevelsParameter::levelOf(value), r.outputLow);
    else
        return;
    reloadSpinBoxes(); // its handlers keep output low below output high
    afterChange();
}
