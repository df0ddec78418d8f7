/*
 * Connects the colour range dialog's controls to the tool, which does the computing. A new
 * tolerance goes to the tool, whose thumbnails refreshPreview() then fetches; the two radio
 * buttons choose between the mask and the image. OK and Return apply the selection, Cancel and
 * Escape leave without it, and both ways the tool hides the panel. Until a tool is set, the
 * controls have no effect on a selection.
 */
#include "KelvToolSelectionColorRangeWidget.h"

#include "KelvConfig.h"
#include "KelvToolColorRangeCanvas.h"
#include "KelvToolSelectionColorRange.h"
#include "ui_KelvToolSelectionColorRangeWidget.h"

#include <QKeyEvent>
#include <QListView>

namespace {

QIcon styleIcon(const char *name)
{
    return QIcon(KelvConfig::getStyleImageName(
        QStringLiteral("./data/skin/kelvari_replace_style/icon/selection-mode/") + QLatin1String(name)));
}

} // namespace

KelvToolSelectionColorRangeWidget::KelvToolSelectionColorRangeWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolSelectionColorRangeWidgetClass>())
    , m_newIcon(styleIcon("picker-new.png"))
    , m_addIcon(styleIcon("picker-add.png"))
    , m_substractIcon(styleIcon("picker-substract.png"))
{
    // setupUi() also connects slots named on_object_signal to the controls of that name, so
    // renaming a control or a slot breaks the link without a compile error.
    m_ui->setupUi(this);
    m_ui->comboBox->setView(new QListView(m_ui->comboBox)); // styled by the style sheet
    // The mode buttons have no function: they stay hidden.
    m_ui->modeLabel->hide();
    const std::pair<QAbstractButton *, QIcon *> modes[] = {
        {m_ui->newModeBtn, &m_newIcon}, {m_ui->addModeBtn, &m_addIcon}, {m_ui->substractModeBtn, &m_substractIcon}};
    for (auto [button, icon] : modes) {
        button->hide();
        button->resize(32, 32);
        button->setIcon(*icon);
    }
    // The two connections form a ring that ends by itself, because setValue() emits only on a
    // change: spin box to 60 moves the slider to 60, which sets the spin box to the 60 it already
    // has. Both need the same range, or the narrower one would push its limited value back.
    connect(m_ui->toleranceSpin, qOverload<int>(&QSpinBox::valueChanged), m_ui->toleranceSlider, &QSlider::setValue);
    connect(m_ui->toleranceSlider, &QSlider::valueChanged, m_ui->toleranceSpin, &QSpinBox::setValue);
}

KelvToolSelectionColorRangeWidget::~KelvToolSelectionColorRangeWidget() = default;

QSpinBox *KelvToolSelectionColorRangeWidget::toleranceSpin() const
{
    return m_ui->toleranceSpin;
}

QSlider *KelvToolSelectionColorRangeWidget::toleranceSlider() const
{
    return m_ui->toleranceSlider;
}

QAbstractButton *KelvToolSelectionColorRangeWidget::okButton() const
{
    return m_ui->okBtn;
}

QAbstractButton *KelvToolSelectionColorRangeWidget::cancelButton() const
{
    return m_ui->cancelBtn;
}

QAbstractButton *KelvToolSelectionColorRangeWidget::selectionRadio() const
{
    return m_ui->selectionRadio;
}

QAbstractButton *KelvToolSelectionColorRangeWidget::imageRadio() const
{
    return m_ui->imageRadio;
}

KelvToolColorRangeCanvas *KelvToolSelectionColorRangeWidget::previewCanvas() const
{
    return m_ui->canvas;
}

void KelvToolSelectionColorRangeWidget::refreshPreview()
{
    if (!m_tool)
        return;
    m_ui->canvas->setImage(m_showSelection ? m_tool->getSelectionThumb() : m_tool->getImageThumb());
    m_ui->canvas->update();
}

void KelvToolSelectionColorRangeWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshPreview();
}

void KelvToolSelectionColorRangeWidget::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad carries the keypad modifier, so it is masked out. With Ctrl, Shift
    // or Alt held the keys go to the base class instead.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Escape)
        on_cancelBtn_clicked();
    else if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        on_okBtn_clicked();
    else
        QWidget::keyPressEvent(event);
}

void KelvToolSelectionColorRangeWidget::on_toleranceSpin_valueChanged(int value)
{
    if (!m_tool)
        return;
    // During the tool's busy period this only marks the preview as out of date; the refresh below
    // then shows the old thumbnail until the next view tick brings the new one.
    m_tool->setTolerance(value);
    refreshPreview();
}

void KelvToolSelectionColorRangeWidget::on_okBtn_clicked()
{
    if (m_tool)
        m_tool->apply();
}

void KelvToolSelectionColorRangeWidget::on_cancelBtn_clicked()
{
    // Skips apply(), so the selection stays untouched.
    if (m_tool)
        m_tool->disActive();
}

void KelvToolSelectionColorRangeWidget::on_selectionRadio_clicked()
{
    // Only switches which of the tool's two thumbnails is shown; nothing is computed again.
    m_showSelection = true;
    refreshPreview();
}

void KelvToolSelectionColorRangeWidget::on_imageRadio_clicked()
{
    m_showSelection = false;
    refreshPreview();
}
