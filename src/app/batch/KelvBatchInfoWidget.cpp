/*
 * Shows a batch run while it goes on: a log, a percentage bar and an exit button that doubles as
 * the picture counter. A run goes through onRunStarted(), then addLine() and onProgress(), then
 * onRunFinished(). The exit button is enabled by onRunFinished() alone, and its click empties the
 * log and emits quitBatch().
 */
#include "KelvBatchInfoWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kInfoRepaintMs = 1000;
constexpr int kOkButtonWidth = 150;

} // namespace

KelvBatchInfoWidget::KelvBatchInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Batch Output"));
    resize(450, 280);
    setMinimumSize(450, 280);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);
    auto *label = new QLabel(tr("Feedback Information"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);
    m_infoEdit = new QTextEdit(this);
    m_infoEdit->setObjectName(QStringLiteral("infoEdit"));
    m_infoEdit->setReadOnly(true);
    layout->addWidget(m_infoEdit);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(0);
    m_progressBar->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_progressBar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pauseContinueBtn = new QPushButton(tr("Pause"), this);
    m_pauseContinueBtn->setObjectName(QStringLiteral("pauseContinueBtn"));
    buttons->addWidget(m_pauseContinueBtn);
    m_okBtn = new QPushButton(tr("Exit Batch Mode"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    // Wide enough for its own text in every language: the counts it shows while a run
    // goes on are shorter, and the text that comes back at the end is not laid out again.
    m_okBtn->setMinimumWidth(qMax(kOkButtonWidth, m_okBtn->sizeHint().width()));
    m_okBtn->setEnabled(false);
    buttons->addWidget(m_okBtn);
    buttons->addStretch();
    layout->addLayout(buttons);

    // repaint() is overloaded, and the empty qOverload picks the form without arguments to match
    // timeout().
    connect(&m_repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::repaint));
    connect(m_okBtn, &QPushButton::clicked, this, &KelvBatchInfoWidget::on_okBtn_clicked);
}

void KelvBatchInfoWidget::addLine(const QString &line)
{
    m_infoEdit->append(line);
    // repaint() paints at once, where update() would wait for the event loop.
    repaint();
}

// A run of no pictures has no share to show.
void KelvBatchInfoWidget::onProgress(int done, int total)
{
    if (total <= 0)
        return;
    m_okBtn->setText(QString::number(done) + QLatin1Char('/') + QString::number(total));
    // The bar keeps Qt's default range of 0 to 100, and the division rounds down: 3 of 8 gives 37.
    m_progressBar->setValue(done * 100 / total);
    // The last picture brings the button's text back, but the button stays disabled until
    // onRunFinished().
    if (done == total)
        m_okBtn->setText(tr("Exit Batch Mode"));
}

void KelvBatchInfoWidget::onRunStarted()
{
    m_repaintTimer.start(kInfoRepaintMs);
    m_okBtn->setEnabled(false);
}

void KelvBatchInfoWidget::onRunFinished()
{
    m_repaintTimer.stop();
    m_okBtn->setEnabled(true);
}

void KelvBatchInfoWidget::on_okBtn_clicked()
{
    m_infoEdit->clear();
    // Disabled again, so quitBatch() is not emitted by a second click before another run has
    // finished.
    m_okBtn->setEnabled(false);
    emit quitBatch();
}
