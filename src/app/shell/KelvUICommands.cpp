// The main window's own commands: history, the Delete, Invert and Escape keys, canvas
// double clicks, the view modes, colours, batch mode, screen capture and the layer dump.
#include "KelvUI.h"

#include "IKelvTool.h"
#include "KelvActionManager.h"
#include "KelvBatchDialog.h"
#include "KelvBatchDock.h"
#include "KelvBatchInputWidget.h"
#include "KelvBenchmarkLite.h"
#include "KelvCanvas.h"
#include "KelvChannel.h"
#include "KelvContext.h"
#include "KelvGLTexture2D.h"
#include "KelvHistory.h"
#include "KelvLayer.h"
#include "KelvLayerManager.h"
#include "KelvLayerMaskInvertMemo.h"
#include "KelvLayersWidget.h"
#include "KelvMessageSink.h"
#include "KelvProgressIndicator.h"
#include "KelvRealProcDemo.h"
#include "KelvScreenCutterWidget.h"
#include "KelvSelectionEditHistory.h"
#include "KelvTipsWidget.h"
#include "KelvTitleWidget.h"
#include "KelvToolBase.h"
#include "KelvToolWidget.h"
#include "KelvWidget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

// Runs the window's own commands on whichever document is current when the command arrives. Undo,
// Delete, Invert, Escape and the view modes refuse to start under a held mouse button. Delete,
// Escape and a canvas double click are offered to the current tool through passToTool(), and the
// window acts itself only when the tool has not registered the event. Batch, benchmark and the
// demo ask about unsaved work and then call newDocument(), so the document has to be fetched again
// afterwards. Panel visibility follows the flags m_fullScreen, m_canvasOnly, m_wallShown and
// m_tipsShown.
const char kEditSelectionGuid[] = "SEL755A-D795-4c41-A7AB-35EB1FE7Q5BQ";
constexpr int kDemoRestartMs = 500;
// The demo explains itself once per process.
bool g_demoMessagePending = true;

// A null document and one without a layer manager both count as 0, so callers cover "no document"
// and "no picture" with a single test.
int layerCount(KelvContext *document)
{
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    return layers ? layers->getLayerCount() : 0;
}

// Null at any stage gives null, so the result must be tested before use.
KelvLayerBase *activeLayer(KelvContext *document)
{
    KelvLayerManager *layers = document ? document->getLayerManager() : nullptr;
    return layers ? layers->getActiveLayer() : nullptr;
}

// Null also when the active layer is of another kind: the cast filters it out, and a null layer
// passes through the cast unharmed.
KelvLayer *activeRasterLayer(KelvContext *document)
{
    return qobject_cast<KelvLayer *>(activeLayer(document));
}

// Triggers the named action when it exists and is enabled.
void triggerEnabled(const QString &name)
{
    QAction *action = KelvActionManager::getInstance()->getActionByName(name);
    if (action && action->isEnabled())
        action->trigger();
}

} // namespace

// Makes one step in the history that applies now and returns true only if a step was made. With
// selection editing on, that is the selection's own history and the picture's stays untouched;
// otherwise it is the picture's.
bool KelvUI::stepHistory(bool backward)
{
    KelvContext *document = currentDocument();
    IKelvTool *tool = document ? document->getCurrentTool() : nullptr;
    // Nothing is stepped in a document without layers or while a Transform tool is current.
    if (!layerCount(document) || (tool && tool->getToolType() == QLatin1String("Transform")))
        return false;
    if (document->isEditingSelection()) {
        KelvSelectionEditHistory *history = document->getSelectionEditHistory();
        // The direction picks the test, so a step is never asked of a history that reports none in
        // that direction.
        if (!history || !(backward ? history->isUndoAble() : history->isRedoAble()))
            return false;
        backward ? history->undo() : history->redo();
    } else {
        KelvHistory *history = document->getHistory();
        if (!history || !(backward ? history->isUndoAble() : history->isRedoAble()))
            return false;
        if (backward) {
            history->stepBackward();
            // The current tool is asked for again instead of reusing the pointer from before the
            // step, so the notice goes to whichever tool is current now. Only a backward step
            // gives it.
            if (IKelvTool *current = document->getCurrentTool())
                current->afterUndo();
        } else {
            history->stepForward();
        }
        // Only a picture step refreshes the channels; the layers table below is refreshed after
        // both kinds of step.
        m_sideBar->updateChannels();
    }
    m_layersPanel->updateTable();
    return true;
}

void KelvUI::undo()
{
    if (!isMouseButtonHeld())
        stepHistory(true);
}

void KelvUI::redo()
{
    if (!isMouseButtonHeld())
        stepHistory(false);
}

// Goes to the current tool's own redo and touches neither of the histories that redo() steps
// through.
void KelvUI::toolRedo()
{
    if (isMouseButtonHeld())
        return;
    KelvContext *document = currentDocument();
    if (IKelvTool *tool = document ? document->getCurrentTool() : nullptr)
        tool->toolRedo();
}

// True means the tool took the event and the caller must stop, whether or not a redraw followed.
// False means there is no tool or it has not registered this event, and the caller goes on with
// its own action.
bool KelvUI::passToTool(const QString &event, bool redraw)
{
    KelvContext *document = currentDocument();
    IKelvTool *tool = document ? document->getCurrentTool() : nullptr;
    if (!tool || !tool->eventRegistered(event))
        return false;
    tool->processEvent(event);
    if (redraw && m_canvas) {
        // Rendering follows processEvent() so that it shows what the tool just did; repaint() then
        // paints at once instead of waiting for the event loop.
        m_canvas->Render(document);
        m_canvas->repaint();
    }
    return true;
}

void KelvUI::redrawDocument()
{
    if (KelvContext *document = currentDocument(); document && m_canvas) {
        m_canvas->Render(document);
        m_canvas->repaint();
    }
}

void KelvUI::onDelete()
{
    // Without an active layer even the tool is not offered the key. This test also guarantees a
    // document for the calls further down.
    if (isMouseButtonHeld() || !activeLayer(currentDocument()))
        return;
    if (passToTool(QStringLiteral("DELETE"), true))
        return;
    // A tool that locks the layers panel works on the active layer (a filter's panel
    // previews it): meanwhile Delete neither removes that layer nor clears its pixels.
    if (!m_layersPanel->isEnabled())
        return;
    // A selection turns the key into the Delete action, which runs only while it is enabled.
    // Without a selection the key is about the whole layer.
    if (currentDocument()->hasSelection())
        triggerEnabled(QStringLiteral("Delete"));
    else
        m_layersPanel->deleteCurrentLayer(); // asks first
}

void KelvUI::onInvert()
{
    KelvContext *document = currentDocument();
    if (isMouseButtonHeld() || !layerCount(document))
        return;
    // In selection editing the inversion is done here, on the selection channel with its own
    // history; otherwise it is left to an action.
    if (document->isEditingSelection()) {
        KelvLayerBase *layer = activeLayer(document);
        KelvChannel *channel = document->getChannelSelectionForEditing();
        KelvSelectionEditHistory *history = document->getSelectionEditHistory();
        // All three are checked before the memo is pushed, so the history gets no entry for an
        // inversion that does not take place.
        if (!layer || !channel || !history)
            return;
        // The memo goes in before the channel changes and names the layer by its permanent index.
        history->pushNewMemo(new KelvLayerMaskInvertMemo(document, layer->getPermanentIndex()));
        channel->invert();
        channel->update();
        redrawDocument();
        return;
    }
    // A layer that is not a raster layer is left alone. For a raster layer, the mask flag decides
    // which of the two actions is triggered.
    if (KelvLayer *layer = activeRasterLayer(document))
        triggerEnabled(layer->isEdittingMask() ? QStringLiteral("Invert Mask") : QStringLiteral("Invert"));
}

// Offers Escape to another active window, such as an open dialog, and returns true if it was
// accepted there. False leaves the key to onEsc().
bool KelvUI::passEscapeToActiveWindow()
{
    QWidget *active = QApplication::activeWindow();
    // No active window, or this window's own top level, means there is nobody else to offer the
    // key to.
    if (!active || active == window())
        return false;
    // Sent where the key would have gone; it climbs to the window, where a dialog takes
    // it as Cancel or Close. A window that lets it by leaves it to this one.
    QWidget *target = active->focusWidget() ? active->focusWidget() : active;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The toolkit offers a key sent this way to the shortcuts first: the key that brought
    // it here stands aside meanwhile, or it would take the key back.
    QObject *key = sender();
    // onEsc() returns early while this flag is set, so an Escape that finds its way back during
    // the send is not handled twice. The rollback restores the flag however the function is left.
    const QScopedValueRollback<bool> passing(m_passingEscape, true);
    // Set by property name because the sender is known only as a QObject; a null sender, as in a
    // direct call, is skipped.
    if (key)
        key->setProperty("enabled", false);
    QApplication::sendEvent(target, &press);
    if (key)
        key->setProperty("enabled", true);
    return press.isAccepted();
}

// Tries the receivers in a fixed order: another active window, the tool's own ESC event, a current
// filter, selection editing, then full screen. With a filter current in full screen and no ESC
// event registered, the first press ends the filter and the second leaves full screen. A filter
// and selection editing end on the same press.
void KelvUI::onEsc()
{
    if (isMouseButtonHeld() || m_passingEscape)
        return;
    if (passEscapeToActiveWindow())
        return;
    KelvContext *document = currentDocument();
    if (document) {
        if (passToTool(QStringLiteral("ESC"), true))
            return;
        // One thing a key press: a filter ends first, full screen with the next Escape.
        auto *filter = dynamic_cast<KelvToolBase *>(document->getCurrentTool());
        // The filter is ended before the thumbnail and canvas are refreshed, so both are drawn
        // without it being active.
        if (filter) {
            filter->disActive();
            if (KelvLayer *layer = activeRasterLayer(document))
                layer->updateThumb();
            redrawDocument();
        }
        if (document->isEditingSelection()) {
            // This call toggles; inside this branch editing is on, so it can only switch it off.
            onEnterOrExitSelectionEditingMode();
            return;
        }
        if (filter)
            return;
    }
    if (m_fullScreen)
        fullScreen();
}

void KelvUI::onDoubleClicked(int x, int y)
{
    KelvContext *document = currentDocument();
    // Double clicks do nothing during batch work or while the batch panel is visible, so they
    // cannot open a file or change the zoom then.
    if (!document || !m_canvas || document->isBatching() || document->isApplyingBatch()
        || (m_batchPanel && m_batchPanel->isVisible()))
        return;
    // With no picture to zoom, a double click becomes a request to open one.
    if (!layerCount(document)) {
        openWhenReleased();
        return;
    }
    if (passToTool(QStringLiteral("DOUBLE_CLICK"), false))
        return;
    // An exact comparison: Ctrl alone takes this branch, while Ctrl with Shift falls to the other
    // one, which zooms around the clicked point.
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier) {
        m_canvas->resetToActualPixels(false);
        m_canvas->moveToCenter(true);
    } else {
        m_canvas->resetToActualPixels(x, y, true);
    }
}

void KelvUI::openWhenReleased()
{
    // Also the end of the waiting: the queued call below comes back here and opens the dialog once
    // no button is down.
    if (!isMouseButtonHeld()) {
        open();
        return;
    }
    // A double click arrives with its button still down, and the Open dialog is not
    // started under a held button: it comes once the canvas has seen the release.
    if (m_openPending)
        return;
    // Marks that a wait is already set up. Another double click before the release would otherwise
    // add a second connection and open the dialog twice.
    m_openPending = true;
    // The connection removes itself after one release, so later clicks on the canvas do not bring
    // up the dialog.
    connect(
        m_canvas, &KelvCanvas::mouseRelease, this,
        [this] {
            // Queued, so the canvas finishes handling its release before a dialog can start.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the call: if a second button is still down,
                    // openWhenReleased() has to be able to connect again, and a set flag would
                    // make it return without waiting.
                    m_openPending = false;
                    openWhenReleased();
                },
                Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

// Refreshes the active raster layer only when its latest place is 0 and then sets it to 2, so
// further calls do nothing until it is 0 again.
void KelvUI::refreshActiveLayer()
{
    KelvLayer *layer = activeRasterLayer(currentDocument());
    if (layer && layer->getLatestPlace() == 0) {
        layer->refresh();
        layer->setLatestPlace(2);
    }
}

// Applies the current filter again after the view layout has changed, if it is one that supports
// the wheel.
void KelvUI::rerenderWheelPreview()
{
    KelvContext *document = currentDocument();
    auto *filter = document ? dynamic_cast<KelvToolBase *>(document->getCurrentTool()) : nullptr;
    if (filter && filter->isSupportWheel())
        filter->apply();
}

void KelvUI::canvasOnly()
{
    if (isMouseButtonHeld())
        return;
    refreshActiveLayer();
    m_canvasOnly = !m_canvasOnly;
    const bool panels = !m_canvasOnly;
    m_sideBar->setVisible(panels);
    // The wall returns only if m_wallShown says it was on, so leaving this mode does not bring up
    // a wall that was off.
    m_pictureWallDock->setVisible(panels && m_wallShown);
    if (m_tipsShown)
        m_tipsWidget->setVisible(panels);
    rerenderWheelPreview();
}

void KelvUI::fullScreen()
{
    if (isMouseButtonHeld())
        return;
    QAction *action = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Full Screen"));
    // disableDocumentActionsForRun() disables this action, which therefore blocks full screen
    // during a batch or benchmark run, also when the call comes from Escape.
    if (!action || !action->isEnabled())
        return;
    refreshActiveLayer();
    m_fullScreen = !m_fullScreen;
    const bool panels = !m_fullScreen;
    m_sideBar->setVisible(panels);
    m_pictureWallDock->setVisible(panels && m_wallShown);
    // Tips follow m_tipsShown, which tipsClosed() clears, so closed tips stay closed on the way
    // out of full screen.
    m_tipsWidget->setVisible(panels && m_tipsShown);
    statusBar()->setVisible(panels);
    m_toolBar->setVisible(panels);
    m_radioToolBar->setVisible(panels);
    rerenderWheelPreview();
}

void KelvUI::switchMosaic()
{
    if (isMouseButtonHeld() || !m_canvas)
        return;
    refreshActiveLayer();
    m_canvas->switchMosaic();
    const QString name = QStringLiteral("Show Mosaic When Enlarged");
    // The tick is taken from the canvas after the switch, so the menu shows the state the canvas
    // really has.
    if (QAction *action = KelvActionManager::getInstance()->getActionByName(name))
        action->setIcon(m_canvas->isMosaicEnabled() ? m_tickIcon : QIcon());
}

void KelvUI::onEnterOrExitSelectionEditingMode()
{
    KelvContext *document = currentDocument();
    if (isMouseButtonHeld() || !layerCount(document))
        return;
    QAction *action = KelvActionManager::getInstance()->getAction(QString::fromLatin1(kEditSelectionGuid));
    // Read before the switch, because the document's answer changes with it and the tick below
    // needs the same value. A missing action does not prevent the switch.
    const bool entering = !document->isEditingSelection();
    if (entering)
        document->enterSelectionEditingMode();
    else
        document->exitSelectionEditingMode();
    if (action)
        action->setIcon(entering ? m_tickIcon : QIcon());
    redrawDocument();
}

void KelvUI::exchangeFgBgColor()
{
    if (!m_canvas)
        return;
    // Kept aside first; without the copy both colours would end up as the background colour.
    const QColor foreground = m_canvas->getFgColor();
    m_canvas->setFgColor(m_canvas->getBgColor());
    m_canvas->setBgColor(foreground);
}

void KelvUI::onScreenCut()
{
    if (isMouseButtonHeld())
        return;
    KelvScreenCutterWidget *cutter = KelvScreenCutterWidget::getInstance(nullptr, Qt::WindowFlags());
    // The cutter is a shared instance that the demo uses too, so one already on screen is left
    // alone.
    if (cutter->isVisible())
        return;
    cutter->start();
    cutter->exit();
}

void KelvUI::saveCurrentLayerForTesting()
{
    KelvContext *document = currentDocument();
    if (!m_canvas)
        return;
    // The refresh and the texture reads below are GL work and need the canvas's context current.
    m_canvas->makeCurrent();
    refreshActiveLayer();
    KelvLayer *layer = activeRasterLayer(document);
    if (!layer)
        return;
    // Into the program's own log folder; a file that cannot be written is left out.
    QDir().mkpath(QStringLiteral("logs"));
    if (KelvGLTexture2D *texture = layer->getEntireTexture())
        texture->toQImage().save(QStringLiteral("logs/layer.png"));
    if (KelvGLTexture2D *thumb = layer->getThumbTexture())
        thumb->toQImage().save(QStringLiteral("logs/thumb.png"));
    // The unique_ptr owns the rendered image and frees it after saving; a null result is skipped.
    if (const std::unique_ptr<QImage> rendered(m_canvas->renderToImage(document)); rendered)
        rendered->save(QStringLiteral("logs/canvas.png"));
}

void KelvUI::showMax()
{
    auto *outer = qobject_cast<KelvWidget *>(parentWidget());
    if (outer && !outer->isMaxed())
        outer->showMax();
}

void KelvUI::setTitleWidgetEnabled(bool enabled)
{
    if (auto *outer = qobject_cast<KelvWidget *>(parentWidget()))
        outer->getTitleWidget()->setEnabled(enabled);
}

// Only hides. m_wallShown and m_tipsShown keep their values, so they still tell what is to be
// shown again after the run.
void KelvUI::hidePanelsForRun()
{
    for (QWidget *panel : std::initializer_list<QWidget *>{m_sideBar, m_pictureWallDock, m_radioToolBar, m_toolBar,
                                                           m_menuBar, m_tipsWidget})
        panel->hide();
}

// Unlike closeCurrent(), which leaves New and Open usable, this turns them off together with Full
// Screen and the painting tools, so the run's document is not replaced by those actions.
void KelvUI::disableDocumentActionsForRun()
{
    KelvActionManager *actions = KelvActionManager::getInstance();
    for (int group : {KelvActionManager::DocumentOpen, KelvActionManager::CopyContents, KelvActionManager::ImageCommands,
                      KelvActionManager::SelectionTools, KelvActionManager::SelectionCommands,
                      KelvActionManager::PaintingTools})
        actions->setEnabled(group, false);
    for (const char *name : {"New", "Open", "Full Screen"})
        actions->setEnabled(QString::fromLatin1(name), false);
}

void KelvUI::batch()
{
    // With false, choosing Save when there is no Save action still lets the run go on. Cancel
    // stops here, before any panel is hidden or the document replaced.
    if (isMouseButtonHeld() || !currentDocument() || !askToSaveChanges(false))
        return;
    hidePanelsForRun();
    // The tool is ended while the document it works on still exists; newDocument() comes after.
    deactivateCurrentTool();
    newDocument();
    // Fetched again so that the flag lands on the new document. onDoubleClicked() tests it.
    currentDocument()->setBatching(true);
    // Once per run: a second batch would otherwise open every picture twice.
    if (!m_batchConnected) {
        KelvBatchDialog *dialog = m_batchPanel->getBatchDialog();
        connect(dialog->getInputWidget(), &KelvBatchInputWidget::loadPicture, this, &KelvUI::loadFile);
        connect(dialog, &KelvBatchDialog::loadPicture, this, &KelvUI::loadFile);
        connect(dialog, &KelvBatchDialog::quitBatch, this, &KelvUI::batchFinished);
        m_batchConnected = true;
    }
    disableDocumentActionsForRun();
    m_batchPanel->startBatch();
    m_batchDock->show();
}

void KelvUI::benchmark()
{
    if (isMouseButtonHeld() || !currentDocument() || !askToSaveChanges(false))
        return;
    hidePanelsForRun();
    showMax();
    setTitleWidgetEnabled(false);
    deactivateCurrentTool();
    newDocument();
    auto benchmark = std::make_unique<KelvBenchmarkLite>(this);
    // Connected before the loop's own slots. Directly connected slots run in connection order, so
    // the window is restored before the flag below lets the loop end.
    connect(benchmark.get(), &KelvBenchmarkLite::finished, this, &KelvUI::benchmarkFinished);
    disableDocumentActionsForRun();
    setWindowTitle(tr("Benchmark"));

    KelvProgressIndicator indicator;
    // The lambda holds this local by reference, which is valid because the function does not
    // return before the flag is set.
    bool finished = false;
    connect(benchmark.get(), &KelvBenchmarkLite::finished, &indicator, [&finished] { finished = true; });
    connect(benchmark.get(), &KelvBenchmarkLite::finished, &indicator, &KelvProgressIndicator::stopAnimation);
    connect(benchmark.get(), &KelvBenchmarkLite::infoChanged, &indicator, &KelvProgressIndicator::setInfo);
    indicator.startAnimation();
    // If the run finishes inside this call, the flag is already set and the loop below is skipped.
    benchmark->start();
    // The indicator's time limit may end a run while the benchmark still works: the
    // benchmark is only deleted once it has finished and restored the window.
    while (!finished) {
        KelvMessageSink::getInstance()->execDialog(&indicator);
        if (!finished)
            indicator.startAnimation();
    }
}

void KelvUI::benchmarkFinished()
{
    // The same clean state as after batch mode, with the frame's title bar back.
    batchFinished();
    setTitleWidgetEnabled(true);
}

void KelvUI::startRealProcDemo()
{
    if (isMouseButtonHeld())
        return;
    if (g_demoMessagePending) {
        // Cleared before the message opens, so another call while it is on screen does not show it
        // a second time.
        g_demoMessagePending = false;
        KelvMessageSink::information(tr("Realtime processing demo"),
                                     tr("Drag a rectangular area and double click left button.\nPlease note that "
                                        "this feature can only be used for demonstration.\nCtrl+Shift+Q to quit "
                                        "demo!"));
        // The demo itself starts from this second call, 500 ms after the message returns. It
        // passes through the checks at the top again, so a button held at that moment drops it.
        QTimer::singleShot(kDemoRestartMs, this, &KelvUI::startRealProcDemo);
        return;
    }
    // The save question, the new document and the choice of area belong to creating the demo;
    // while the object exists, later calls only start it.
    if (!m_realProcDemo) {
        // The demo takes a fresh document: unsaved work is asked about first, as before
        // a batch run; Cancel keeps it and starts nothing.
        if (!askToSaveChanges(true))
            return;
        m_realProcDemo = new KelvRealProcDemo(this);
        newDocument();
        KelvScreenCutterWidget *cutter = KelvScreenCutterWidget::getInstance(nullptr, Qt::WindowFlags());
        if (!cutter->isVisible()) {
            cutter->start();
            const QRect chosen = cutter->getRect();
            // Passes two corners, not a size. QRect's right and bottom are the last pixels inside:
            // an area at 10, 20 of 100 by 50 gives 10, 20, 109, 69.
            m_realProcDemo->setRect(chosen.left(), chosen.top(), chosen.right(), chosen.bottom());
            cutter->exit();
        }
    }
    m_realProcDemo->start();
}
