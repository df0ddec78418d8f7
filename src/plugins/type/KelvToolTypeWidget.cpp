/*
 * Runs the text tool's option bar: family, size, style and colour controls. A user's change
 * becomes a QTextCharFormat holding just the changed property, which applyFormat() passes to the
 * tool for the edited text. In the other direction the tool calls updateFontControls() and
 * setColorButton() to show the text's current format, without this formatting the text again.
 * currentCharFormat() gathers the controls for a new layer. setTool() must come first, since
 * without a tool format changes are dropped.
 */
#include "KelvToolTypeWidget.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvToolType.h"
#include "ui_KelvToolTypeWidget.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpressionValidator>

namespace {

constexpr int kStandardSizeIndex = 9;
constexpr qint64 kTypingPauseMs = 1000;

KelvContext *currentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

// The text's number when it is a whole number above 0, else 0.
int positiveSize(const QString &text)
{
    bool ok = false;
    const int size = text.toInt(&ok);
    return ok && size > 0 ? size : 0;
}

} // namespace

KelvToolTypeWidget::KelvToolTypeWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolTypeWidgetClass>())
{
    m_ui->setupUi(this);
    KelvTypeSizeComboBox *sizes = m_ui->sizeSelect;
    // setupUi() has already connected the slots by name, and the first addItem() makes that item
    // current; without the blocker the setup would reach those slots.
    const QSignalBlocker quiet(sizes);
    int index = 0;
    for (int size : QFontDatabase::standardSizes())
        sizes->addItem(QString::number(size), index++);
    sizes->setView(new QListView(sizes));
    sizes->setCurrentIndex(kStandardSizeIndex);
    // Limits typing to three digits, but 0 still passes here and is turned down later by
    // positiveSize().
    sizes->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,3}")), sizes));
    m_ui->colorBtn->setStyleSheet(QStringLiteral("border:none;background:#000000;"));
}

KelvToolTypeWidget::~KelvToolTypeWidget() = default;

void KelvToolTypeWidget::setTool(KelvToolType *tool)
{
    m_tool = tool;
}

QFontComboBox *KelvToolTypeWidget::fontSelect() const { return m_ui->fontSelect; }
KelvTypeSizeComboBox *KelvToolTypeWidget::sizeSelect() const { return m_ui->sizeSelect; }
QPushButton *KelvToolTypeWidget::boldButton() const { return m_ui->boldBtn; }
QPushButton *KelvToolTypeWidget::italicButton() const { return m_ui->italicBtn; }
QPushButton *KelvToolTypeWidget::underlineButton() const { return m_ui->underlineBtn; }
QToolButton *KelvToolTypeWidget::colorButton() const { return m_ui->colorBtn; }
QPushButton *KelvToolTypeWidget::okButton() const { return m_ui->okBtn; }

QTextCharFormat KelvToolTypeWidget::currentCharFormat() const
{
    QTextCharFormat format;
    format.setFontFamilies({m_ui->fontSelect->currentFont().family()});
    format.setFontWeight(m_ui->boldBtn->isChecked() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(m_ui->italicBtn->isChecked());
    format.setFontUnderline(m_ui->underlineBtn->isChecked());
    format.setForeground(QBrush(m_color));
    // Without a usable number the size stays unset, so merging this format leaves the text's size
    // alone.
    if (const int size = positiveSize(m_ui->sizeSelect->currentText()))
        format.setFontPointSize(size);
    return format;
}

void KelvToolTypeWidget::updateFontControls(const QFont &font)
{
    // setChecked() does not emit clicked(), so only the two combo boxes need blocking.
    const QSignalBlocker quietFonts(m_ui->fontSelect);
    const QSignalBlocker quietSizes(m_ui->sizeSelect);
    const QString family = QFontInfo(font).family();
    m_ui->fontSelect->setCurrentIndex(m_ui->fontSelect->findText(family, Qt::MatchExactly));
    const QString size = QString::number(int(font.pointSizeF()));
    // A size outside the list, such as 13, gives index -1, so the text is set separately. The int
    // cast shows 10.5 as 10.
    m_ui->sizeSelect->setCurrentIndex(m_ui->sizeSelect->findText(size, Qt::MatchExactly));
    m_ui->sizeSelect->setEditText(size);
    m_ui->boldBtn->setChecked(font.bold());
    m_ui->italicBtn->setChecked(font.italic());
    m_ui->underlineBtn->setChecked(font.underline());
}

void KelvToolTypeWidget::setColorButton(QColor color)
{
    m_ui->colorBtn->setStyleSheet(QStringLiteral("border:none;background:") + color.name());
    m_color = color;
}

// Taken by value because the tool's merge function wants a modifiable reference.
void KelvToolTypeWidget::applyFormat(QTextCharFormat format)
{
    if (m_tool)
        m_tool->mergeFormatOnWordOrSelection(format);
}

void KelvToolTypeWidget::applyColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    applyFormat(format);
    setColorButton(color);
}

void KelvToolTypeWidget::applyPointSize(int size)
{
    m_font.setPointSize(size);
    QTextCharFormat format;
    format.setFontPointSize(size);
    applyFormat(format);
}

void KelvToolTypeWidget::focusCanvas()
{
    KelvContext *document = currentDocument();
    if (KelvCanvas *canvas = document ? document->getCanvas() : nullptr)
        canvas->setFocus();
}

void KelvToolTypeWidget::on_sizeSelect_currentIndexChanged(int index)
{
    // Focus tells a user's pick from a change made by code.
    if (index < 0 || !m_ui->sizeSelect->hasFocus())
        return;
    if (const int size = positiveSize(m_ui->sizeSelect->itemText(index)))
        applyPointSize(size);
    // A size picked with the mouse hands the keys back to the text; a typed one keeps them.
    if (m_ui->sizeSelect->msecsSinceLastKey() > kTypingPauseMs)
        focusCanvas();
}

void KelvToolTypeWidget::on_sizeSelect_editTextChanged(QString text)
{
    if (!m_ui->sizeSelect->hasFocus())
        return;
    // Applied at each keystroke: typing 24 sets size 2 and then 24. An emptied field gives 0 and
    // changes nothing.
    if (const int size = positiveSize(text))
        applyPointSize(size);
}

// Typed sizes were applied as they came in, so Escape undoes nothing and only returns the keys to
// the canvas.
void KelvToolTypeWidget::on_sizeSelect_escPressed()
{
    focusCanvas();
}

void KelvToolTypeWidget::on_underlineBtn_clicked(bool)
{
    QTextCharFormat format;
    format.setFontUnderline(m_ui->underlineBtn->isChecked());
    applyFormat(format);
}

void KelvToolTypeWidget::on_italicBtn_clicked(bool)
{
    QTextCharFormat format;
    format.setFontItalic(m_ui->italicBtn->isChecked());
    applyFormat(format);
}

void KelvToolTypeWidget::on_boldBtn_clicked(bool)
{
    QTextCharFormat format;
    // Normal is set explicitly, since a property left out of a merge would keep the text bold.
    format.setFontWeight(m_ui->boldBtn->isChecked() ? QFont::Bold : QFont::Normal);
    applyFormat(format);
}

// textActivated comes only from a user's choice, so unlike the size slots this needs no focus
// check.
void KelvToolTypeWidget::on_fontSelect_textActivated(QString family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    applyFormat(format);
    focusCanvas();
}

void KelvToolTypeWidget::on_colorBtn_clicked(bool)
{
    QColorDialog dialog(Qt::white);
    // A cancelled dialog leaves the text and the bar as they are.
    if (KelvMessageSink::getInstance()->execDialog(&dialog) != QDialog::Accepted)
        return;
    const QColor color = dialog.currentColor();
    if (color.isValid())
        applyColor(color);
}

void KelvToolTypeWidget::on_okBtn_clicked(bool)
{
    if (m_tool)
        m_tool->exitEdit();
}

// The new foreground colour goes to the text being edited as well as to the button, and
// currentCharFormat() uses it for the next layer.
void KelvToolTypeWidget::onForegroundColorChanged(QColor color)
{
    applyColor(color);
}

void KelvToolTypeWidget::keyPressEvent(QKeyEvent *event)
{
    KelvContext *document = currentDocument();
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    const int key = event->key();
    // With layers selected, these keys return the focus to the canvas and go no further; other
    // keys, or no selected layer, take the normal path.
    if (layers && layers->getLayerCount() > 0 && !layers->getSelectedLayers().isEmpty()
        && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        focusCanvas();
        return;
    }
    QWidget::keyPressEvent(event);
}
