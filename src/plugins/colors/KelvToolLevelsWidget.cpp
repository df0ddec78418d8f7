/*
 * Keeps the spin boxes, the slider pointers and the levels record of the listed channel in step. A
 * change on either side goes into the record first; afterChange() then places the pointers and has
 * the tool rebuild its table and apply it. Programmatic setValue() calls fire the same slots as
 * the user's edits, so reloading the boxes can store and rebuild as well, and m_quiet holds back
 * the apply while the channel switches. The slots do nothing until setParameter() has supplied the
 * records, and nothing is rebuilt before setTool().
 */
#include "KelvToolLevelsWidget.h"

#include "KelvCanvasHistogram.h"
#include "KelvToolLevels.h"
#include "ui_KelvToolLevelsWidget.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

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
    // Bindings from a structured binding cannot be captured by name in a C++17 lambda, hence the
    // init captures. editingFinished comes with Enter or loss of focus, when a half-typed number
    // can give way to the kept one.
    for (const auto &[spin, level] : levelSpins()) {
        connect(spin, &QSpinBox::editingFinished, this, [this, spin = spin, level = level] { showKept(spin, level); });
    }
}

std::array<std::pair<QSpinBox *, KelvLevelsParameter::Level>, 4> KelvToolLevelsWidget::levelSpins() const
{
    return {{{m_ui->inputLowSpin, KelvLevelsParameter::InputLow},
             {m_ui->inputHighSpin, KelvLevelsParameter::InputHigh},
             {m_ui->outputLowSpin, KelvLevelsParameter::OutputLow},
             {m_ui->outputHighSpin, KelvLevelsParameter::OutputHigh}}};
}

// Defined here, where the form class is complete: the unique_ptr cannot delete the type that the
// header only declares.
KelvToolLevelsWidget::~KelvToolLevelsWidget() = default;

// The list's index is -1 while nothing is selected; the clamp turns that into record 0. Callers
// check m_records first, as it is dereferenced here.
KelvLevelsParameter &KelvToolLevelsWidget::record()
{
    return m_records[std::clamp(m_ui->channelCBox->currentIndex(), 0, kRgbPosition)];
}

// The first reload and the explicit setMode() matter when the list is already on RGB:
// setCurrentIndex() then emits nothing and the channel slot does not run. On any other channel the
// slot reloads the boxes from the RGB record.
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

// Each setValue() that changes a box runs that box's slot before the next line, so the pointers
// may be placed while later boxes still show old numbers. Callers therefore place the pointers
// again after the reload.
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
    if (!m_records)
        return;
    // The levels as applied: a field may still hold a number being typed.
    const KelvLevelsParameter &r = record();
    const float lo = float(r.inputLow) / 255.0f;
    const float hi = float(r.inputHigh) / 255.0f;
    // The midtone pointer sits at the input whose position between the two points, raised to
    // 1/gamma, gives one half. Gamma 1 puts it midway; gamma 2 with points 0 and 255 puts it at
    // 0.5^2 = 0.25. The gamma comes from the spin box, so that box must be loaded before this
    // runs.
    const float mid = lo + float(std::pow(0.5, m_ui->inputMidSpin->value())) * (hi - lo);
    m_ui->inputColorWidget->setValues({lo, mid, hi});
    m_ui->outputColorWidget->setValues({float(r.outputLow) / 255.0f, float(r.outputHigh) / 255.0f});
}

// The table is rebuilt even under m_quiet, so it follows the records; only the apply is skipped.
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
    // The reload can change up to five boxes, and each change would otherwise apply the tool
    // although no record was edited.
    m_quiet = true;
    reloadSpinBoxes();
    m_quiet = false;
    repositionPointers();
}

void KelvToolLevelsWidget::store(QSpinBox *spin, KelvLevelsParameter::Level level, int value)
{
    // A number being typed stays in its field, so that the 0 of 220 can follow the 22
    // beside a black point of 30; the value applied is kept in range all the same, and
    // the field shows it when editing ends.
    if (record().keep(level, value) != value && !isBeingTyped(spin))
        spin->setValue(record().level(level));
    // Runs even if the value was cut back, because the record may have changed to the limit.
    afterChange();
}

bool KelvToolLevelsWidget::isBeingTyped(QSpinBox *spin)
{
    // Stepping and setting a value rewrite the field, which clears its edited mark.
    const QLineEdit *field = spin->findChild<QLineEdit *>();
    return field && field->isModified();
}

void KelvToolLevelsWidget::showKept(QSpinBox *spin, KelvLevelsParameter::Level level)
{
    if (!m_records || spin->value() == record().level(level))
        return;
    const QSignalBlocker quiet(spin); // the record and the preview have the value already
    spin->setValue(record().level(level));
}

void KelvToolLevelsWidget::afterChange()
{
    repositionPointers();
    rebuildAndApply();
}

void KelvToolLevelsWidget::on_inputLowSpin_valueChanged(int value)
{
    if (m_records)
        store(m_ui->inputLowSpin, KelvLevelsParameter::InputLow, value);
}

void KelvToolLevelsWidget::on_inputMidSpin_valueChanged(double value)
{
    if (!m_records)
        return;
    // Gamma has no partner to stay clear of, so it bypasses store() and goes in as the box
    // delivers it.
    record().gamma = float(value);
    afterChange();
}

void KelvToolLevelsWidget::on_inputHighSpin_valueChanged(int value)
{
    if (m_records)
        store(m_ui->inputHighSpin, KelvLevelsParameter::InputHigh, value);
}

void KelvToolLevelsWidget::on_outputLowSpin_valueChanged(int value)
{
    if (m_records)
        store(m_ui->outputLowSpin, KelvLevelsParameter::OutputLow, value);
}

void KelvToolLevelsWidget::on_outputHighSpin_valueChanged(int value)
{
    if (m_records)
        store(m_ui->outputHighSpin, KelvLevelsParameter::OutputHigh, value);
}

// The input points stay at least one level apart: with a white point of 100, dragging the black
// point to 120 stores 99. The midtone drag changes only gamma, worked out by the record from the
// pointer's position.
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
    // Needed even after the reload: a pointer dragged past its limit can leave the record and the
    // boxes unchanged, and then no slot runs to put the pointer back.
    afterChange();
}

// Here a dragged pointer stops at its partner's level, equality included, before the reload: with
// output high at 200, dragging output low to 220 stores 200.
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
