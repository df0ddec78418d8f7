/*
 * Connects the option bar's controls to the crop tool and gives the tool its four line edits to
 * fill. The proportion travels as item data, so the shown texts can differ from the names
 * setProportion compares.
 */
#include "KelvToolClipWidget.h"

#include "KelvToolClip.h"
#include "ui_KelvToolClipWidget.h"

KelvToolClipWidget::KelvToolClipWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvToolClipWidgetClass>())
{
    m_ui->setupUi(this);
    // The names the tool knows each proportion by, whatever the list shows.
    const char *names[] = {"free", "x:y", "1:1", "4:3", "3:4", "16:9", "9:16", "5:4", "4:5", "Golden X", "Golden Y"};
    // Stops at the shorter of the two; the order of the list must match these names.
    for (int i = 0; i < m_ui->propSelect->count() && i < int(std::size(names)); ++i)
        m_ui->propSelect->setItemData(i, QString::fromLatin1(names[i]));
}

KelvToolClipWidget::~KelvToolClipWidget() = default;

void KelvToolClipWidget::setTool(KelvToolClip *tool)
{
    m_tool = tool;
    // textEdited, unlike textChanged, is not emitted by setText, so the tool can write the fields
    // from these slots without being called again.
    connect(m_ui->startXEdit, &QLineEdit::textEdited, tool, &KelvToolClip::on_startXEdit_textChanged);
    connect(m_ui->startYEdit, &QLineEdit::textEdited, tool, &KelvToolClip::on_startYEdit_textChanged);
    connect(m_ui->widthEdit, &QLineEdit::textEdited, tool, &KelvToolClip::on_widthEdit_textChanged);
    connect(m_ui->heightEdit, &QLineEdit::textEdited, tool, &KelvToolClip::on_heightEdit_textChanged);
    connect(m_ui->okBtn, &QPushButton::clicked, tool, &KelvToolClip::on_okBtn_clicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, tool, &KelvToolClip::on_cancelBtn_clicked);
}

QLineEdit *KelvToolClipWidget::startXEdit() const
{
    return m_ui->startXEdit;
}

QLineEdit *KelvToolClipWidget::startYEdit() const
{
    return m_ui->startYEdit;
}

QLineEdit *KelvToolClipWidget::widthEdit() const
{
    return m_ui->widthEdit;
}

QLineEdit *KelvToolClipWidget::heightEdit() const
{
    return m_ui->heightEdit;
}

void KelvToolClipWidget::on_propSelect_currentIndexChanged(int index)
{
    // Null until setTool; setupUi already connects this slot by its name, so changes before that
    // are dropped.
    if (m_tool)
        m_tool->setProportion(m_ui->propSelect->itemData(index).toString());
}
