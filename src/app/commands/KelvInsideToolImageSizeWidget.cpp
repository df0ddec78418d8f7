/*
 * Edits one pair of new sizes, held in pixels as doubles, through two groups of fields: pixels or
 * percent, and a document size at a resolution. An edit in one group recomputes the sizes and
 * rewrites the other group; with the proportion lock on, the other side follows. Since setText and
 * setCurrentIndex also fire the change slots, m_updating tells user edits from the form's own
 * writes: those slots act only while it is true. setImageSize must run before the fields are used,
 * as percentages and proportions divide by the old sizes.
 */
#include "KelvInsideToolImageSizeWidget.h"

#include "KelvGlobalSettings.h"
#include "KelvInsideToolImageSize.h"
#include "KelvMessageSink.h"
#include "KelvNamedWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const char kContext[] = "KelvInsideToolImageSizeWidgetClass";

// Looks a string up at run time. QT_TRANSLATE_NOOP at the callers only marks it for extraction, so
// the context given there must match kContext.
QString text(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// The values are the row numbers of the unit boxes, so the order must match the units list in
// buildForm.
enum Unit { Percent, Inches, Centimetres, Millimetres };

QComboBox *comboBox(const char *name, const QStringList &items)
{
    auto *box = kelvNamed(new QComboBox, name);
    box->setView(new QListView(box));
    box->addItems(items);
    return box;
}

QLineEdit *lineEdit(const char *name)
{
    return kelvNamed(new QLineEdit, name);
}

} // namespace

KelvInsideToolImageSizeWidget::KelvInsideToolImageSizeWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Slots are matched by the object names of child widgets, so the names given in buildForm must
    // agree with the slot names, and this call must wait until the layouts have made the fields
    // children of the form. Nothing set before this line reaches a slot.
    QMetaObject::connectSlotsByName(this);
    const int bicubic = m_algorithm->findText(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Bicubic")),
        Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The slots are connected by now, so this choice also sets m_filter to the same row.
    if (bicubic >= 0)
        m_algorithm->setCurrentIndex(bicubic);
}

KelvInsideToolImageSizeWidget::~KelvInsideToolImageSizeWidget() = default;

void KelvInsideToolImageSizeWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvInsideToolImageSizeWidgetClass"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Image Size")));
    resize(350, 287);
    setMinimumSize(350, 250);

    auto *pixelsBox = kelvNamed(
        new QGroupBox(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Pixel Dimensions"))), "groupBox");
    auto *pixelGrid = new QGridLayout(pixelsBox);
    m_width.pixels = lineEdit("widthEdit");
    m_height.pixels = lineEdit("heightEdit");
    m_width.measure
        = kelvNamed(new QLabel(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Px"))), "measureLabel1");
    m_height.measure
        = kelvNamed(new QLabel(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Px"))), "measureLabel2");
    m_pixelRadio = kelvNamed(
        new QRadioButton(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Pixels"))), "pixelRadio");
    m_percentRadio = kelvNamed(
        new QRadioButton(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Percents"))), "percentRadio");
    m_pixelRadio->setChecked(true);
    for (QLineEdit *edit : {m_width.pixels, m_height.pixels})
        edit->setMaximumWidth(60);
    pixelGrid->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Width:"))), 0, 0);
    pixelGrid->addWidget(m_width.pixels, 0, 1);
    pixelGrid->addWidget(m_width.measure, 0, 2);
    pixelGrid->addWidget(m_pixelRadio, 0, 3, 2, 1);
    pixelGrid->addWidget(m_percentRadio, 0, 4, 2, 1);
    pixelGrid->addWidget(
        kelvNamed(new QLabel(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Height:"))), "label_2"), 1,
        0);
    pixelGrid->addWidget(m_height.pixels, 1, 1);
    pixelGrid->addWidget(m_height.measure, 1, 2);

    auto *documentBox = kelvNamed(
        new QGroupBox(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Document Size"))), "groupBox_2");
    auto *documentGrid = new QGridLayout(documentBox);
    const QStringList units = {text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "percent")),
        text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "inches")),
        text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "cm")),
        text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "mm"))};
    m_width.document = lineEdit("sWidthEdit");
    m_height.document = lineEdit("sHeightEdit");
    m_resolutionEdit = lineEdit("sResolutionEdit");
    m_width.unit = comboBox("sWidthUnit", units);
    m_height.unit = comboBox("sHeightUnit", units);
    m_resolutionUnit = comboBox("sResolutionUnit",
        {text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "pixels/inch")),
            text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "pixels/cm"))});
    for (QLineEdit *edit : {m_width.document, m_height.document, m_resolutionEdit})
        edit->setMaxLength(10);
    documentGrid->addWidget(
        kelvNamed(new QLabel(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Width:"))), "label_4"), 0,
        0);
    documentGrid->addWidget(m_width.document, 0, 1);
    documentGrid->addWidget(m_width.unit, 0, 2);
    documentGrid->addWidget(
        kelvNamed(new QLabel(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Height:"))), "label_5"), 1,
        0);
    documentGrid->addWidget(m_height.document, 1, 1);
    documentGrid->addWidget(m_height.unit, 1, 2);
    documentGrid->addWidget(
        kelvNamed(new QLabel(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Resolution:"))), "label_7"),
        2, 0);
    documentGrid->addWidget(m_resolutionEdit, 2, 1);
    documentGrid->addWidget(m_resolutionUnit, 2, 2);

    auto *algorithmRow = new QHBoxLayout;
    m_algorithm = comboBox("algorithmSelect",
        {text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Nearest")),
            text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Bilinear")),
            text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Bicubic")),
            text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Catmull-Rom")),
            text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Lanczos3")),
            text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Lanczos4"))});
    m_algorithm->setMinimumWidth(120);
    algorithmRow->addWidget(kelvNamed(
        new QLabel(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Resampling Algorithm:"))), "label_3"));
    algorithmRow->addWidget(m_algorithm);
    algorithmRow->addStretch();

    m_constrainCheck = kelvNamed(
        new QCheckBox(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Constrain Proportions"))),
        "constrainProportionCheck");
    m_constrainCheck->setChecked(true);

    auto *buttons = new QHBoxLayout;
    auto *ok = kelvNamed(new QPushButton(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Ok"))), "okBtn");
    auto *cancel = kelvNamed(
        new QPushButton(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Cancel"))), "cancelBtn");
    for (QPushButton *button : {ok, cancel})
        button->setMinimumWidth(80);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pixelsBox);
    layout->addWidget(documentBox);
    layout->addLayout(algorithmRow);
    layout->addWidget(m_constrainCheck);
    layout->addLayout(buttons);
}

// Adding 0.5 before cutting rounds halves up for values from zero upwards: 28.2222 with 2 decimals
// becomes 2822.22, then 2822.72, is cut to 2822 and gives 28.22.
double KelvInsideToolImageSizeWidget::roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::trunc(value * scale + 0.5) / scale;
}

void KelvInsideToolImageSizeWidget::setImageSize(int width, int height)
{
    // Both values start equal, so the form opens at 100 percent; oldValue then stays as the base
    // for percentages and proportions.
    m_width.oldValue = m_width.newValue = width;
    m_height.oldValue = m_height.newValue = height;
    initDocumentFields();
}

int KelvInsideToolImageSizeWidget::getNewWidth() const
{
    return int(m_width.newValue + 0.5);
}

int KelvInsideToolImageSizeWidget::getNewHeight() const
{
    return int(m_height.newValue + 0.5);
}

double KelvInsideToolImageSizeWidget::documentWidthIn(int unit) const
{
    return documentIn(m_width, unit);
}

double KelvInsideToolImageSizeWidget::documentHeightIn(int unit) const
{
    return documentIn(m_height, unit);
}

// Converts the new pixel size for display. k is inches per centimetre, so inches divided by k are
// centimetres: 800 pixels at 72 per inch show as 11.111 inches, 28.22 cm or 282.22 mm. The lower
// bounds keep a tiny size from showing as 0, and the default case is millimetres.
double KelvInsideToolImageSizeWidget::documentIn(const Side &side, int unit) const
{
    switch (unit) {
    case Percent:
        return roundTo(side.newValue / side.oldValue * 100, 2);
    case Inches:
        return qMax(roundTo(side.newValue / m_resolution, 3), 0.001);
    case Centimetres:
        return qMax(roundTo(side.newValue / m_resolution / k, 2), 0.01);
    default:
        return qMax(roundTo(side.newValue / m_resolution / k * 10, 2), 0.01);
    }
}

// The inverse of documentIn, without its rounding and lower bounds, so an entry of 0 gives 0
// pixels: 14.11 cm at 72 pixels per inch is 14.11 * 72 * k, about 399.97.
double KelvInsideToolImageSizeWidget::pixelsFrom(const Side &side, double value, int unit) const
{
    switch (unit) {
    case Percent:
        return value / 100 * side.oldValue;
    case Inches:
        return value * m_resolution;
    case Centimetres:
        return value * m_resolution * k;
    default:
        return value * m_resolution * k / 10;
    }
}

// digits counts significant digits, not decimals: with 6, a value of 12345.67 shows as 12345.7.
void KelvInsideToolImageSizeWidget::showDocumentSize(Side &side, int digits)
{
    side.document->setText(QString::number(documentIn(side, side.unit->currentIndex()), 'g', digits));
}

void KelvInsideToolImageSizeWidget::updatePixelFields()
{
    // The guard is saved and restored, so the setText calls below change no sizes and the caller
    // finds the flag as it left it.
    const bool updating = m_updating;
    m_updating = false;
    const QSize limit = KelvGlobalSettings::getInstance()->getImageLimitSize();
    std::unique_ptr<QValidator> widthValidator, heightValidator;
    if (m_percent) {
        // One percentage serves both sides, so the shorter side sets the lower bound, and the side
        // that meets its limit first sets the upper. For 800 x 600 with limits of 8000 each, the
        // range runs from 2 / 600, or 0.33 percent, to min(10, 13.33), or 1000 percent.
        const double bottom = 2 / qMin(m_width.oldValue, m_height.oldValue) * 100;
        const double top = qMin(limit.width() / m_width.oldValue, limit.height() / m_height.oldValue) * 100;
        widthValidator = std::make_unique<QDoubleValidator>(bottom, top, 2);
        heightValidator = std::make_unique<QDoubleValidator>(bottom, top, 2);
    } else {
        widthValidator = std::make_unique<QIntValidator>(1, limit.width());
        heightValidator = std::make_unique<QIntValidator>(1, limit.height());
    }
    // The fields switch to the new validators before the moves below destroy the old ones, so no
    // field is left pointing at a deleted validator.
    m_width.pixels->setValidator(widthValidator.get());
    m_height.pixels->setValidator(heightValidator.get());
    m_widthValidator = std::move(widthValidator);
    m_heightValidator = std::move(heightValidator);
    for (Side *side : {&m_width, &m_height}) {
        side->pixels->setText(m_percent ? QString::number(side->newValue / side->oldValue * 100, 'f', 2)
                                        : QString::number(int(side->newValue + 0.5)));
        side->measure->setText(
            m_percent ? QStringLiteral("%") : text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Px")));
    }
    m_updating = updating;
}

void KelvInsideToolImageSizeWidget::initDocumentFields()
{
    updatePixelFields();
    // From here to the end the form writes its own fields; without the guard, setting a radio or
    // resetting a unit would run its slot and could change the mode or the sizes.
    m_updating = false;
    m_constrainCheck->setChecked(m_constrain);
    m_pixelRadio->setChecked(!m_percent);
    m_percentRadio->setChecked(m_percent);
    auto validator = std::make_unique<QDoubleValidator>(0, 9999999.999, 3);
    validator->setNotation(QDoubleValidator::StandardNotation);
    for (QLineEdit *edit : {m_width.document, m_height.document, m_resolutionEdit})
        edit->setValidator(validator.get());
    m_documentValidator = std::move(validator);
    m_resolution = 72;
    // The resolution is shown per inch again, so that its unit and its value agree.
    m_resolutionUnit->setCurrentIndex(0);
    m_resolutionEdit->setText(QStringLiteral("72"));
    m_width.unit->setCurrentIndex(Centimetres);
    m_height.unit->setCurrentIndex(Centimetres);
    showDocumentSize(m_width, 6);
    showDocumentSize(m_height, 6);
    m_updating = true;
}

// Takes a typed pixel or percent value for one side. With the lock on, the other side keeps the
// old ratio: from 800 x 600, a width of 400 pixels gives a height of 300, and 50 percent gives 50
// percent. Text that is no number, such as an empty field, counts as 0 and is left for OK to
// refuse.
void KelvInsideToolImageSizeWidget::pixelsEdited(Side &side, Side &other, const QString &value)
{
    if (!m_updating)
        return;
    m_updating = false;
    if (m_percent) {
        const double f = value.toDouble() / 100;
        side.newValue = f * side.oldValue;
        if (m_constrain) {
            other.newValue = f * other.oldValue;
            other.pixels->setText(value);
        }
    } else {
        side.newValue = value.toDouble();
        if (m_constrain) {
            other.newValue = side.newValue / side.oldValue * other.oldValue;
            other.pixels->setText(QString::number(int(other.newValue + 0.5)));
        }
    }
    showDocumentSize(m_width, 6);
    showDocumentSize(m_height, 6);
    m_updating = true;
}

// Takes a typed document size and passes the result to the pixel fields. The other side is shown
// in this side's unit, which holds because unitChanged keeps both unit boxes on the same row. With
// the lock on, 14.11 cm as the width of an 800 x 600 picture gives 399.97 by 299.98, shown as 400
// and 300 pixels.
void KelvInsideToolImageSizeWidget::documentEdited(Side &side, Side &other, const QString &value)
{
    if (!m_updating)
        return;
    side.newValue = pixelsFrom(side, value.toDouble(), side.unit->currentIndex());
    if (m_constrain) {
        other.newValue = side.newValue / side.oldValue * other.oldValue;
        m_updating = false;
        other.document->setText(QString::number(documentIn(other, side.unit->currentIndex()), 'g', 6));
        m_updating = true;
    }
    updatePixelFields();
}

void KelvInsideToolImageSizeWidget::unitChanged(Side &side, Side &other, int index)
{
    if (!m_updating)
        return;
    // m_updating is still true here, so the other box's slot runs this method with the sides
    // exchanged and rewrites its own field. Its call back to this box changes nothing, as the row
    // is already set, and so the exchange ends. The pixel sizes stay as they are.
    other.unit->setCurrentIndex(index);
    m_updating = false;
    showDocumentSize(side, 10);
    m_updating = true;
}

void KelvInsideToolImageSizeWidget::on_widthEdit_textChanged(const QString &value)
{
    pixelsEdited(m_width, m_height, value);
}

void KelvInsideToolImageSizeWidget::on_heightEdit_textChanged(const QString &value)
{
    pixelsEdited(m_height, m_width, value);
}

void KelvInsideToolImageSizeWidget::on_sWidthEdit_textChanged(const QString &value)
{
    documentEdited(m_width, m_height, value);
}

void KelvInsideToolImageSizeWidget::on_sHeightEdit_textChanged(const QString &value)
{
    documentEdited(m_height, m_width, value);
}

void KelvInsideToolImageSizeWidget::on_sWidthUnit_currentIndexChanged(int index)
{
    unitChanged(m_width, m_height, index);
}

void KelvInsideToolImageSizeWidget::on_sHeightUnit_currentIndexChanged(int index)
{
    unitChanged(m_height, m_width, index);
}

void KelvInsideToolImageSizeWidget::on_sResolutionEdit_textChanged(const QString &value)
{
    if (!m_updating)
        return;
    const double typed = value.toDouble();
    // A resolution of 0 would make every document size infinite: it is not taken.
    if (typed <= 0)
        return;
    // m_resolution is held per inch, so a value per centimetre is divided by k: 30 becomes 76.2.
    m_resolution = m_resolutionUnit->currentIndex() == 0 ? typed : typed / k;
    const int unit = m_width.unit->currentIndex();
    // The document size stays as typed and the pixels follow: 28.22 cm at 144 pixels per inch is
    // about 1600 pixels. In percent there is no physical size to keep, so the pixels stay.
    if (unit != Percent) {
        const double perUnit = unit == Inches ? m_resolution
                                              : (unit == Centimetres ? m_resolution * k : m_resolution * k / 10);
        m_width.newValue = m_width.document->text().toDouble() * perUnit;
        m_height.newValue = m_height.document->text().toDouble() * perUnit;
    }
    updatePixelFields();
}

void KelvInsideToolImageSizeWidget::on_sResolutionUnit_currentIndexChanged(int index)
{
    if (!m_updating)
        return;
    // Only the display changes, 72 per inch showing as 28.346 per centimetre. The guard keeps the
    // rounded text from being read back into m_resolution.
    m_updating = false;
    const double shown = index == 0 ? roundTo(m_resolution, 3) : roundTo(m_resolution * k, 3);
    m_resolutionEdit->setText(QString::number(shown, 'g', 10));
    m_updating = true;
}

// One click makes both radios emit toggled. Qt unchecks the old button first, so the slot of the
// newly checked one runs last and its mode stands, though neither slot looks at its argument.
void KelvInsideToolImageSizeWidget::on_pixelRadio_toggled(bool)
{
    if (!m_updating)
        return;
    m_percent = false;
    updatePixelFields();
}

void KelvInsideToolImageSizeWidget::on_percentRadio_toggled(bool)
{
    if (!m_updating)
        return;
    m_percent = true;
    updatePixelFields();
}

// Turning the lock on adjusts nothing by itself; it takes effect at the next edit.
void KelvInsideToolImageSizeWidget::on_constrainProportionCheck_stateChanged(int state)
{
    if (m_updating)
        m_constrain = state == Qt::Checked;
}

void KelvInsideToolImageSizeWidget::on_algorithmSelect_currentIndexChanged(int index)
{
    if (m_updating)
        m_filter = index;
}

void KelvInsideToolImageSizeWidget::on_okBtn_clicked()
{
    const KelvGlobalSettings *settings = KelvGlobalSettings::getInstance();
    const QSize limit = settings->getImageLimitSize();
    // The setting counts units of 2^20 pixels. Widening to 64 bits comes before the shift, since
    // 2048 << 20 is 2^31 and no longer fits a 32-bit int.
    const qint64 pixelLimit = qint64(settings->getImageLimitPixel()) << 20;
    const int w = getNewWidth(), h = getNewHeight();
    // The limits themselves are allowed. The lower bound of 4 is stricter than the pixel
    // validator's 1, so a size can be typed and still be refused here; the form then stays open
    // with its values kept.
    if (w < 4 || w > limit.width() || h < 4 || h > limit.height()) {
        KelvMessageSink::information(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Error")),
            text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass",
                     "Width should be 4 to %1 pixels, height should be 4 to %2 pixels"))
                .arg(limit.width())
                .arg(limit.height()));
        return;
    }
    if (qint64(w) * h > pixelLimit) {
        KelvMessageSink::information(text(QT_TRANSLATE_NOOP("KelvInsideToolImageSizeWidgetClass", "Error")),
            text(QT_TRANSLATE_NOOP(
                     "KelvInsideToolImageSizeWidgetClass", "Resizing to more than %1 pixels is not supported!"))
                .arg(pixelLimit));
        return;
    }
    if (m_tool)
        m_tool->applyImageSize();
    hideDialog();
}

void KelvInsideToolImageSizeWidget::on_cancelBtn_clicked()
{
    hideDialog();
}

// When the form sits in a dialog, window() is that dialog and both are hidden, matching the
// command, which shows both at opening. A form without a parent is its own window.
void KelvInsideToolImageSizeWidget::hideDialog()
{
    if (window() != this)
        window()->hide();
    hide();
}

void KelvInsideToolImageSizeWidget::keyPressEvent(QKeyEvent *event)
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
