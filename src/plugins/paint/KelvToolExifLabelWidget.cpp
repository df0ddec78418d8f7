/*
 * Turns the panel's controls into settings on the bound tool and has it lay the label out again. A
 * slot that changes a setting hands the new value to the tool and then calls refresh(), which ends
 * in updateLabel(). Tag choices go through sendKeys(), which reads the selection back from the
 * list itself. Two flags hold signals back: m_ready stops refresh() while controls are being
 * filled, and m_guard stops the list slots from answering selection changes they cause themselves.
 * Until bindTool() has been called, changes stay within the panel.
 */
#include "KelvToolExifLabelWidget.h"

#include "KelvExivManager.h"
#include "KelvMessageSink.h"
#include "KelvToolExifLabel.h"
#include "ui_KelvToolExifLabelWidget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int kExifSizeIndex = 6; // 12 points among the standard sizes
constexpr int kExifStartMargin = 5;

} // namespace

KelvToolExifLabelWidget::KelvToolExifLabelWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolExifLabelWidgetClass>())
    , m_posButtonGroup(new QButtonGroup(this))
{
    // Named before the form connects its slots by name.
    m_posButtonGroup->setObjectName(QStringLiteral("posButtonGroup"));
    m_ui->setupUi(this);
    initControls();
}

// Defaulted here, where the form class is complete: the header only declares it, and the
// unique_ptr needs the full type to delete it.
KelvToolExifLabelWidget::~KelvToolExifLabelWidget() = default;

void KelvToolExifLabelWidget::initControls()
{
    // setupUi() has already connected the slots, so filling the controls fires some of them;
    // m_ready is off to keep refresh() quiet meanwhile.
    m_ready = false;
    const char *places[] = {QT_TR_NOOP("top left"),    QT_TR_NOOP("top center"),    QT_TR_NOOP("top right"),
                            QT_TR_NOOP("center left"), QT_TR_NOOP("center"),        QT_TR_NOOP("center right"),
                            QT_TR_NOOP("bottom left"), QT_TR_NOOP("bottom center"), QT_TR_NOOP("bottom right")};
    auto *grid = new QGridLayout(m_ui->posGroupBox);
    // The array only marks the strings for translation, tr() looks them up here. Id 5 gives row 1,
    // column 2: center right.
    for (int id = 0; id < 9; ++id) {
        auto *button = new QRadioButton(tr(places[id]), m_ui->posGroupBox);
        grid->addWidget(button, id / 3, id % 3);
        m_posButtonGroup->addButton(button, id);
    }
    // Checking a button in code does not emit idClicked, so the tool is not told; its own starting
    // anchors, 1 and 32, already mean top left.
    m_posButtonGroup->button(0)->setChecked(true);

    fillExifList();
    // fillExifList() leaves m_ready on, so it has to go off again for the controls still to be
    // filled.
    m_ready = false;
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int i = 0; i < sizes.size(); ++i)
        m_ui->sizeSelect->addItem(QString::number(sizes[i]), i);
    // Accepts one to three digits; a zero fits the pattern too and is turned down in the edit
    // slot.
    m_ui->sizeSelect->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,3}")), m_ui->sizeSelect));
    m_ui->sizeSelect->setCurrentIndex(kExifSizeIndex);
    m_font.setPointSize(m_ui->sizeSelect->currentText().toInt());
    showColor(m_colour);
    m_ui->boldBtn->setStyleSheet(QStringLiteral("font: bold;"));
    m_ui->underlineBtn->setStyleSheet(QStringLiteral("text-decoration: underline;"));
    m_ui->italicBtn->setStyleSheet(QStringLiteral("font: italic;"));
    m_ui->hMargin->setValue(kExifStartMargin);
    m_ui->vMargin->setValue(kExifStartMargin);
    m_ready = true;
}

void KelvToolExifLabelWidget::refresh()
{
    // Settings sent while m_ready is off still reach the tool; only the new layout is held back.
    if (m_tool && m_ready)
        m_tool->updateLabel();
}

// List ----------------------------------------------------------------------------------------

void KelvToolExifLabelWidget::fillExifList()
{
    m_ready = false;
    // clear() and the selection calls below emit itemSelectionChanged, which would otherwise send
    // keys from a half-filled list.
    m_guard = false;
    KelvExivManager *manager = KelvExivManager::getInstance();
    if (!manager) {
        m_ready = true;
        return;
    }
    QListWidget *list = m_ui->exifListWidget;
    list->clear();
    auto *summary = new QListWidgetItem(tr("Exif Summary (default)"));
    list->insertItem(0, summary);
    list->setCurrentItem(summary);
    summary->setSelected(true);
    for (const auto &entry : KelvExivManager::commonExifLabel()) {
        const QString value = manager->getValueByKey(entry.second.toStdString());
        auto *item = new QListWidgetItem(entry.first, list);
        // The tag's key travels in whatsThis, where sendKeys() picks it up. The summary item has
        // none set and so contributes an empty key.
        item->setWhatsThis(entry.second);
        if (value.isEmpty()) {
            item->setForeground(QColor(QStringLiteral("#888")));
            item->setFlags(Qt::NoItemFlags);
        } else {
            item->setToolTip(value);
        }
    }
    m_ready = true;
    m_guard = true;
}

// Callers keep m_guard off, since clearing and selecting both emit itemSelectionChanged.
void KelvToolExifLabelWidget::selectSummaryOnly()
{
    QListWidget *list = m_ui->exifListWidget;
    list->clearSelection();
    if (QListWidgetItem *summary = list->item(0))
        summary->setSelected(true);
}

void KelvToolExifLabelWidget::sendKeys()
{
    QListWidget *list = m_ui->exifListWidget;
    // When a click has unselected the last item, the current one is selected again, so the key
    // list does not end up without an entry.
    if (list->selectedItems().isEmpty() && list->currentItem())
        list->currentItem()->setSelected(true);
    QStringList keys;
    for (const QListWidgetItem *item : list->selectedItems())
        keys << item->whatsThis();
    if (!m_tool)
        return;
    m_tool->setExifKeys(keys);
    refresh();
}

void KelvToolExifLabelWidget::on_exifListWidget_itemClicked(QListWidgetItem *item)
{
    if (!m_guard)
        return;
    // The selection slot has already run if the click altered the selection. This slot then makes
    // summary and tags exclude each other: clicking the summary drops the tags, clicking a tag
    // drops the summary, and the corrected keys are sent.
    m_guard = false;
    QListWidget *list = m_ui->exifListWidget;
    QListWidgetItem *summary = list->item(0);
    if (item == summary) {
        selectSummaryOnly();
    } else if (summary && summary->isSelected()) {
        // Taken out and put back: no longer selected.
        list->insertItem(0, list->takeItem(0));
    }
    sendKeys();
    m_guard = true;
}

void KelvToolExifLabelWidget::on_exifListWidget_itemDoubleClicked(QListWidgetItem *item)
{
    if (!m_guard)
        return;
    m_guard = false;
    // A double click narrows a selection of several items down to this one.
    m_ui->exifListWidget->clearSelection();
    item->setSelected(true);
    sendKeys();
    m_guard = true;
}

void KelvToolExifLabelWidget::on_exifListWidget_itemSelectionChanged()
{
    if (!m_guard)
        return;
    m_guard = false;
    sendKeys();
    m_guard = true;
}

void KelvToolExifLabelWidget::on_clearButton_clicked()
{
    // The earlier value is restored instead of turning the guard on, so a guard that
    // fillExifList() left off stays off.
    const bool guard = m_guard;
    m_guard = false;
    selectSummaryOnly();
    sendKeys();
    m_guard = guard;
}

// Placement and text --------------------------------------------------------------------------

void KelvToolExifLabelWidget::on_posButtonGroup_idClicked(int id)
{
    if (!m_tool)
        return;
    // The Qt flags have the values setAnchor() takes. Id 7, bottom center, gives column 1 and row
    // 2: AlignHCenter (4) and AlignBottom (64).
    const int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    m_tool->setAnchor(horizontal[id % 3], vertical[id / 3]);
    refresh();
}

void KelvToolExifLabelWidget::on_hMargin_valueChanged(int value)
{
    if (!m_tool)
        return;
    m_tool->setHorizontalMargin(value);
    refresh();
}

void KelvToolExifLabelWidget::on_vMargin_valueChanged(int value)
{
    if (!m_tool)
        return;
    m_tool->setVerticalMargin(value);
    refresh();
}

void KelvToolExifLabelWidget::on_sizeSelect_editTextChanged(const QString &text)
{
    bool number = false;
    // Runs on each edit of the text: typing 12 applies size 1 first, then 12. Empty text and zero
    // leave the last usable size in place.
    const int size = text.toInt(&number, 10);
    if (!number || size <= 0)
        return;
    m_font.setPointSize(size);
    sendFont();
}

void KelvToolExifLabelWidget::on_fontSelect_activated(int index)
{
    m_font.setFamily(m_ui->fontSelect->itemText(index));
    sendFont();
}

void KelvToolExifLabelWidget::on_boldBtn_clicked(bool checked)
{
    m_font.setBold(checked);
    sendFont();
}

void KelvToolExifLabelWidget::on_italicBtn_clicked(bool checked)
{
    m_font.setItalic(checked);
    sendFont();
}

void KelvToolExifLabelWidget::on_underlineBtn_clicked(bool checked)
{
    m_font.setUnderline(checked);
    sendFont();
}

void KelvToolExifLabelWidget::sendFont()
{
    if (!m_tool)
        return;
    // The whole font is sent, so changing one attribute keeps the others gathered in m_font.
    m_tool->setLabelFont(m_font);
    refresh();
}

void KelvToolExifLabelWidget::on_layoutHoriButton_clicked()
{
    if (!m_tool)
        return;
    m_tool->setFieldLayout(0);
    refresh();
}

void KelvToolExifLabelWidget::on_layoutVertButton_clicked()
{
    if (!m_tool)
        return;
    m_tool->setFieldLayout(1);
    refresh();
}

// The colour question goes through the message sink, which tests answer.
void KelvToolExifLabelWidget::on_colorBtn_clicked(bool)
{
    const QColor chosen = KelvMessageSink::getColor(m_colour, nullptr, tr("Color"));
    // An invalid colour keeps the previous one; the tool is then sent that same colour again.
    if (chosen.isValid())
        m_colour = chosen;
    showColor(m_colour);
    if (!m_tool)
        return;
    m_tool->setLabelColor(m_colour);
    refresh();
}

void KelvToolExifLabelWidget::showColor(const QColor &colour)
{
    // name() gives #rrggbb without alpha, so the button shows the colour as opaque.
    m_ui->colorBtn->setStyleSheet(QStringLiteral("border:none;background:") + colour.name());
}

// OK and Cancel -------------------------------------------------------------------------------

void KelvToolExifLabelWidget::on_okButton_clicked()
{
    if (m_tool)
        m_tool->commit();
}

void KelvToolExifLabelWidget::on_cancelButton_clicked()
{
    if (m_tool)
        m_tool->disActive();
}

void KelvToolExifLabelWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier held is left to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        on_cancelButton_clicked();
    else
        QWidget::keyPressEvent(event);
}

void KelvToolExifLabelWidget::closeEvent(QCloseEvent *event)
{
    if (m_tool)
        m_tool->disActive();
    QWidget::closeEvent(event);
}

void KelvToolExifLabelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
