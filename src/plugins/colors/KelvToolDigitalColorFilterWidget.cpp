/*
 * Links the filter's controls and three colour dialogs to the tool. A change by the user runs
 * pushParams(), which copies the whole panel to the tool, and then preview(), which applies it
 * once. In the other direction updateWidget() reads the tool back into the panel. The isUpdating()
 * flag separates the two: while it is false, the slider and combo slots neither push nor preview.
 * The colours are held in m_colors, since the buttons merely display them.
 */
#include "KelvToolDigitalColorFilterWidget.h"

#include "KelvMessageSink.h"
#include "KelvToolDigitalColorFilter.h"
#include "ui_KelvToolDigitalColorFilterWidget.h"

#include <QColorDialog>
#include <QListView>
#include <QSignalBlocker>

KelvToolDigitalColorFilterWidget::KelvToolDigitalColorFilterWidget(QWidget *parent)
    : KelvFilterParamsWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolDigitalColorFilterWidgetClass>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    m_ui->transparentSlider->setRange(1, 100);
    m_ui->transparentSlider->setDecimals(0);
    m_ui->transparentSlider->setSingleStep(1);
    // Matches the tool's starting transparency. Should the slot fire here, nothing is pushed, as
    // no tool is set yet.
    m_ui->transparentSlider->setValue(50);
    m_ui->superpositionCombo->setView(new QListView(m_ui->superpositionCombo));
    m_ui->filterCombo->setView(new QListView(m_ui->filterCombo));
    for (QPushButton *button : {m_ui->darkBtn, m_ui->middleBtn, m_ui->brightBtn})
        button->setProperty("class", tr("no_image"));
    setFixedHeight(250);
    // One dialog per colour role, at the same index as its colour in m_colors. The dialogs have no
    // parent, so the array owns them.
    for (auto &dialog : m_dialogs) {
        dialog = std::make_unique<QColorDialog>();
        connect(dialog.get(), &QColorDialog::currentColorChanged, this,
                &KelvToolDigitalColorFilterWidget::colorDialogChanged);
    }
}

KelvToolDigitalColorFilterWidget::~KelvToolDigitalColorFilterWidget() = default;

void KelvToolDigitalColorFilterWidget::updateWidget()
{
    if (!m_tool)
        return;
    // Without the mute, the first control set would push the others' old values back into the tool
    // and lose what is still to be read.
    setUpdating(false);
    m_colors = {m_tool->getDarkColor(), m_tool->getMiddleColor(), m_tool->getBrightColor()};
    m_ui->transparentSlider->setValue(double(m_tool->getTransparent()));
    m_ui->filterCombo->setCurrentIndex(m_tool->getType());
    m_ui->superpositionCombo->setCurrentIndex(m_tool->getMethod());
    m_ui->monoCheck->setChecked(m_tool->isMono());
    // Called explicitly because the combo sends no change signal when its index is already the
    // right one, and the button colours would then stay stale.
    updateFilterType();
    setUpdating(true);
}

void KelvToolDigitalColorFilterWidget::resetControls()
{
    setUpdating(false);
    m_ui->filterCombo->setCurrentIndex(1);
    m_ui->monoCheck->setChecked(false);
    m_ui->superpositionCombo->setCurrentIndex(0);
    m_colors[Dark] = QColor(255, 128, 128);
    m_colors[Bright] = QColor(255, 186, 117);
    updateFilterType();
    // The slots are muted, so the values are handed over here in one go, followed by a single
    // preview instead of one per control.
    pushParams();
    setUpdating(true);
    preview();
}

// The combo indexes are the tool's type and method numbers, so the order of the entries in the
// form must match the cases in filterPixel().
void KelvToolDigitalColorFilterWidget::pushParams()
{
    if (!m_tool)
        return;
    m_tool->setTransparent(float(m_ui->transparentSlider->value()));
    m_tool->setMono(m_ui->monoCheck->isChecked());
    m_tool->setMethod(m_ui->superpositionCombo->currentIndex());
    m_tool->setType(m_ui->filterCombo->currentIndex());
    m_tool->setDarkColor(m_colors[Dark]);
    m_tool->setMiddleColor(m_colors[Middle]);
    m_tool->setBrightColor(m_colors[Bright]);
}

void KelvToolDigitalColorFilterWidget::updateColorButtons()
{
    // Same order as ColorRole, because the loop pairs buttons and colours by index.
    QPushButton *const buttons[] = {m_ui->darkBtn, m_ui->middleBtn, m_ui->brightBtn};
    for (size_t i = 0; i < m_colors.size(); ++i) {
        // A colour not yet chosen shows as black, as the program reads it.
        const QColor shown = m_colors[i].isValid() ? m_colors[i] : QColor(0, 0, 0);
        buttons[i]->setStyleSheet(QStringLiteral("background:") + shown.name());
    }
}

// The index is one less than the number of colours: 0 shows a single colour through the dark
// button, 1 adds bright, and 2 adds middle. Hidden colours keep their values and are still pushed.
void KelvToolDigitalColorFilterWidget::updateFilterType()
{
    const int type = m_ui->filterCombo->currentIndex();
    m_ui->darkLabel->setText(type == 0 ? tr("Color:") : tr("Dark color:"));
    m_ui->middleLabel->setVisible(type == 2);
    m_ui->middleBtn->setVisible(type == 2);
    m_ui->brightLabel->setVisible(type != 0);
    m_ui->brightBtn->setVisible(type != 0);
    updateColorButtons();
}

void KelvToolDigitalColorFilterWidget::preview()
{
    if (m_tool)
        m_tool->apply();
}

void KelvToolDigitalColorFilterWidget::on_transparentSlider_valueChanged(double)
{
    if (!isUpdating())
        return;
    pushParams();
    preview();
}

void KelvToolDigitalColorFilterWidget::on_superpositionCombo_currentIndexChanged(int)
{
    if (!isUpdating())
        return;
    pushParams();
    preview();
}

// Needs no isUpdating() check, because clicked is not emitted by setChecked(), which
// updateWidget() and resetControls() use.
void KelvToolDigitalColorFilterWidget::on_monoCheck_clicked(bool)
{
    pushParams();
    preview();
}

void KelvToolDigitalColorFilterWidget::on_filterCombo_currentIndexChanged(int)
{
    // The flag is restored to its earlier value rather than set to true, so a change made by
    // updateWidget() or resetControls() stays muted and returns below.
    const bool updating = isUpdating();
    setUpdating(false);
    updateFilterType();
    setUpdating(updating);
    if (!isUpdating())
        return;
    pushParams();
    preview();
}

void KelvToolDigitalColorFilterWidget::on_darkBtn_clicked()
{
    pickColor(Dark);
}

void KelvToolDigitalColorFilterWidget::on_middleBtn_clicked()
{
    pickColor(Middle);
}

void KelvToolDigitalColorFilterWidget::on_brightBtn_clicked()
{
    pickColor(Bright);
}

void KelvToolDigitalColorFilterWidget::pickColor(ColorRole role)
{
    // Copied before the dialog opens, since colorDialogChanged() overwrites the entry in m_colors
    // as the user moves through colours.
    const QColor kept = m_colors[size_t(role)];
    QColorDialog *dialog = m_dialogs[size_t(role)].get();
    {
        const QSignalBlocker quiet(dialog); // the kept colour needs no preview
        dialog->setCurrentColor(kept.isValid() ? kept : QColor(0, 0, 0));
    }
    const bool accepted = KelvMessageSink::getInstance()->execDialog(dialog) == QDialog::Accepted;
    const QColor chosen = dialog->currentColor();
    // Cancelling puts back the kept colour, even an invalid one, although the dialog itself opened
    // on black for it.
    m_colors[size_t(role)] = accepted && chosen.isValid() ? chosen : kept;
    updateColorButtons();
    // Also needed after a cancel: the tool still holds the last colour previewed, and this push
    // and preview undo it.
    pushParams();
    preview();
}

void KelvToolDigitalColorFilterWidget::colorDialogChanged(const QColor &color)
{
    if (!m_tool)
        return;
    // The sender tells which role changed, so this works only as a slot called by one of the
    // dialogs' signals.
    for (size_t i = 0; i < m_dialogs.size(); ++i) {
        if (m_dialogs[i].get() == sender())
            m_colors[i] = color;
    }
    updateColorButtons();
    pushParams();
    preview();
}
