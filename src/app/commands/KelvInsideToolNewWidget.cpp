/*
 * Turns what the user types or picks in the form of a new image into a pixel size, a resolution in
 * pixels per inch and a background colour. The line edits hold text in the chosen unit, while
 * m_width, m_height and m_resolution hold the converted numbers that the command reads. Picking a
 * preset writes the fields and then runs the editing handlers, which clamp the text and update
 * those members. A unit change goes the other way and rewrites the text from the members. OK runs
 * the handlers once more before it calls the command, so the members match the fields by then.
 */
#include "KelvInsideToolNewWidget.h"

#include "KelvGlobalSettings.h"
#include "KelvInsideToolImageSizeWidget.h"
#include "KelvInsideToolNew.h"
#include "KelvMessageSink.h"
#include "KelvNamedWidget.h"
#include "KelvShellSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDomDocument>
#include <QDoubleValidator>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kNewImageContext[] = "KelvInsideToolNewWidgetClass";

QString newImageText(const char *source)
{
    return QCoreApplication::translate(kNewImageContext, source);
}

// The values are also the row numbers of the unit boxes and of unit_index in the preset file, so
// their order must match the list in buildForm.
enum SizeUnit { PixelUnit, InchUnit, CentimetreUnit, MillimetreUnit };

double trim(double value, int decimals)
{
    return KelvInsideToolImageSizeWidget::roundTo(value, decimals);
}

QString number(double value)
{
    // Ten significant digits without trailing zeros: 2.50 becomes "2.5" and 1024 stays "1024".
    return QString::number(value, 'g', 10);
}

// The box is made without a parent; the layout it is added to in buildForm gives it one. A
// minimumWidth of 0 leaves the width to the layout.
QComboBox *namedComboBox(const char *name, const QStringList &items, int minimumWidth)
{
    auto *box = kelvNamed(new QComboBox, name);
    box->setView(new QListView(box));
    box->addItems(items);
    if (minimumWidth > 0)
        box->setMinimumWidth(minimumWidth);
    return box;
}

QLineEdit *namedLineEdit(const char *name, const QString &initial)
{
    auto *edit = kelvNamed(new QLineEdit(initial), name);
    edit->setMaxLength(10);
    return edit;
}

QLabel *label(const char *name, const char *source)
{
    return kelvNamed(new QLabel(newImageText(source)), name);
}

// A value that is not a number counts as 0.
double valueOf(const QLineEdit *field)
{
    return field->text().toDouble();
}

// The allowed range of a width or height in a unit, for the limit in pixels and the
// resolution r in pixels per inch.
std::pair<double, double> sizeRange(int unit, double limit, double r)
{
    const double k = KelvInsideToolNewWidget::k;
    switch (unit) {
    case InchUnit:
        // One pixel is 1 / r inches, the smallest side allowed. The floor of 0.001 keeps the
        // minimum above zero when a high resolution makes the trimmed value 0. With a limit of
        // 7200 pixels at 72 pixels per inch the largest side is 100 inches.
        return {std::max(trim(1 / r, 3), 0.001), trim(limit / r, 3)};
    case CentimetreUnit:
        // Dividing inches by k gives centimetres: the same 7200 pixels at 72 are 100 inches, or
        // 254 cm, and ten times that number in mm.
        return {std::max(trim(1 / r / k, 2), 0.01), trim(limit / r / k, 2)};
    case MillimetreUnit:
        return {std::max(trim(10 / (r * k), 2), 0.01), trim(limit / r / k * 10, 2)};
    default:
        return {1, limit};
    }
}

// Puts the closest allowed value in the field, warning first when it was out of range.
void clampField(QLineEdit *field, double minimum, double maximum, const char *message)
{
    // Text that is no number reads as 0, falls below the minimum and is replaced by it after the
    // warning. Callers must pass a minimum no greater than the maximum, as std::clamp requires.
    // The text is written back even when it was in range, which puts it in the form that number()
    // gives.
    const double value = valueOf(field);
    if (value > maximum || value < minimum)
        KelvMessageSink::warning(newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Warning")),
            newImageText(message).arg(number(minimum), number(maximum)));
    field->setText(number(std::clamp(value, minimum, maximum)));
}

// The macro merely marks the text for translation; clampField translates it when it warns and then
// fills %1 and %2 with the bounds.
const char kNumberMessage[] = QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass",
                                                "A number between %1 and %2 is required. Closest value inserted.");
const char kIntegerMessage[] = QT_TRANSLATE_NOOP(
    "KelvInsideToolNewWidgetClass", "An interger between %1 and %2 is required. Closest value inserted.");

} // namespace

KelvInsideToolNewWidget::KelvInsideToolNewWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // At least two characters, none that a file name cannot hold; blanks only inside,
    // and no "." at the end.
    m_nameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[^\\s\\\\/:\\*\\?\"<>\\|](?:[^\\s\\\\/:\\*\\?\"<>\\|]| )*[^\\s\\\\/:\\*\\?\"<>\\|\\.]$"),
                           QRegularExpression::CaseInsensitiveOption),
        m_nameEdit));
    // Connects slots named on_<object name>_<signal> to the children with those object names, so
    // renaming a widget in buildForm or a slot cuts the connection without a compile error. It
    // comes after buildForm because the children must exist by then, and so that filling the boxes
    // there does not run the handlers.
    QMetaObject::connectSlotsByName(this);
}

void KelvInsideToolNewWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvInsideToolNewWidgetClass"));
    setWindowTitle(newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "New Image")));
    resize(513, 230);

    m_nameEdit = kelvNamed(
        new QLineEdit(newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Untitled"))), "lineEdit");
    m_presetBox = namedComboBox("presetBox", {}, 111);
    auto *okBtn
        = kelvNamed(new QPushButton(newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Ok"))), "okBtn");
    auto *cancelBtn = kelvNamed(
        new QPushButton(newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Cancel"))), "cancelBtn");
    okBtn->setDefault(true);
    for (QPushButton *button : {okBtn, cancelBtn})
        button->setMinimumWidth(80);

    auto *canvasBox = kelvNamed(
        new QGroupBox(newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Canvas Setting"))), "groupBox");
    m_sizeBox = namedComboBox("sizeBox", {}, 230);
    // Stays off until loadPresets finds a chosen preset that has entries of its own.
    m_sizeBox->setEnabled(false);
    const QStringList units = {newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "pixels")),
        newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "inches")),
        newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "cm")),
        newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "mm"))};
    // The starting texts of width, height and resolution equal the initial values of m_width,
    // m_height and m_resolution, so fields and members agree before any handler has run.
    m_widthEdit = namedLineEdit("widthEdit", QStringLiteral("1024"));
    m_widthEdit->setMinimumWidth(80);
    m_heightEdit = namedLineEdit("heightEdit", QStringLiteral("768"));
    m_resolutionEdit = namedLineEdit("resolutionEdit", QStringLiteral("72"));
    m_widthUnit = namedComboBox("widthUnit", units, 120);
    m_heightUnit = namedComboBox("heightUnit", units, 0);
    // Row 0 must stay pixels/inch, because the resolution handlers test for index 0. The handler
    // of a unit change compares the translated texts instead, so the texts there and here must be
    // the same.
    m_resolutionUnit = namedComboBox("resolutionUnit",
        {newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "pixels/inch")),
            newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "pixels/cm"))},
        120);
    // The preset attribute "contents" picks a row by number, while the handler recognises
    // "Transparent" by its text.
    m_bgSelect = namedComboBox("bgSelect",
        {newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "White")),
            newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Transparent"))},
        100);

    auto *grid = new QGridLayout(canvasBox);
    grid->addWidget(label("label_4", QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Size:")), 0, 0);
    grid->addWidget(m_sizeBox, 0, 1, 1, 2);
    grid->addWidget(label("label", QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Width:")), 1, 0);
    grid->addWidget(m_widthEdit, 1, 1);
    grid->addWidget(m_widthUnit, 1, 2);
    grid->addWidget(label("label_3", QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Height:")), 2, 0);
    grid->addWidget(m_heightEdit, 2, 1);
    grid->addWidget(m_heightUnit, 2, 2);
    grid->addWidget(label("label_7", QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Resolution:")), 3, 0);
    grid->addWidget(m_resolutionEdit, 3, 1);
    grid->addWidget(m_resolutionUnit, 3, 2);
    grid->addWidget(label("label_6", QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Background Contents:")), 4, 0);
    grid->addWidget(m_bgSelect, 4, 1, 1, 2);

    auto *top = new QGridLayout;
    top->addWidget(label("label_5", QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Name:")), 0, 0);
    top->addWidget(m_nameEdit, 0, 1);
    top->addWidget(label("label_2", QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Preset:")), 1, 0);
    top->addWidget(m_presetBox, 1, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(canvasBox);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // Tab order can be set only between widgets of one window, so this follows the layouts, which
    // make the widgets children of the form.
    setTabOrder(okBtn, cancelBtn);
    setTabOrder(cancelBtn, m_nameEdit);
}

QString KelvInsideToolNewWidget::getName() const
{
    return m_nameEdit->text();
}

// Refilling the preset list is what resets the fields: the first item added becomes current, its
// handler loads that preset, and the preset's first size or its own values go into the fields.
void KelvInsideToolNewWidget::refresh()
{
    for (QLineEdit *field : {m_widthEdit, m_heightEdit, m_resolutionEdit}) {
        auto *validator = new QDoubleValidator(0, 9999999.999, 3, field);
        validator->setNotation(QDoubleValidator::StandardNotation);
        // setValidator does not delete the validator it replaces, which would otherwise stay as a
        // child of the field and add up with each refresh.
        delete field->validator();
        field->setValidator(validator);
    }
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // Without a picture the image is null, which makes m_clipboard false and both sizes 0.
    const QImage picture = data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
    m_clipboard = !picture.isNull();
    m_clipboardWidth = picture.width();
    m_clipboardHeight = picture.height();
    loadPresets(presetFilePath(QStringLiteral("doc_preset.xml")), QString(), QString());
}

QString KelvInsideToolNewWidget::presetFilePath(QString fileName)
{
    const QString language = KelvShellSettings::language();
    const QString fallback = QStringLiteral(":/Resources/") + fileName;
    if (language == QLatin1String("en") || language.isEmpty())
        return fallback;
    const QString localized = QStringLiteral(":/Resources/") + language + QLatin1Char('/') + fileName;
    // For the language "de" this looks for :/Resources/de/doc_preset.xml and falls back to
    // :/Resources/doc_preset.xml when that resource does not exist.
    return QFile::exists(localized) ? localized : fallback;
}

// Parses the file anew on each call and finds presets and sizes by name, so names should be unique
// within their list. If the file cannot be opened or parsed, it returns before touching the boxes,
// and their old contents stay.
void KelvInsideToolNewWidget::loadPresets(QString path, QString presetName, QString sizeName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        KelvMessageSink::critical(newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Critical Error")),
            newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Cannot open file %1")).arg(path));
        return;
    }
    QDomDocument document;
    if (!document.setContent(&file, false)) {
        KelvMessageSink::critical(newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Critical Error")),
            newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Parsing error for file %1")).arg(path));
        return;
    }
    QDomElement root = document.documentElement();
    // The clipboard entry is a copy of the first preset with its own name, width and height; its
    // units, resolution and background come from that preset. It exists only in this parsed copy,
    // so it has to be added in every mode, or a later lookup by its name would find nothing.
    // Standing first, it is the one refresh applies.
    if (m_clipboard) {
        const QDomElement first = root.firstChildElement(QStringLiteral("Menu"));
        if (!first.isNull()) {
            QDomElement clone = first.cloneNode(true).toElement();
            clone.setAttribute(
                QStringLiteral("name"), newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Clipboard")));
            clone.setAttribute(QStringLiteral("width"), m_clipboardWidth);
            clone.setAttribute(QStringLiteral("height"), m_clipboardHeight);
            root.insertBefore(clone, first);
        }
    }
    // The test is for null, not for empty: an empty string that is not null counts as a name to
    // look up.
    const bool listing = presetName.isNull() && sizeName.isNull();
    if (listing)
        m_presetBox->clear();
    for (QDomElement menu = root.firstChildElement(QStringLiteral("Menu")); !menu.isNull();
         menu = menu.nextSiblingElement(QStringLiteral("Menu"))) {
        const QString name = menu.attribute(QStringLiteral("name"));
        if (listing) {
            // Adding the first item to the cleared box makes it current and runs
            // on_presetBox_currentIndexChanged at once, inside this loop. That nested call parses
            // a document of its own and leaves the preset list alone, so the loop can go on.
            m_presetBox->addItem(name);
            continue;
        }
        if (name != presetName)
            continue;
        // When a size is being applied, the call comes from the size box's own handler, and
        // clearing the box would lose the user's choice.
        if (sizeName.isNull())
            m_sizeBox->clear();
        if (menu.hasChildNodes()) {
            m_sizeBox->setEnabled(true);
            for (QDomElement child = menu.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                const bool item = child.tagName() == QLatin1String("Item");
                if (item && !sizeName.isNull() && child.attribute(QStringLiteral("name")) == sizeName)
                    apply(child);
                if (!sizeName.isNull())
                    continue;
                // As with the preset list, the first size added becomes current and is applied
                // straight away, so picking a preset also picks its first size.
                if (item)
                    m_sizeBox->addItem(child.attribute(QStringLiteral("name")));
                else if (child.tagName() == QLatin1String("Separator"))
                    m_sizeBox->insertSeparator(m_sizeBox->count());
            }
        } else if (menu.hasAttribute(QStringLiteral("width"))) {
            // A preset without child nodes carries its values itself. One that has no width either
            // leaves the fields as they are.
            apply(menu);
        }
    }
}

// The boxes are set before the texts, because a unit change runs handlers that rewrite the fields
// from the old members; the preset's numbers must be written last to survive. A missing index
// attribute reads as 0 and selects the first row. The members still hold the old values until
// recomputeAll runs.
void KelvInsideToolNewWidget::apply(const QDomElement &element)
{
    m_widthUnit->setCurrentIndex(element.attribute(QStringLiteral("unit_index")).toInt());
    m_heightUnit->setCurrentIndex(element.attribute(QStringLiteral("unit_index")).toInt());
    m_resolutionUnit->setCurrentIndex(element.attribute(QStringLiteral("r_unit_index")).toInt());
    m_bgSelect->setCurrentIndex(element.attribute(QStringLiteral("contents")).toInt());
    m_widthEdit->setText(element.attribute(QStringLiteral("width")));
    m_heightEdit->setText(element.attribute(QStringLiteral("height")));
    m_resolutionEdit->setText(element.attribute(QStringLiteral("resolution")));
}

// Setting text from code does not emit editingFinished, so the handlers are called by hand. The
// resolution comes last: its upper limit is worked out from the two side fields, which are clamped
// by then, and its handler converts both sides again with the new resolution.
void KelvInsideToolNewWidget::recomputeAll()
{
    on_widthEdit_editingFinished();
    on_heightEdit_editingFinished();
    on_resolutionEdit_editingFinished();
}

void KelvInsideToolNewWidget::on_presetBox_currentIndexChanged(int index)
{
    // Clearing the box reports index -1, which names no preset.
    if (index < 0)
        return;
    loadPresets(presetFilePath(QStringLiteral("doc_preset.xml")), m_presetBox->itemText(index), QString());
    recomputeAll();
}

void KelvInsideToolNewWidget::on_sizeBox_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    loadPresets(presetFilePath(QStringLiteral("doc_preset.xml")), m_presetBox->currentText(),
                m_sizeBox->itemText(index));
    recomputeAll();
}

// Adding 0.5 before the cut to int rounds a positive value to the nearest pixel. At 72 pixels per
// inch, 2 inches give 144, and 2.54 cm give 71.99... + 0.5, cut to 72.
int KelvInsideToolNewWidget::pixelsFrom(QLineEdit *field, int unit) const
{
    const double v = valueOf(field);
    switch (unit) {
    case InchUnit:
        return int(v * m_resolution + 0.5);
    case CentimetreUnit:
        return int(v * m_resolution * k + 0.5);
    case MillimetreUnit:
        return int(v * m_resolution * k / 10 + 0.5);
    default:
        return int(v + 0.5);
    }
}

void KelvInsideToolNewWidget::on_widthEdit_editingFinished()
{
    // The check may replace the text, so it has to run before the pixels are read from it.
    checkSizeField(0);
    m_width = pixelsFrom(m_widthEdit, m_widthUnit->currentIndex());
}

void KelvInsideToolNewWidget::on_heightEdit_editingFinished()
{
    checkSizeField(1);
    m_height = pixelsFrom(m_heightEdit, m_heightUnit->currentIndex());
}

void KelvInsideToolNewWidget::on_resolutionEdit_editingFinished()
{
    checkResolutionField();
    const double v = valueOf(m_resolutionEdit);
    // m_resolution is kept in pixels per inch whatever the box shows: 100 pixels/cm divided by k
    // is 254.
    m_resolution = m_resolutionUnit->currentIndex() == 0 ? v : v / k;
    // Both sides follow the width's unit, which the height's always matches.
    m_width = pixelsFrom(m_widthEdit, m_widthUnit->currentIndex());
    m_height = pixelsFrom(m_heightEdit, m_widthUnit->currentIndex());
}

void KelvInsideToolNewWidget::checkSizeField(int which)
{
    const QSize limitSize = KelvGlobalSettings::getInstance()->getImageLimitSize();
    QLineEdit *field = which == 0 ? m_widthEdit : m_heightEdit;
    const int unit = (which == 0 ? m_widthUnit : m_heightUnit)->currentIndex();
    // The range depends on m_resolution except in pixels, so the same text can be allowed at one
    // resolution and clamped at another.
    const auto [minimum, maximum] =
        sizeRange(unit, which == 0 ? limitSize.width() : limitSize.height(), m_resolution);
    clampField(field, minimum, maximum, unit == PixelUnit ? kIntegerMessage : kNumberMessage);
}

// Finds the highest resolution at which both sides still fit the image limits. With limits of 7200
// x 7200 and sides of 10 and 20 inches, best is min(720, 360) = 360 pixels per inch. For
// centimetres or millimetres best is in pixels per that unit and is converted to inches. Sides in
// pixels do not depend on the resolution, so just the fixed ceiling applies.
void KelvInsideToolNewWidget::checkResolutionField()
{
    const QSize limitSize = KelvGlobalSettings::getInstance()->getImageLimitSize();
    const double best = std::min(limitSize.width() / valueOf(m_widthEdit), limitSize.height() / valueOf(m_heightEdit));
    double largest = 9999.999;
    switch (m_widthUnit->currentIndex()) {
    case InchUnit:
        largest = best;
        break;
    case CentimetreUnit:
        largest = best / k;
        break;
    case MillimetreUnit:
        largest = best / k * 10;
        break;
    default:
        break;
    }
    largest = std::min(largest, 9999.999);
    // The bounds must be in the unit the field shows: 1 pixel per inch is about 0.394 per cm, and
    // a ceiling of 360 per inch becomes 141.732 per cm.
    if (m_resolutionUnit->currentIndex() == 0)
        clampField(m_resolutionEdit, 1, trim(largest, 3), kNumberMessage);
    else
        clampField(m_resolutionEdit, 0.394, trim(largest * k, 3), kNumberMessage);
}

void KelvInsideToolNewWidget::showSideIn(QLineEdit *field, int pixels, int unit)
{
    switch (unit) {
    case InchUnit:
        field->setText(number(std::max(trim(pixels / m_resolution, 3), 0.001)));
        break;
    case CentimetreUnit:
        field->setText(number(std::max(trim(pixels / m_resolution / k, 2), 0.01)));
        break;
    case MillimetreUnit:
        field->setText(number(std::max(trim(pixels / m_resolution / k * 10, 2), 0.01)));
        break;
    default:
        field->setText(number(std::max(pixels, 1)));
    }
}

void KelvInsideToolNewWidget::on_widthUnit_currentIndexChanged(int index)
{
    // Keeps both units the same. This runs the height's handler, which sets the width's box to the
    // index it already has; that emits no signal, so the two handlers do not call each other
    // endlessly.
    m_heightUnit->setCurrentIndex(index);
    showSideIn(m_widthEdit, m_width, index);
}

void KelvInsideToolNewWidget::on_heightUnit_currentIndexChanged(int index)
{
    m_widthUnit->setCurrentIndex(index);
    showSideIn(m_heightEdit, m_height, index);
}

// Changes the text alone, since m_resolution stays in pixels per inch: 72 is shown as 28.346 for
// pixels/cm.
void KelvInsideToolNewWidget::on_resolutionUnit_currentIndexChanged(int index)
{
    const QString unit = m_resolutionUnit->itemText(index);
    if (unit == newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "pixels/inch")))
        m_resolutionEdit->setText(number(trim(m_resolution, 3)));
    else if (unit == newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "pixels/cm")))
        m_resolutionEdit->setText(number(trim(m_resolution * k, 3)));
}

void KelvInsideToolNewWidget::on_bgSelect_currentIndexChanged(int index)
{
    m_background
        = m_bgSelect->itemText(index) == newImageText(QT_TRANSLATE_NOOP("KelvInsideToolNewWidgetClass", "Transparent"))
        ? QColor(0, 0, 0, 0)
        : QColor(255, 255, 255, 255);
}

void KelvInsideToolNewWidget::on_okBtn_clicked()
{
    // A field being edited may not have reported its end yet, for example when Enter arrives
    // through keyPressEvent. The members must be current before createDocument reads them. A value
    // clamped here does not stop the creation; the corrected one is used.
    recomputeAll();
    if (m_tool)
        m_tool->createDocument();
    hideDialog();
}

void KelvInsideToolNewWidget::on_cancelBtn_clicked()
{
    hideDialog();
}

void KelvInsideToolNewWidget::hideDialog()
{
    // The form usually sits in a dialog, so the enclosing window is hidden as well. Because the
    // form itself is hidden explicitly, showing the dialog again is not enough; the form has to be
    // shown too.
    if (window() != this)
        window()->hide();
    hide();
}

// Receives keys that the focused child did not use, so Return, keypad Enter and Escape work like
// the buttons from within the fields.
void KelvInsideToolNewWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        on_okBtn_clicked();
        break;
    case Qt::Key_Escape:
        on_cancelBtn_clicked();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
