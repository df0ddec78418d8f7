/*
 * Two things are kept in step here: m_font and m_color, which the getters hand out, and the look
 * of the text box, which applyTextFormat() reads from the controls. A handler for font, style,
 * size or colour changes the member first and then has the whole text formatted anew. The
 * constructor builds the controls, sets m_font to match them and connects the signals last. While
 * formatting runs, m_formattingReady is off, so that the textChanged signals it causes are not
 * answered. OK and Cancel carry no data: the receiver reads the getters.
 */
#include "KelvBatchActionTextWidget.h"

#include "KelvMessageSink.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The toolkit's standard sizes hold 18 points at this place.
constexpr int kTextInitialSizeIndex = 9;
// Has to agree with the index above: the index sets the size box, this number sets m_font. Seven
// sizes from 6 to 12, then 14 and 16, put 18 at index 9.
constexpr int kTextInitialPoints = 18;

} // namespace

KelvBatchActionTextWidget::KelvBatchActionTextWidget(QWidget *parent)
    : KelvBatchActionPlacementWidget(parent)
{
    setWindowTitle(tr("Add text"));
    resize(530, 548);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buildPositionGroups());
    layout->addLayout(buildOpacityRow());
    layout->addLayout(buildFontRows());
    layout->addWidget(new QLabel(tr("Text:"), this));
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setStyleSheet(QStringLiteral("border:none;background:#ffffff;"));
    m_textEdit->viewport()->setCursor(Qt::IBeamCursor);
    m_textEdit->setPlainText(tr("Input your text here!"));
    layout->addWidget(m_textEdit, 1);
    layout->addLayout(buildButtonRow());

    // The font drawn is the one the boxes show.
    m_font = m_fontSelect->currentFont();
    m_font.setPointSize(kTextInitialPoints);
    showColor();
    m_textEdit->setEnabled(true);
    m_textEdit->setFocus();

    connect(m_fontSelect, &QFontComboBox::textActivated, this, &KelvBatchActionTextWidget::on_fontSelect_activated);
    connect(m_boldBtn, &QPushButton::clicked, this, &KelvBatchActionTextWidget::on_boldBtn_clicked);
    connect(m_italicBtn, &QPushButton::clicked, this, &KelvBatchActionTextWidget::on_italicBtn_clicked);
    connect(m_underlineBtn, &QPushButton::clicked, this, &KelvBatchActionTextWidget::on_underlineBtn_clicked);
    connect(m_sizeSelect, &QComboBox::textActivated, this, &KelvBatchActionTextWidget::on_sizeSelect_activated);
    // An editable box changes its edit text both when a size is typed and when one is picked from
    // the list, so this one signal covers both ways.
    connect(m_sizeSelect, &QComboBox::editTextChanged, this,
            &KelvBatchActionTextWidget::on_sizeSelect_editTextChanged);
    connect(m_colorBtn, &QPushButton::clicked, this, &KelvBatchActionTextWidget::on_colorBtn_clicked);
    connect(m_textEdit, &QTextEdit::textChanged, this, &KelvBatchActionTextWidget::on_textEdit_textChanged);
    // The class holds no pointers to these two buttons. They are found by object name, which works
    // once the button row above has been built.
    connect(findChild<QPushButton *>(QStringLiteral("okBtn")), &QPushButton::clicked, this,
            &KelvBatchActionTextWidget::on_okBtn_clicked);
    connect(findChild<QPushButton *>(QStringLiteral("cancelBtn")), &QPushButton::clicked, this,
            &KelvBatchActionTextWidget::on_cancelBtn_clicked);

    m_formattingReady = true;
    applyTextFormat();
}

// Fills the control pointers, which have no value before this call; the constructor may use them
// afterwards.
QLayout *KelvBatchActionTextWidget::buildFontRows()
{
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Font:"), this), 0, 0);
    m_fontSelect = new QFontComboBox(this);
    m_fontSelect->setObjectName(QStringLiteral("fontSelect"));
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontSelect, 1);
    m_boldBtn = addStyleButton("boldBtn", tr("B"));
    m_underlineBtn = addStyleButton("underlineBtn", tr("U"));
    m_italicBtn = addStyleButton("italicBtn", tr("I"));
    for (QPushButton *button : {m_boldBtn, m_underlineBtn, m_italicBtn})
        fontRow->addWidget(button);
    grid->addLayout(fontRow, 0, 1);

    grid->addWidget(new QLabel(tr("Size:"), this), 1, 0);
    m_sizeSelect = new QComboBox(this);
    m_sizeSelect->setObjectName(QStringLiteral("sizeSelect"));
    m_sizeSelect->setEditable(true);
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int i = 0; i < sizes.size(); ++i)
        m_sizeSelect->addItem(QString::number(sizes[i]), i);
    m_sizeSelect->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,3}")), m_sizeSelect));
    // No signal is connected yet, so this does not reach m_font; the constructor sets the same
    // size there itself.
    m_sizeSelect->setCurrentIndex(kTextInitialSizeIndex);
    grid->addWidget(m_sizeSelect, 1, 1, Qt::AlignLeft);

    grid->addWidget(new QLabel(tr("Color:"), this), 2, 0);
    m_colorBtn = new QPushButton(this);
    // The swatch keeps the keyboard after its colour dialog: Return must not open it again.
    m_colorBtn->setAutoDefault(false);
    m_colorBtn->setObjectName(QStringLiteral("colorBtn"));
    m_colorBtn->setFixedSize(40, 20);
    grid->addWidget(m_colorBtn, 2, 1, Qt::AlignLeft);
    return grid;
}

QPushButton *KelvBatchActionTextWidget::addStyleButton(const char *name, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // Being checkable, the button passes its new state with clicked(bool), and the style slots
    // take that as on or off.
    button->setCheckable(true);
    button->setFixedWidth(28);
    // Return in the dialog is not a switch of the style that last took a click.
    button->setAutoDefault(false);
    return button;
}

QString KelvBatchActionTextWidget::getText() const
{
    return m_textEdit->toPlainText();
}

void KelvBatchActionTextWidget::showColor()
{
    // The start colour gives "border:none;background:#FF6600;".
    m_colorBtn->setStyleSheet(QStringLiteral("border:none;background:") + m_color.name().toUpper()
                              + QLatin1Char(';'));
}

void KelvBatchActionTextWidget::applyTextFormat()
{
    // setPlainText() below emits textChanged. With an empty text the handler would call this
    // method again, and so on without end, if the flag stayed on.
    m_formattingReady = false;
    QTextCharFormat format;
    format.setFontFamilies({m_fontSelect->currentFont().family()});
    format.setFontWeight(m_boldBtn->isChecked() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(m_italicBtn->isChecked());
    format.setFontUnderline(m_underlineBtn->isChecked());
    format.setForeground(m_color);
    const int points = m_sizeSelect->currentText().toInt();
    if (points > 0)
        format.setFontPointSize(points);
    // Going through plain text drops whatever formats the characters had, such as those of pasted
    // rich text.
    const QString text = m_textEdit->toPlainText();
    m_textEdit->setCurrentCharFormat(format);
    m_textEdit->setPlainText(text);
    QTextCursor all(m_textEdit->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(format);
    // The selection above covers existing characters only. What is typed next, above all into an
    // empty box, takes the current format, so it is set once more at the end.
    m_textEdit->setCurrentCharFormat(format);
    m_formattingReady = true;
}

void KelvBatchActionTextWidget::on_fontSelect_activated(const QString &family)
{
    m_font.setFamily(family);
    applyTextFormat();
}

void KelvBatchActionTextWidget::on_boldBtn_clicked(bool on)
{
    m_font.setWeight(on ? QFont::Bold : QFont::Normal);
    applyTextFormat();
}

void KelvBatchActionTextWidget::on_italicBtn_clicked(bool on)
{
    m_font.setItalic(on);
    applyTextFormat();
}

void KelvBatchActionTextWidget::on_underlineBtn_clicked(bool on)
{
    m_font.setUnderline(on);
    applyTextFormat();
}

void KelvBatchActionTextWidget::on_sizeSelect_activated(const QString &)
{
}

// A size of 0 (or none) is not a size: the font keeps the one it has.
void KelvBatchActionTextWidget::on_sizeSelect_editTextChanged(const QString &text)
{
    // Typing 24 arrives here twice, as 2 and as 24, and the text is formatted for both. An emptied
    // box reads as 0.
    const int points = text.toInt();
    if (points <= 0)
        return;
    m_font.setPointSize(points);
    applyTextFormat();
}

// A cancelled chooser keeps the colour the editor has.
void KelvBatchActionTextWidget::on_colorBtn_clicked(bool)
{
    const QColor chosen = KelvMessageSink::getColor(Qt::white, this);
    if (!chosen.isValid())
        return;
    m_color = chosen;
    showColor();
    applyTextFormat();
}

void KelvBatchActionTextWidget::on_textEdit_textChanged()
{
    // Deleting the last character can take the chosen look with it, so an emptied box gets it
    // again before the next key.
    if (m_formattingReady && m_textEdit->document()->isEmpty())
        applyTextFormat();
}

void KelvBatchActionTextWidget::on_okBtn_clicked()
{
    // Sent before hideWidget(), so a directly connected receiver has read the text and its
    // settings by the time the editor is hidden. Nothing is cleared here.
    emit addTextAction();
    emit hideWidget();
}

void KelvBatchActionTextWidget::on_cancelBtn_clicked()
{
    emit hideWidget();
}
