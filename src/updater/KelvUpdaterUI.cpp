/*
 * Builds the updater's window in code and shows what its owner reports: a task line and two
 * percentage bars. Both buttons are wired by object name and lead to close(), Cancel only after a
 * confirmation, so closeEvent is the one place that announces the end with closed().
 */
#include "KelvUpdaterUI.h"

#include "KelvMessageSeam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

KelvUpdaterUI::KelvUpdaterUI(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("KelvUpdaterUIClass"));
    resize(515, 165);
    setWindowTitle(tr("Kelvari online updater"));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    auto *taskRow = new QHBoxLayout;
    m_task = new QLabel(tr("Current Task"), central);
    m_task->setObjectName(QStringLiteral("taskLabel"));
    taskRow->addStretch();
    taskRow->addWidget(m_task);
    taskRow->addStretch();
    layout->addLayout(taskRow);

    layout->addWidget(new QLabel(tr("Current downloading:"), central));
    m_current = new QProgressBar(central);
    m_current->setObjectName(QStringLiteral("currentProgressBar"));
    layout->addWidget(m_current);
    layout->addWidget(new QLabel(tr("Total progress:"), central));
    m_total = new QProgressBar(central);
    m_total->setObjectName(QStringLiteral("totalProgressBar"));
    layout->addWidget(m_total);
    for (QProgressBar *bar : {m_current, m_total}) {
        bar->setRange(0, 100);
        bar->setValue(0);
    }
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    m_cancel = new QPushButton(tr("Cancel"), central);
    m_cancel->setObjectName(QStringLiteral("cancelBtn"));
    m_finish = new QPushButton(tr("Finish"), central);
    m_finish->setObjectName(QStringLiteral("finishBtn"));
    // Stays disabled until showFinished swaps the two buttons' states.
    m_finish->setEnabled(false);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_finish);
    buttons->addStretch();
    layout->addLayout(buttons);

    setCentralWidget(central);
    // Connects on_cancelBtn_clicked and on_finishBtn_clicked to the children named cancelBtn and
    // finishBtn. It must run after both buttons have their names and sit under this window;
    // renaming a button or its slot alone leaves that button without effect.
    QMetaObject::connectSlotsByName(this);
}

void KelvUpdaterUI::setTask(const QString &text)
{
    m_task->setText(text);
}

QString KelvUpdaterUI::task() const
{
    return m_task->text();
}

void KelvUpdaterUI::setProgress(QProgressBar *bar, int a, int b)
{
    // Also keeps the division below from meeting a zero. Equal bounds turn a QProgressBar into a
    // busy indicator.
    if (b <= 0) {
        bar->setRange(0, 0);
        return;
    }
    // An earlier call with an unknown total may have left the bar busy, so the percentage range is
    // set again.
    bar->setRange(0, 100);
    // The 64-bit product keeps large counts from overflowing int: 30,000,000 of 60,000,000 passes
    // through 3,000,000,000 and gives 50. Fractions are cut, so 100 appears only once a has
    // reached b.
    bar->setValue(int(qint64(a) * 100 / b));
}

void KelvUpdaterUI::setCurrentProgress(int a, int b)
{
    setProgress(m_current, a, b);
}

void KelvUpdaterUI::setTotalProgress(int a, int b)
{
    setProgress(m_total, a, b);
}

int KelvUpdaterUI::currentProgress() const
{
    return m_current->value();
}

int KelvUpdaterUI::totalProgress() const
{
    return m_total->value();
}

void KelvUpdaterUI::showFinished()
{
    m_task->setText(tr("Update finished"));
    m_cancel->setEnabled(false);
    m_finish->setEnabled(true);
}

void KelvUpdaterUI::on_cancelBtn_clicked()
{
    KelvMessageSeam::Message question;
    question.icon = QMessageBox::Question;
    question.title = tr("Alert");
    question.text = tr("Do you really want to cancel the update progress?");
    question.informativeText = tr("Yes to cancel, No to resume update.");
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.defaultButton = QMessageBox::Yes;
    if (KelvMessageSeam::show(question) == QMessageBox::Yes)
        close();
}

void KelvUpdaterUI::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // The window is still up here: QWidget::close hides it only after this handler returns.
    emit closed();
}

void KelvUpdaterUI::on_finishBtn_clicked()
{
    close();
}
