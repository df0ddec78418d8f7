/*
 * Asks for the size to which an image over the limits is reduced, keeping width and height in the
 * ratio of the incoming image. setSizes must run before the dialog is shown, since it supplies the
 * ratio, the validators and the first values; typedSize then reads the answer. An edit in one
 * field rewrites the other, and m_synchronising, true while such rewriting is allowed, keeps the
 * two from answering each other.
 */
#include "KelvReadImageResizeWidget.h"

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

// The QT_TRANSLATE_NOOP calls below carry this same string, "Class" included; the lookup finds no
// translation if they differ.
const char kResizeContext[] = "KelvReadImageResizeWidgetClass";

// The form's texts are marked with their context where they stand, for the translation
// tools.
QString resizeText(const char *source)
{
    return QCoreApplication::translate(kResizeContext, source);
}

QLabel *label(const char *name, const QString &caption)
{
    auto *widget = new QLabel(caption);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLineEdit *sideEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(60);
    return edit;
}

QPushButton *button(const char *name, const QString &caption)
{
    auto *widget = new QPushButton(caption);
    widget->setObjectName(QLatin1String(name));
    widget->setMinimumWidth(80);
    return widget;
}

} // namespace

KelvReadImageResizeWidget::KelvReadImageResizeWidget(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    // Ties the slots to widthEdit, heightEdit, okBtn and cancelBtn by object name, so those names
    // must be set by now.
    QMetaObject::connectSlotsByName(this);
}

KelvReadImageResizeWidget::~KelvReadImageResizeWidget() = default;

void KelvReadImageResizeWidget::buildForm()
{
    setObjectName(QStringLiteral("KelvReadImageResizeWidgetClass"));
    resize(360, 225);
    setMinimumSize(300, 225);
    setWindowTitle(resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass", "Resize Image")));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(label("label_5", resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass",
                                                              "The image exceeds the  maximum size your system "
                                                              "supports."))));
    layout->addWidget(label("label_6", resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass",
                                                              "Please resize it before editing. This will not "
                                                              "affect the\noriginal image."))));

    auto *group = new QGroupBox(resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass", "Resize to")));
    group->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_widthEdit = sideEdit("widthEdit");
    m_heightEdit = sideEdit("heightEdit");
    grid->addWidget(label("label", resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass", "Width:"))), 0, 0);
    grid->addWidget(m_widthEdit, 0, 1);
    grid->addWidget(label("label_3", resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass", "Pixels"))), 0, 2);
    grid->addWidget(label("label_2", resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass", "Height:"))), 1, 0);
    grid->addWidget(m_heightEdit, 1, 1);
    grid->addWidget(label("label_4", resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass", "Pixels"))), 1, 2);
    layout->addWidget(group);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    QPushButton *ok = button("okBtn", resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass", "Ok")));
    ok->setDefault(true);
    QPushButton *cancel =
        button("cancelBtn", resizeText(QT_TRANSLATE_NOOP("KelvReadImageResizeWidgetClass", "Cancel")));
    buttons->addWidget(ok);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);

    // Both widgets of a pair must already share a window, hence the place after the layouts are
    // filled. Tab goes from Ok to Cancel, then to the height and the width.
    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_heightEdit);
    setTabOrder(m_heightEdit, m_widthEdit);
}

void KelvReadImageResizeWidget::setSizes(QSize incoming, QSize proposed)
{
    // Off while both fields are filled, so that each shows its proposed side as given and not one
    // computed from the other.
    m_synchronising = false;
    // The ratio comes from the incoming size, not from the proposed one, whose sides may already
    // be truncated.
    m_width = incoming.width();
    m_height = incoming.height();
    // The validators judge typing only; setText, through which one field rewrites the other,
    // passes them by.
    m_widthEdit->setValidator(new QIntValidator(1, proposed.width(), m_widthEdit));
    m_heightEdit->setValidator(new QIntValidator(1, proposed.height(), m_heightEdit));
    m_widthEdit->setText(QString::number(proposed.width()));
    m_heightEdit->setText(QString::number(proposed.height()));
    m_synchronising = true;
    setModal(true);
}

QSize KelvReadImageResizeWidget::typedSize(QSize maximum) const
{
    // Empty text parses as 0 and becomes 1. The upper bound is the caller's maximum, not the
    // proposed size: with 10000 allowed, 12000 comes back as 10000.
    const int width = qMin(qMax(m_widthEdit->text().toInt(), 1), maximum.width());
    const int height = qMin(qMax(m_heightEdit->text().toInt(), 1), maximum.height());
    return QSize(width, height);
}

void KelvReadImageResizeWidget::on_widthEdit_textChanged(QString text)
{
    // Returns when the other field is the one writing, or when there is no positive width to
    // divide by.
    if (!m_synchronising || m_width <= 0)
        return;
    m_synchronising = false;
    // The division runs in double, since whole numbers would give 0 below the full width. For an
    // 8000 x 6000 image a typed 1000 gives 1000 / 8000 * 6000 = 750; empty text gives 0.
    m_heightEdit->setText(QString::number(int(text.toInt() / double(m_width) * m_height)));
    m_synchronising = true;
}

void KelvReadImageResizeWidget::on_heightEdit_textChanged(QString text)
{
    if (!m_synchronising || m_height <= 0)
        return;
    m_synchronising = false;
    // For the same 8000 x 6000 image a typed height of 1500 gives 1500 / 6000 * 8000 = 2000.
    m_widthEdit->setText(QString::number(int(text.toInt() / double(m_height) * m_width)));
    m_synchronising = true;
}

void KelvReadImageResizeWidget::on_okBtn_clicked()
{
    accept();
}

void KelvReadImageResizeWidget::on_cancelBtn_clicked()
{
    reject();
}
