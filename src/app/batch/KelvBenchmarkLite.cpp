/*
 * Times a recorded list of filter steps on a test picture. start() arms a timer whose first tick
 * runs prepare(): it loads the steps, applies them all once untimed to another picture and then
 * puts the test picture in. Later ticks apply one step each, until the last one stops the timer
 * and shows the elapsed time. m_prepared tells the two kinds of tick apart, and a failed
 * preparation ends in stop(), which emits finished().
 */
#include "KelvBenchmarkLite.h"

#include "KelvBatchActionFilter.h"
#include "KelvBatchActionRecord.h"
#include "KelvBatchControl.h"
#include "KelvBenchmarkResultInfo.h"
#include "KelvCanvas.h"
#include "KelvConfig.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvDialog.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvMessageSink.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"
#include "KelvToolBase.h"
#include "KelvToolManager.h"
#include "KelvUI.h"

#include <memory>

namespace {

constexpr int kBenchmarkFirstTickMs = 200;
// The clock runs on through the gaps between ticks, so they are part of the measured time.
constexpr int kBenchmarkStepMs = 2;

// Both paths are read in prepare(), so a change made after start() but before the first tick still
// counts for that run.
QString g_benchmarkActionsPath;
QString g_benchmarkPicturePath;

QString benchmarkActionsPath()
{
    return g_benchmarkActionsPath.isEmpty() ? QStringLiteral(":/KelvUI/Resources/benchmarkLite.kba")
                                            : g_benchmarkActionsPath;
}

QString benchmarkPicturePath()
{
    return g_benchmarkPicturePath.isEmpty() ? QStringLiteral(":/KelvUI/Resources/benchmark.jpg")
                                            : g_benchmarkPicturePath;
}

// Asked anew at each use and checked for null by the callers, since the current document can
// change or go between two ticks.
KelvContext *benchmarkDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext();
}

} // namespace

KelvBenchmarkLite::KelvBenchmarkLite(QObject *parent)
    : QObject(parent)
    , m_actions(new KelvBatchActionRecord(this))
    , m_control(new KelvBatchControl(this))
{
    // Needed before any run: initShaders() looks the tools up through the control's tool manager
    // without a null check.
    m_control->setToolManager(KelvToolManager::getInstance());
    connect(m_control, &KelvBatchControl::showInfo, this, &KelvBenchmarkLite::showInfo);
}

void KelvBenchmarkLite::setResources(const QString &actionsPath, const QString &picturePath)
{
    g_benchmarkActionsPath = actionsPath;
    g_benchmarkPicturePath = picturePath;
}

int KelvBenchmarkLite::getStepCount() const
{
    return m_actions ? int(m_actions->getActionList()->size()) : 0;
}

void KelvBenchmarkLite::start()
{
    KelvContext *document = benchmarkDocument();
    if (!document || !document->getCanvas()) {
        emit finished(); // the caller's busy indicator waits for it
        return;
    }
    // Makes the next tick prepare afresh, also when start() is called in the middle of a run.
    m_prepared = false;
    // A repeated start keeps one connection.
    disconnect(&m_timer, &QTimer::timeout, this, &KelvBenchmarkLite::onApplyTimeout);
    connect(&m_timer, &QTimer::timeout, this, &KelvBenchmarkLite::onApplyTimeout);
    m_timer.start(kBenchmarkFirstTickMs);
    emit infoChanged(tr("Initializing Benchmark..."));
}

void KelvBenchmarkLite::onApplyTimeout()
{
    if (!m_prepared) {
        prepare();
        // A failed preparation has stopped the timer; the clock starts after the warm-up.
        if (m_prepared) {
            m_timer.start(kBenchmarkStepMs);
            m_clock.start();
        }
        return;
    }
    // Should a step let events run while it is applied, the ticks arriving meanwhile are skipped
    // and do not start the next step inside it.
    if (!m_busy)
        applyTarget();
}

void KelvBenchmarkLite::prepare()
{
    if (!loadActions(benchmarkActionsPath())) {
        KelvMessageSink::warning(tr("Benchmark Error"), tr("Failed to load benchmark actions!"));
        return;
    }
    // The warm-up works on an image of the skin, so that what the steps do only on first use falls
    // outside the measured time.
    if (!loadPicture(KelvConfig::getStyleImageName(
            QStringLiteral("./data/skin/kelvari_replace_style/ui/toolbutton_indicator.png"))))
        return;
    initShaders();
    for (KelvBatchAction *step : std::as_const(*m_actions->getActionList()))
        m_control->applyAction(step, false);
    // Loaded after the warm-up, so the timed steps begin on an unfiltered picture.
    if (!loadPicture(benchmarkPicturePath())) {
        KelvMessageSink::warning(tr("Benchmark Error"), tr("Failed to load benchmark picture!"));
        return;
    }
    m_prepared = true;
    m_stepIndex = 0;
    m_busy = false;
}

bool KelvBenchmarkLite::loadActions(const QString &path)
{
    if (!m_actions) // a failed load of an earlier start dropped it
        m_actions = new KelvBatchActionRecord(this);
    if (m_actions->load(path))
        return true;
    // A null list makes getStepCount() return 0 until a later start creates a new record.
    delete m_actions;
    m_actions = nullptr;
    stop();
    KelvMessageSink::warning(tr("Error"), tr("Failed to load benchmark actions!"));
    return false;
}

bool KelvBenchmarkLite::loadPicture(const QString &path)
{
    KelvContext *document = benchmarkDocument();
    if (!document || !document->getLayerManager() || !document->getCanvas()) {
        stop();
        return false;
    }
    if (IKelvTool *tool = document->getCurrentTool())
        tool->disActive();
    // Read first: a picture that cannot be read leaves the document's layer in place.
    std::unique_ptr<KelvPictureHost> host(KelvPictureReader().ReadPictureToHost(path));
    if (!host) {
        stop();
        KelvMessageSink::warning(tr("Error"), tr("Failed to load benchmark picture!"));
        return false;
    }
    KelvCanvas *canvas = document->getCanvas();
    // Layers and their pictures may hold GL objects, so the canvas's context is made current
    // before one is deleted and another filled.
    canvas->makeCurrent();
    KelvLayerManager *layers = document->getLayerManager();
    if (KelvLayerBase *active = layers->getActiveLayer())
        layers->deleteLayer(active, true);
    auto *layer = new KelvLayer(QStringLiteral("layer0"));
    canvas->reSizeCanvas(host->getWidth(), host->getHeight(), true);
    // The size had to be read above: release() empties the pointer, and from here on the picture
    // is no longer deleted by it.
    layer->setKelvPictureHost(host.release());
    layers->addLayer(layer, true);
    canvas->Render(document);
    canvas->moveToCenter(true);
    canvas->update();
    return true;
}

// Walks the whole list even after a gap. With five steps and no tool for the third, the first two
// are compiled, the last two are only checked, and m_missingSteps ends at 1. A step that is not a
// filter, or whose tool is not a KelvToolBase, counts as missing too.
void KelvBenchmarkLite::initShaders()
{
    m_missingSteps = 0;
    bool compiling = true;
    for (KelvBatchAction *step : std::as_const(*m_actions->getActionList())) {
        auto *filter = step->getType() == KelvBatchAction::Filter ? static_cast<KelvBatchActionFilter *>(step) : nullptr;
        auto *tool = filter ? dynamic_cast<KelvToolBase *>(m_control->getToolManager()->getTool(filter->getGuid()))
                            : nullptr;
        if (!tool) {
            // From here on the programs compile on first use; the count goes on.
            compiling = false;
            ++m_missingSteps;
            continue;
        }
        if (compiling)
            tool->initShader();
    }
}

void KelvBenchmarkLite::applyTarget()
{
    // This is a public slot, so it checks the index itself; an empty list ends here as well.
    const int count = getStepCount();
    if (m_stepIndex >= count)
        return;
    m_busy = true;
    m_control->applyAction(m_actions->getActionList()->at(m_stepIndex), true);
    ++m_stepIndex;
    m_busy = false;
    if (m_stepIndex >= count) {
        applyFinished();
        // Back on the last step, so that showInfo() goes on computing 100 percent from m_stepIndex
        // + 1.
        m_stepIndex = count - 1;
    }
}

void KelvBenchmarkLite::applyFinished()
{
    if (!benchmarkDocument()) {
        stop(); // no result without the document, but the run still ends
        return;
    }
    // The timer has to stop before the result dialog opens, or ticks could arrive while it is up.
    // Directly connected slots of finished() therefore run before the dialog appears.
    stop();
    showResult(m_clock.elapsed());
}

// Each call emits finished(), so a path through a run must come here exactly once. Callers must
// not touch the timer's connection afterwards: the next start() makes it again.
void KelvBenchmarkLite::stop()
{
    // The run ends also when the document went: the caller's busy indicator waits for it.
    if (KelvContext *document = benchmarkDocument()) {
        document->setSaveAble(false);
        document->setApplyingBatch(false);
        document->setBatching(false);
    }
    m_timer.stop();
    disconnect(&m_timer, &QTimer::timeout, this, &KelvBenchmarkLite::onApplyTimeout);
    emit finished();
}

void KelvBenchmarkLite::showInfo(QString info)
{
    const int count = getStepCount();
    if (count <= 0) {
        emit infoChanged(info);
        return;
    }
    // The index counts from 0: during the third of 20 steps it is 2, which gives 15 percent. While
    // the result dialog is open it equals the count, and 105 is cut to 100.
    const int percent = qMin(100, int(double(m_stepIndex + 1) * 100 / count));
    emit infoChanged(QString::number(percent) + QStringLiteral("% ") + info);
}

void KelvBenchmarkLite::showResult(qint64 usedMs)
{
    auto *panel = new KelvBenchmarkResultInfo(usedMs, nullptr, m_missingSteps, getStepCount());
    KelvDialog frame(panel, KelvTitleWidget::TitleButtonFlag(0), false, nullptr);
    frame.setWindowTitle(tr("Benchmark Result"));
    connect(panel, &KelvBenchmarkResultInfo::okClicked, &frame, &QDialog::accept);
    if (KelvUI::exists())
        KelvUI::getInstance()->raise();
    // The frame is a local object, so it is destroyed as soon as this call returns.
    KelvMessageSink::getInstance()->execDialog(&frame);
}
