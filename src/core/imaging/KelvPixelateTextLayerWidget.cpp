/*
 * Asks how far text pixelation reaches beyond the text layer: by four margins in pixels or over
 * the whole canvas. buildForm creates the fields and keeps pointers to them; expandsToCanvas() and
 * margins() read the answers back from the widgets. The buttons reach their slots through object
 * names, so renaming a button or its slot alone cuts the connection.
 */
#include "KelvPixelateTextLayerWidget.h"

#include "KelvNamedWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Must equal the context written in each QT_TRANSLATE_NOOP below: the texts are collected under
// that name and looked up under this one, and a mismatch leaves them untranslated.
const char kContext[] = "KelvPixelateTextLayerWidget";
constexpr int kLargestMargin = 200;

// The form's texts are marked with their context where they stand, for the translation
// tools.
QString text(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// The two expanding spacers share the spare width and so centre the widget. The row has no parent
// until the caller adds it to a layout.
QHBoxLayout *withSpacers(QWidget *middle)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(middle);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

// Text that does not parse counts as 0; the validator lets a three-digit value above
// the largest one stand while typing, so it is held to the range here.
int margin(const QLineEdit *edit)
{
    // "250" gives 200, "35" stays 35 and an empty field gives 0.
    return qBound(0, edit->text().toInt(), kLargestMargin);
}

} // namespace

KelvPixelateTextLayerWidget::KelvPixelateTextLayerWidget()
{
    buildForm();
    // Looks up existing children by name, so the form must be built first.
    QMetaObject::connectSlotsByName(this);
}

KelvPixelateTextLayerWidget::~KelvPixelateTextLayerWidget() = default;

void KelvPixelateTextLayerWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvPixelateTextLayerWidget"));
    resize(241, 245);
    setWindowTitle(text(QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Text Pixelation")));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addLayout(withSpacers(
        kelvNamed(new QLabel(text(QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Pixelation Options"))), "label_5")));

    auto *group = kelvNamed(
        new QGroupBox(text(QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Expand the text layer(in pixels)"))),
        "expandGroup");
    auto *grid = new QGridLayout(group);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    // Each entry carries the address of a member pointer, which the loop fills with the new field.
    // Grid row 1 stays unused.
    const struct {
        const char *label, *caption, *edit;
        int row;
        QLineEdit **field;
    } rows[] = {
        {"label_2", QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Left:"), "leftEdit", 0, &m_leftEdit},
        {"label_3", QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Right:"), "rightEdit", 2, &m_rightEdit},
        {"label", QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Top:"), "topEdit", 3, &m_topEdit},
        {"label_4", QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Bottom:"), "bottomEdit", 4, &m_bottomEdit}};
    for (const auto &row : rows) {
        QLineEdit *edit = kelvNamed(new QLineEdit(QStringLiteral("20")), row.edit);
        edit->setValidator(new QIntValidator(0, kLargestMargin, edit));
        grid->addWidget(kelvNamed(new QLabel(text(row.caption)), row.label), row.row, 0);
        grid->addWidget(edit, row.row, 1);
        *row.field = edit;
    }
    layout->addWidget(group);

    m_expandCanvasCheck = kelvNamed(
        new QCheckBox(text(QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Expand to whole canvas"))),
        "expandCanvasCheck");
    layout->addWidget(m_expandCanvasCheck);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(
        kelvNamed(new QPushButton(text(QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Confirm to pixelate"))), "okBtn"));
    buttons->addWidget(
        kelvNamed(new QPushButton(text(QT_TRANSLATE_NOOP("KelvPixelateTextLayerWidget", "Cancel"))), "cancelBtn"));
    layout->addLayout(buttons);
}

bool KelvPixelateTextLayerWidget::expandsToCanvas() const
{
    // The check box neither disables nor clears the margin fields, so margins() still returns
    // their values when this is true.
    return m_expandCanvasCheck->isChecked();
}

QMargins KelvPixelateTextLayerWidget::margins() const
{
    // QMargins takes left, top, right, bottom, which is not the order of the form: 5, 10, 15 and
    // 20 typed from the top field down become QMargins(5, 15, 10, 20).
    return QMargins(margin(m_leftEdit), margin(m_topEdit), margin(m_rightEdit), margin(m_bottomEdit));
}

void KelvPixelateTextLayerWidget::on_okBtn_clicked()
{
    // Closes without checking the fields; margins() brings unfinished input into range.
    accept();
}

void KelvPixelateTextLayerWidget::on_cancelBtn_clicked()
{
    reject();
}
