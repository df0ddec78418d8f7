/*
 * Lays out the three wizard tabs and their buttons, connects the panels, and drives a batch run
 * from a timer on the GUI thread. apply() checks the folder, actions, inputs and output paths and
 * hands them to startRun(); from then on each timer tick goes through onApplyTimeout() and
 * applyTarget() to move m_run forward. Results return through onPhotoDone() into a counter and two
 * lists, which applyFinished() turns into the closing lines. m_busy, m_paused and m_finished
 * settle which method may advance, report or end the run. A run and a preview rebuild both switch
 * the document's batching and applying flags and later put them back.
 */
#include "KelvBatchDialog.h"

#include "IKelvTool.h"
#include "KelvBatchActionRecord.h"
#include "KelvBatchActionWidget.h"
#include "KelvBatchControl.h"
#include "KelvBatchImageStep.h"
#include "KelvBatchInfoWidget.h"
#include "KelvBatchInputWidget.h"
#include "KelvBatchOutputWidget.h"
#include "KelvBatchRun.h"
#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvMessageSink.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Interval of the run's timer; between two ticks the event loop can repaint and take a click on
// Pause.
constexpr int kBatchTickMs = 50;
// Sleep after an advance. It blocks the GUI thread while m_busy is still set, so it lengthens the
// tick.
constexpr int kBatchRestMs = 10;

// Fetched at each call and not kept; the callers here test the result for null.
KelvContext *batchDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

} // namespace

// The control, the step and the run are each handed to the next, so the header has to declare them
// in this order, which is the order C++ initializes them in. The panels start without a parent:
// the tab widget takes three of them in buildForm(), and the progress panel waits for a layout
// outside the dialog.
KelvBatchDialog::KelvBatchDialog(QWidget *parent)
    : KelvBatchPanel(parent)
    , m_inputWidget(new KelvBatchInputWidget)
    , m_actionWidget(new KelvBatchActionWidget)
    , m_outputWidget(new KelvBatchOutputWidget)
    , m_infoWidget(new KelvBatchInfoWidget)
    , m_control(new KelvBatchControl(this))
    , m_step(new KelvBatchImageStep(m_control, this))
    , m_run(new KelvBatchRun(m_step, this))
{
    setWindowTitle(tr("Batch Processing"));
    m_inputWidget->setObjectName(QStringLiteral("KelvBatchInputWidget"));
    m_actionWidget->setObjectName(QStringLiteral("KelvBatchActionWidget"));
    m_outputWidget->setObjectName(QStringLiteral("KelvBatchOutputWidget"));
    m_infoWidget->setObjectName(QStringLiteral("KelvBatchInfoWidget"));
    // buildForm() goes first because connectPanels() connects to m_tabWidget, which is created
    // there.
    buildForm();
    connectPanels();
    // Connected once for the dialog's life, so a tick never starts two images.
    connect(&m_timer, &QTimer::timeout, this, &KelvBatchDialog::onApplyTimeout);
    connect(m_run, &KelvBatchRun::photoDone, this, &KelvBatchDialog::onPhotoDone);
}

KelvBatchDialog::~KelvBatchDialog()
{
    // The QPointer reads null if the panel is already gone, and a panel with a parent is left to
    // that parent, so it is not deleted twice.
    if (m_infoWidget && !m_infoWidget->parent())
        delete m_infoWidget;
}

void KelvBatchDialog::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 9, 9, 9);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // addTab() reparents the panels, so the tab widget owns them from here on. The order fixes the
    // indexes that Back and Next move through: 0 inputs, 1 actions, 2 output.
    m_tabWidget->addTab(m_inputWidget, tr(" Step 1: Select Images "));
    m_tabWidget->addTab(m_actionWidget, tr(" Step 2: Add Actions "));
    m_tabWidget->addTab(m_outputWidget, tr(" Step 3: Set Output "));
    layout->addWidget(m_tabWidget);

    auto *buttons = new QHBoxLayout;
    const auto makeButton = [this](const char *name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setMinimumWidth(80);
        return button;
    };
    m_preBtn = makeButton("preBtn", tr("<<Back"));
    m_nextBtn = makeButton("nextBtn", tr("Next>>"));
    m_applyBtn = makeButton("applyBtn", tr("Apply"));
    m_cancelBtn = makeButton("cancelBtn", tr("Cancel"));
    // Set by hand for tab 0, as onTabIndexChanged() is not connected yet when the tabs are added.
    m_preBtn->setEnabled(false);
    buttons->addStretch();
    buttons->addWidget(m_preBtn);
    buttons->addWidget(m_nextBtn);
    buttons->addStretch();
    buttons->addWidget(m_applyBtn);
    buttons->addWidget(m_cancelBtn);
    buttons->addStretch();
    layout->addLayout(buttons);
    // setTabOrder() links pairs, so each call starts with the widget the call before ended with.
    setTabOrder(m_preBtn, m_nextBtn);
    setTabOrder(m_nextBtn, m_applyBtn);
    setTabOrder(m_applyBtn, m_cancelBtn);
    setTabOrder(m_cancelBtn, m_tabWidget);

    // A QShortcut covers the whole window by default, so undo and redo reach the action list
    // whichever tab is in front.
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Z")), this), &QShortcut::activated, m_actionWidget,
            &KelvBatchActionWidget::undo);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Y")), this), &QShortcut::activated, m_actionWidget,
            &KelvBatchActionWidget::redo);
    // The slot and object names fit Qt's connect-by-name pattern, but these explicit connections
    // do the work; a call to connectSlotsByName() would make each click count twice.
    connect(m_preBtn, &QPushButton::clicked, this, &KelvBatchDialog::on_preBtn_clicked);
    connect(m_nextBtn, &QPushButton::clicked, this, &KelvBatchDialog::on_nextBtn_clicked);
    connect(m_applyBtn, &QPushButton::clicked, this, &KelvBatchDialog::on_applyBtn_clicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KelvBatchDialog::on_cancelBtn_clicked);
}

void KelvBatchDialog::connectPanels()
{
    connect(m_inputWidget, &KelvBatchInputWidget::recordPrepared, m_actionWidget,
            &KelvBatchActionWidget::onRecordPrepared);
    connect(m_inputWidget, &KelvBatchInputWidget::loadPicture, m_outputWidget,
            &KelvBatchOutputWidget::onDemoPictureLoaded);
    connect(m_infoWidget, &KelvBatchInfoWidget::quitBatch, this, &KelvBatchDialog::cancel);
    connect(m_infoWidget->getPauseContinueBtn(), &QPushButton::clicked, this,
            &KelvBatchDialog::on_pauseContinueBtn_clicked);
    // The dialog's summary, the control's messages and the step's lines for each photo end up in
    // the same log.
    connect(this, &KelvBatchDialog::showInfo, m_infoWidget, &KelvBatchInfoWidget::addLine);
    connect(m_control, &KelvBatchControl::showInfo, m_infoWidget, &KelvBatchInfoWidget::addLine);
    connect(m_step, &KelvBatchImageStep::showInfo, m_infoWidget, &KelvBatchInfoWidget::addLine);
    connect(this, &KelvBatchDialog::progress, m_infoWidget, &KelvBatchInfoWidget::onProgress);
    connect(m_actionWidget, &KelvBatchActionWidget::reCalcPreviewRequest, this, &KelvBatchDialog::reCalcPreview);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &KelvBatchDialog::onTabIndexChanged);
    // Without a run there is nothing to pause; startRun() enables the button and applyFinished()
    // disables it again.
    m_infoWidget->getPauseContinueBtn()->setEnabled(false);
}

void KelvBatchDialog::setToolManager(KelvToolManager *toolManager)
{
    m_toolManager = toolManager;
    m_actionWidget->setToolManager(toolManager);
    m_control->setToolManager(toolManager);
}

void KelvBatchDialog::startBatch()
{
    m_inputWidget->restartDemoTimer();
    setEnabled(true);
}

void KelvBatchDialog::on_preBtn_clicked()
{
    // The buttons are not touched here: a changed index emits currentChanged, and
    // onTabIndexChanged() sets them.
    m_tabWidget->setCurrentIndex(m_tabWidget->currentIndex() - 1);
}

void KelvBatchDialog::on_nextBtn_clicked()
{
    m_tabWidget->setCurrentIndex(m_tabWidget->currentIndex() + 1);
}

void KelvBatchDialog::onTabIndexChanged(int index)
{
    // With three tabs, index 2 meets this test (2 >= 3 - 1) and leaves only Back; index 1 falls
    // through and gets both buttons, index 0 only Next.
    if (index > 0 && index >= m_tabWidget->count() - 1) {
        m_preBtn->setEnabled(true);
        m_nextBtn->setEnabled(false);
        return;
    }
    m_preBtn->setEnabled(index > 0);
    m_nextBtn->setEnabled(true);
}

void KelvBatchDialog::on_applyBtn_clicked()
{
    apply();
}

void KelvBatchDialog::on_cancelBtn_clicked()
{
    cancel();
}

// Every check comes before the document's flags change, so a refused run leaves them
// as they were.
void KelvBatchDialog::apply()
{
    KelvContext *document = batchDocument();
    KelvBatchActionRecord *record = document ? document->getBatchActionRecord() : nullptr;
    QList<KelvBatchAction *> *actions = record ? record->getActionList() : nullptr;
    // A null list means there is no document or record and ends the call; an empty list is another
    // case and goes on to the question below.
    if (!actions || !m_outputWidget->checkOutputFolder())
        return;
    // An empty list is allowed, since the images are still read and encoded again, so the user is
    // asked and not refused.
    if (actions->isEmpty()) {
        KelvMessageSink::Message question;
        question.kind = KelvMessageSink::Question;
        question.title = tr("No Action Selected");
        question.text = tr("You haven't selected any actions, do you want to continue? Batch without any actions can "
                           "only be used to convert the format, change filename, or change image quality. Press Ok "
                           "to continue.");
        question.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        question.parent = this;
        if (KelvMessageSink::getInstance()->show(question) != QMessageBox::Ok)
            return;
    }
    QStringList inputs = m_inputWidget->getFileList();
    if (inputs.isEmpty()) {
        KelvMessageSink::information(tr("Error"), tr("No Image Selected"), this);
        return;
    }
    // The output paths are worked out for the whole list before any image is touched, so
    // checkOutputPaths() can judge inputs and outputs together.
    QStringList outputs = m_outputWidget->outputPathsFor(inputs);
    if (!m_outputWidget->checkOutputPaths(inputs, outputs))
        return;
    document->setBatching(false);
    document->setApplyingBatch(true);
    // With a parent of another kind the cast gives null and nothing is hidden.
    if (auto *frame = qobject_cast<KelvDialog *>(parentWidget()))
        frame->hide();
    m_infoWidget->show();
    startRun(inputs, outputs, actions);
}

void KelvBatchDialog::setControlsEnabled(bool enabled)
{
    // The list's type is spelled out because the compiler can't deduce one from a mix of tab
    // widget and button pointers. The progress panel is left out, so Pause stays usable during a
    // run.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_tabWidget, m_applyBtn, m_nextBtn, m_preBtn, m_cancelBtn})
        widget->setEnabled(enabled);
}

void KelvBatchDialog::startRun(const QStringList &inputs, const QStringList &outputs,
                               QList<KelvBatchAction *> *actions)
{
    // Kept so that onPhotoDone() can turn an index back into a file name.
    m_inputs = inputs;
    m_outputs = outputs;
    m_written = 0;
    m_failed.clear();
    m_damaged.clear();
    // m_finished has to be cleared before the timer starts, or applyTarget() would return at once
    // in a second run.
    m_finished = m_busy = m_paused = false;
    m_infoWidget->getPauseContinueBtn()->setEnabled(true);
    // A run that ended while paused leaves the caption at Continue, so it is put back here.
    m_infoWidget->getPauseContinueBtn()->setText(tr("Pause"));
    setControlsEnabled(false);
    m_infoWidget->onRunStarted();
    // Draws the locked controls at once, before the work below, and not at the next pass of the
    // event loop.
    repaint();
    // Started together with the reset of the step's time, since applyFinished() subtracts the one
    // from the other.
    m_totalStopwatch.start();
    m_step->resetReadWriteMs();
    m_step->setQuality(m_outputWidget->getQuality());
    m_run->start(inputs, outputs, actions);
    emit progress(0, int(m_inputs.size()));
    m_timer.start(kBatchTickMs);
}

void KelvBatchDialog::onApplyTimeout()
{
    // A tick that arrives while applyTarget() is still at work, for example from a nested event
    // loop, is dropped; the next one tries again.
    if (!m_busy)
        applyTarget();
}

// Each tick reports the input written last and filters the next, whose writing goes on
// while the event loop runs.
void KelvBatchDialog::applyTarget()
{
    if (m_finished || m_run->isDone())
        return;
    m_busy = true;
    m_run->advance();
    QThread::msleep(kBatchRestMs);
    // Paused during the tick: the image being written completes now, not at Continue.
    if (m_paused)
        m_run->reportWritten();
    m_busy = false;
    // Tested after both advance() and reportWritten(), as either may have dealt with the last
    // input.
    if (m_run->isDone())
        applyFinished();
}

void KelvBatchDialog::onPhotoDone(int index, bool written, bool damaged)
{
    // The two lists are independent: a damaged input that was written adds to m_written and
    // m_damaged, one that failed to m_failed and m_damaged.
    if (written)
        ++m_written;
    else
        m_failed << m_inputs.value(index);
    if (damaged)
        m_damaged << m_inputs.value(index);
    // The index counts from 0, so the first of three inputs gives 1 of 3. The figure equals the
    // number done as long as photos are reported in input order.
    emit progress(index + 1, int(m_inputs.size()));
}

void KelvBatchDialog::applyFinished()
{
    // Set before anything else, so a further call of applyTarget() returns at once.
    m_finished = true;
    m_timer.stop();
    // Wall-clock time since startRun(), pauses included. The processing figure is what the step
    // did not count as reading or writing: 5000 ms in total with 1800 ms read/write shows 3200 ms.
    const qint64 total = m_totalStopwatch.elapsed();
    const qint64 readWrite = m_step->getReadWriteMs();
    emit showInfo(tr("Affected ") + QString::number(m_written) + tr(" images, used ") + QString::number(total)
                  + tr(" ms"));
    emit showInfo(tr("Read/Write uses: %1 ms, processing uses: %2 ms")
                      .arg(QString::number(readWrite), QString::number(total - readWrite)));
    if (!m_failed.isEmpty())
        emit showInfo(tr("Not processed: ") + m_failed.join(QStringLiteral(", ")));
    if (!m_damaged.isEmpty())
        emit showInfo(tr("Damaged and incomplete, processed as far as they could be read: ")
                      + m_damaged.join(QStringLiteral(", ")));
    m_infoWidget->getPauseContinueBtn()->setEnabled(false);
    setControlsEnabled(true);
    m_infoWidget->onRunFinished();
    if (KelvContext *document = batchDocument()) {
        document->setSaveAble(false);
        document->setApplyingBatch(false);
        document->setBatching(true);
    }
    setEnabled(true);
}

void KelvBatchDialog::on_pauseContinueBtn_clicked()
{
    QPushButton *button = m_infoWidget->getPauseContinueBtn();
    if (m_paused) {
        // The hold is lifted before the timer starts again, so the next tick finds the engine
        // released.
        m_run->setHeld(false);
        m_timer.start(kBatchTickMs);
        m_paused = false;
        button->setText(tr("Pause"));
        return;
    }
    m_timer.stop();
    m_run->setHeld(true);
    // If the click came in the middle of a tick, m_busy is set and the block below is skipped;
    // applyTarget() then sees m_paused and reports the photo itself.
    m_paused = true;
    button->setText(tr("Continue"));
    // The input being written completes now; between ticks nothing else would report it.
    if (!m_busy) {
        m_run->reportWritten();
        // With the timer stopped no tick would notice that this was the last input, so the run is
        // ended here.
        if (m_run->isDone())
            applyFinished();
    }
}

void KelvBatchDialog::cancel()
{
    m_actionWidget->reset();
    m_tabWidget->setCurrentIndex(0);
    // Emitted last, so that listeners find the actions reset and the first tab chosen.
    emit quitBatch();
}

void KelvBatchDialog::reCalcPreview()
{
    // Each rebuild starts from the demo file, so the preview shows the current list applied once
    // and not on top of the result before.
    const QString demo = m_inputWidget->getDemoPath();
    KelvContext *document = batchDocument();
    if (demo.isEmpty() || !document || !document->getLayerManager())
        return;
    document->dropCurrentTool();
    document->setBatching(false);
    document->setApplyingBatch(true);
    // The load adds to the step's read/write time, which startRun() resets before a run.
    if (m_step->loadIntoDocument(demo)) {
        if (KelvCanvas *canvas = document->getCanvas()) {
            canvas->Render(document);
            canvas->update();
        }
        KelvBatchActionRecord *record = document->getBatchActionRecord();
        if (record)
            m_control->applyActions(record->getActionList(), false);
    }
    // Reached after a failed load too, so the flags are put back either way; the early return
    // above comes before they change.
    document->setBatching(true);
    document->setApplyingBatch(false);
}
