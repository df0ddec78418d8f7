/*
 * Forwards the two button clicks as signals and keeps the check box and the global setting in
 * step: ticking writes the setting, and showing the panel reads it back.
 */
#include "KelvRawOpenWidget.h"

#include "KelvGlobalSettings.h"
#include "ui_KelvRawOpenWidget.h"

KelvRawOpenWidget::KelvRawOpenWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::KelvRawOpenWidgetClass>())
{
    m_ui->setupUi(this);
}

KelvRawOpenWidget::~KelvRawOpenWidget() = default;

QPushButton *KelvRawOpenWidget::openButton() const
{
    return m_ui->openBtn;
}

QPushButton *KelvRawOpenWidget::cancelButton() const
{
    return m_ui->cancelBtn;
}

QCheckBox *KelvRawOpenWidget::directlyOpenCheck() const
{
    return m_ui->directlyOpenCheck;
}

void KelvRawOpenWidget::on_openBtn_clicked()
{
    emit openBtnClicked();
}

void KelvRawOpenWidget::on_cancelBtn_clicked()
{
    emit cancelBtnClicked();
}

void KelvRawOpenWidget::on_directlyOpenCheck_stateChanged(int state)
{
    KelvGlobalSettings::getInstance()->setRawDirectOpen(state != 0);
}

void KelvRawOpenWidget::showEvent(QShowEvent *event)
{
    // When this changes the box, stateChanged runs the slot above, which writes the same value
    // back to the setting.
    m_ui->directlyOpenCheck->setChecked(KelvGlobalSettings::getInstance()->isRawDirectOpen());
    QWidget::showEvent(event);
}
