/*
 * Keeps the edits, the slider pointers and the tool's table in step with one levels record. A
 * slider move or an edit writes the record first; then the pointers are set from the text of the
 * edits, and the tool rebuilds its table and previews. The edits therefore have to be current
 * before refreshSliders runs. The slots are connected by setupUi through their on_object_signal
 * names, so renaming a slot or its form object alone cuts the link.
 */
#include "KelvChannelLevelsWidget.h"

#include "KelvCanvasHistogram.h"
#include "KelvChannelLevels.h"
#include "KelvMessageSink.h"
#include "ui_KelvChannelLevelsWidget.h"

#include <QDoubleValidator>
#include <QIntValidator>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRgbPosition = 3;

} // namespace

KelvChannelLevelsWidget::KelvChannelLevelsWidget(QWidget *parent)
    : KelvFilterWidget(parent)
    , m_ui(std::make_unique<Ui::KelvChannelLevelsWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->label->hide();
    m_ui->presentCBox->hide();
    m_ui->label_2->hide();
    m_ui->channelCBox->hide();
}

KelvChannelLevelsWidget::~KelvChannelLevelsWidget() = default;

KelvLevelsParameter &KelvChannelLevelsWidget::record()
{
    // A combo box reports -1 when nothing is chosen; the clamp turns that into record 0, so the
    // index stays within the four records.
    const int index = std::clamp(m_ui->channelCBox->currentIndex(), 0, kRgbPosition);
    return m_records[index];
}

// Runs again whenever the tool resets its records, so validators are added only where there are
// none yet. It refreshes the controls without a preview; the tool builds its table afterwards.
void KelvChannelLevelsWidget::initPanel()
{
    if (!m_records)
        return;
    refreshEdits();
    for (QLineEdit *edit : {m_ui->inputLowEdit, m_ui->inputHighEdit, m_ui->outputLowEdit, m_ui->outputHighEdit}) {
        if (!edit->validator())
            edit->setValidator(new QIntValidator(0, 255, edit));
    }
    if (!m_ui->inputMidEdit->validator()) {
        auto *gamma = new QDoubleValidator(KelvLevelsParameter::kMinGamma, KelvLevelsParameter::kMaxGamma, 2,
                                           m_ui->inputMidEdit);
        gamma->setNotation(QDoubleValidator::StandardNotation);
        m_ui->inputMidEdit->setValidator(gamma);
    }
    m_ui->inputColorWidget->setPointers({QColor(0, 0, 0), QColor(128, 128, 128), QColor(255, 255, 255)});
    m_ui->inputColorWidget->setStartColor(QColor(0, 0, 0));
    m_ui->inputColorWidget->setEndColor(QColor(0, 0, 0));
    m_ui->inputColorWidget->setValues({0.0f, 0.5f, 1.0f});
    m_ui->outputColorWidget->setPointers({QColor(0, 0, 0), QColor(255, 255, 255)});
    m_ui->outputColorWidget->setValues({0.0f, 1.0f});
    if (m_ui->channelCBox->currentIndex() == kRgbPosition)
        on_channelCBox_currentIndexChanged(kRgbPosition); // no signal for the same entry
    else
        m_ui->channelCBox->setCurrentIndex(kRgbPosition);
    m_ui->historgram->setHistogram(KelvCanvasHistogram::current());
    // The modes start at 1, so list entry 3 gives mode 4, the same value the channel slot uses for
    // RGB.
    m_ui->historgram->setMode(KelvHistogramWidget::Mode(m_ui->channelCBox->currentIndex() + 1));
}

void KelvChannelLevelsWidget::refreshEdits()
{
    if (!m_records)
        return;
    const KelvLevelsParameter &r = record();
    m_ui->inputLowEdit->setText(QString::number(r.inputLow));
    m_ui->inputMidEdit->setText(QString::number(double(r.gamma), 'f', 2));
    m_ui->inputHighEdit->setText(QString::number(r.inputHigh));
    m_ui->outputLowEdit->setText(QString::number(r.outputLow));
    m_ui->outputHighEdit->setText(QString::number(r.outputHigh));
}

void KelvChannelLevelsWidget::refreshSliders()
{
    const float lo = m_ui->inputLowEdit->text().toFloat() / 255.0f;
    const float hi = m_ui->inputHighEdit->text().toFloat() / 255.0f;
    const float gamma = m_ui->inputMidEdit->text().toFloat();
    // Gamma 1 puts the middle pointer halfway and gamma 2 a quarter of the way from lo to hi: with
    // lo 0.2 and hi 0.6 that is 0.3.
    const float mid = lo + std::pow(0.5f, gamma) * (hi - lo);
    m_ui->inputColorWidget->setValues({lo, mid, hi});
    m_ui->outputColorWidget->setValues(
        {m_ui->outputLowEdit->text().toFloat() / 255.0f, m_ui->outputHighEdit->text().toFloat() / 255.0f});
}

void KelvChannelLevelsWidget::applyChange()
{
    refreshSliders();
    if (!m_tool)
        return;
    m_tool->buildMappingTable();
    m_tool->apply();
}

void KelvChannelLevelsWidget::on_channelCBox_currentIndexChanged(int index)
{
    if (!m_tool || !m_records || index < 0)
        return;
    // Matched by the shown names; only "RGB" is ever chosen while the list is hidden.
    const QString text = m_ui->channelCBox->itemText(index);
    const QStringList names = {tr("RGB"), tr("Red"), tr("Green"), tr("Blue")};
    // An unknown name gives -1, which max turns into 0, the RGB channel. This number is not the
    // list position: RGB is entry 3 there but channel 0 here.
    const int channel = std::max(0, int(names.indexOf(text)));
    m_tool->setChannel(channel);
    m_ui->historgram->setMode(KelvHistogramWidget::Mode(channel == 0 ? 4 : channel));
    refreshEdits();
    refreshSliders();
}

void KelvChannelLevelsWidget::on_inputColorWidget_valueChanged(int pointer, float value)
{
    if (!m_records)
        return;
    KelvLevelsParameter &r = record();
    // Black stays at least one level below white, so this pointer cannot close the input range:
    // with white at 100, a move to level 120 stores 99.
    if (pointer == 0)
        r.inputLow = std::min(KelvLevelsParameter::levelOf(value), r.inputHigh - 1);
    else if (pointer == 1)
        r.gamma = r.midtoneGamma(value);
    else if (pointer == 2)
        r.inputHigh = std::max(KelvLevelsParameter::levelOf(value), r.inputLow + 1);
    // The edits go first because applyChange sets the pointers from their text; a move past the
    // limit thus puts the pointer back at the stored level.
    refreshEdits();
    applyChange();
}

void KelvChannelLevelsWidget::on_outputColorWidget_valueChanged(int pointer, float value)
{
    if (!m_records)
        return;
    KelvLevelsParameter &r = record();
    // Unlike the input levels, the two outputs may meet: with the high one at 100, a move to level
    // 120 stores 100.
    if (pointer == 0)
        r.outputLow = std::min(KelvLevelsParameter::levelOf(value), r.outputHigh);
    else if (pointer == 1)
        r.outputHigh = std::max(KelvLevelsParameter::levelOf(value), r.outputLow);
    refreshEdits();
    applyChange();
}

void KelvChannelLevelsWidget::storeTyped(QLineEdit *edit, KelvLevelsParameter::Level level)
{
    KelvLevelsParameter &r = record();
    const int typed = edit->text().toInt();
    // Read before keep stores the number, so the message names the limits that held when it was
    // typed.
    const int lower = r.lowest(level), upper = r.highest(level);
    if (r.keep(level, typed) != typed) {
        KelvMessageSink::information(QString(), tr("An integer between %1 and %2 is required.\nClosest value is inserted.")
                                                    .arg(lower)
                                                    .arg(upper));
        edit->setText(QString::number(r.level(level)));
    }
    applyChange();
}

void KelvChannelLevelsWidget::on_inputLowEdit_editingFinished()
{
    if (m_records)
        storeTyped(m_ui->inputLowEdit, KelvLevelsParameter::InputLow);
}

void KelvChannelLevelsWidget::on_inputHighEdit_editingFinished()
{
    if (m_records)
        storeTyped(m_ui->inputHighEdit, KelvLevelsParameter::InputHigh);
}

void KelvChannelLevelsWidget::on_outputLowEdit_editingFinished()
{
    if (m_records)
        storeTyped(m_ui->outputLowEdit, KelvLevelsParameter::OutputLow);
}

void KelvChannelLevelsWidget::on_outputHighEdit_editingFinished()
{
    if (m_records)
        storeTyped(m_ui->outputHighEdit, KelvLevelsParameter::OutputHigh);
}

// Qt sends textEdited for typing but not for setText, so refreshEdits does not lead back here. The
// edit is left as typed, since rewriting it with two decimals would disturb the typing.
void KelvChannelLevelsWidget::on_inputMidEdit_textEdited(const QString &text)
{
    if (!m_records)
        return;
    record().gamma = text.toFloat(); // a partial or empty text reads 0
    applyChange();
}

void KelvChannelLevelsWidget::on_okBtn_clicked()
{
    if (m_tool)
        m_tool->ok();
}

void KelvChannelLevelsWidget::on_cancelBtn_clicked()
{
    if (m_tool)
        m_tool->cancel();
}
