/*
 * Builds the form for a new layer and keeps its width, height and fill colour in step with the
 * fields through slots connected by object name. The owner calls setCanvasSize() before showing
 * the form, which sets the limits and starting values. OK checks the size, hides the surrounding
 * dialog and emits onAddApply(), after which the owner reads the values; Cancel only hides the
 * dialog.
 */
#include "KelvLayerAddWidget.h"

#include "KelvMessageSink.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The same context must stand in each QT_TRANSLATE_NOOP below, or the lookup misses the translated
// text.
const char kAddLayerContext[] = "KelvLayerAddWidgetClass";

QString addLayerText(const char *source)
{
    return QCoreApplication::translate(kAddLayerContext, source);
}

// Returns the widget itself so that it can be created, named and placed in one expression. The
// slots of this form are found by these names.
template<typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A negative margin leaves the layout's default margins alone; 0 or more sets all four sides.
template<typename Layout>
Layout *spaced(Layout *layout, const char *name, int margins = -1)
{
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(6);
    if (margins >= 0)
        layout->setContentsMargins(margins, margins, margins, margins);
    return layout;
}

QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A new validator for the field, replacing the one it had.
void limitField(QLineEdit *field, int maximum)
{
    const QValidator *previous = field->validator();
    // The field is the validator's parent and frees the last one; setValidator() does not delete
    // the one it replaces.
    field->setValidator(new QIntValidator(1, maximum, field));
    // Deleted only once the field points to the new validator. It is null on the first call, which
    // delete accepts.
    delete previous;
}

} // namespace

KelvLayerAddWidget::KelvLayerAddWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Connects the on_<name>_<signal> slots, so an object name changed in buildForm() silently
    // loses its slot. It runs after the form is filled: the signals sent while filling reach no
    // slot, and the members' initial values (1024, 768, transparent) match what the fields show.
    QMetaObject::connectSlotsByName(this);
}

void KelvLayerAddWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvLayerAddWidgetClass"));
    setWindowTitle(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Add a Layer")));
    setProperty("class", QStringLiteral("darkstyle"));
    resize(400, 230);
    setMinimumSize(400, 230);

    auto *nameRow = spaced(new QHBoxLayout, "horizontalLayout_2");
    m_nameEdit
        = named(new QLineEdit(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "default name"))), "nameEdit");
    nameRow->addWidget(
        named(new QLabel(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Layer Name:"))), "label_5"));
    nameRow->addWidget(m_nameEdit);

    auto *sizeBox
        = named(new QGroupBox(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Layer Size"))), "groupBox");
    sizeBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *grid = spaced(new QGridLayout(sizeBox), "gridLayout", 11);
    m_widthEdit = named(new QLineEdit(QStringLiteral("1024")), "widthEdit");
    m_heightEdit = named(new QLineEdit(QStringLiteral("768")), "heightEdit");
    for (QLineEdit *field : {m_widthEdit, m_heightEdit})
        field->setMaximumWidth(60);
    grid->addItem(horizontalSpacer(), 0, 0);
    grid->addWidget(named(new QLabel(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Width:"))), "label"),
                    0, 1);
    grid->addWidget(m_widthEdit, 0, 2);
    grid->addWidget(named(new QLabel(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Pixels"))), "label_2"),
                    0, 3);
    grid->addItem(horizontalSpacer(), 0, 4);
    grid->addWidget(named(new QLabel(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Height:"))), "label_3"),
                    1, 1);
    grid->addWidget(m_heightEdit, 1, 2);
    grid->addWidget(named(new QLabel(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Pixels"))), "label_4"),
                    1, 3);

    auto *contentsRow = spaced(new QHBoxLayout, "horizontalLayout");
    m_colorSelect = named(new QComboBox, "colorSelect");
    m_colorSelect->setView(new QListView(m_colorSelect)); // so the style sheet reaches the list
    // The order matters: on_colorSelect_currentIndexChanged() takes index 0 as transparent and any
    // other as white.
    m_colorSelect->addItems({addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Transparent")),
                             addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "White"))});
    m_colorSelect->setMinimumWidth(120);
    contentsRow->addWidget(
        named(new QLabel(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Initial Contents:"))), "label_6"));
    contentsRow->addWidget(m_colorSelect);
    contentsRow->addItem(horizontalSpacer());

    auto *left = spaced(new QVBoxLayout, "verticalLayout_2");
    left->addLayout(nameRow);
    left->addWidget(sizeBox);
    left->addLayout(contentsRow);

    auto *ok = named(new QPushButton(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Ok"))), "okBtn");
    auto *cancel
        = named(new QPushButton(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Cancel"))), "pushButton");
    for (QPushButton *button : {ok, cancel})
        button->setMinimumWidth(80);
    auto *right = spaced(new QVBoxLayout, "verticalLayout");
    right->addWidget(ok);
    right->addWidget(cancel);
    right->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *columns = spaced(new QHBoxLayout(this), "horizontalLayout_3", 11);
    columns->addLayout(left);
    columns->addLayout(right);

    setTabOrder(m_nameEdit, m_widthEdit);
    setTabOrder(m_widthEdit, m_heightEdit);
    setTabOrder(m_heightEdit, m_colorSelect);
    setTabOrder(m_colorSelect, ok);
    setTabOrder(ok, cancel);
}

// Both numbers should be at least 1, as the validators' range starts there. The name and the
// initial contents keep what they had.
void KelvLayerAddWidget::setCanvasSize(int width, int height)
{
    limitField(m_widthEdit, width);
    limitField(m_heightEdit, height);
    // The members follow through textChanged. A text equal to the old one sends no signal, but
    // then the member already has that value: a first call with 1024 x 768 leaves the initial 1024
    // and 768 in place.
    m_widthEdit->setText(QString::number(width));
    m_heightEdit->setText(QString::number(height));
}

void KelvLayerAddWidget::on_widthEdit_textChanged(const QString &value)
{
    // toInt() gives 0 for an empty or unreadable text, which hasUsableSize() refuses later.
    m_layerWidth = value.toInt();
}

void KelvLayerAddWidget::on_heightEdit_textChanged(const QString &value)
{
    m_layerHeight = value.toInt();
}

void KelvLayerAddWidget::on_colorSelect_currentIndexChanged(int index)
{
    m_fillColor = index == 0 ? QColor(0, 0, 0, 0) : QColor(255, 255, 255, 255);
}

bool KelvLayerAddWidget::hasUsableSize() const
{
    // Before setCanvasSize() the fields have no validator and accept any text, so the two lower
    // bounds do the checking. After it the validators add the upper limit: with a limit of 1024,
    // the text 2000 gives a width of 2000 but is not acceptable input.
    return m_layerWidth >= 1 && m_layerHeight >= 1 && m_widthEdit->hasAcceptableInput()
           && m_heightEdit->hasAcceptableInput();
}

void KelvLayerAddWidget::on_okBtn_clicked()
{
    // The validators let an empty field, 0 or a number past the limit stand as
    // unfinished input; such a size makes no layer, and the dialog stays open.
    if (!hasUsableSize()) {
        KelvMessageSink::warning(addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass", "Error")),
                                 addLayerText(QT_TRANSLATE_NOOP("KelvLayerAddWidgetClass",
                                                                "The layer's width and height must be whole numbers "
                                                                "from 1 up to the document's size.")));
        return;
    }
    // The dialog goes first, so the receiver of the signal works with it already hidden; the
    // chosen values stay in the members.
    hideDialog();
    emit onAddApply();
}

void KelvLayerAddWidget::on_pushButton_clicked()
{
    hideDialog();
}

void KelvLayerAddWidget::hideDialog()
{
    // The form hides the window it was placed in, not itself, so it is ready when that window is
    // shown again. Without a parent nothing is hidden.
    if (parentWidget())
        parentWidget()->hide();
}
