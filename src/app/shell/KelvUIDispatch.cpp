// The main window's tool dispatch, tips and locks.
#include "KelvUI.h"

#include "IKelvInsideTool.h"
#include "IKelvTool2.h"
#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvChannelsWidget.h"
#include "KelvColorPicker.h"
#include "KelvContext.h"
#include "KelvDockWidget.h"
#include "KelvGlobalSettings.h"
#include "KelvInsideToolRegistry.h"
#include "KelvInsideToolSave.h"
#include "KelvLastFilterCaller.h"
#include "KelvLayerManager.h"
#include "KelvLayersWidget.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"
#include "KelvRadioToolBar.h"
#include "KelvSNSQqWeibo.h"
#include "KelvSNSSinaWeibo.h"
#include "KelvShellSettings.h"
#include "KelvTipsBuilder.h"
#include "KelvTipsWidget.h"
#include "KelvToolBase.h"
#include "KelvToolHDR.h"
#include "KelvToolManager.h"
#include "KelvToolWidget.h"
#include "KelvUIController.h"
#include "KelvWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

// Connects tools to the window. initTools() places option widgets, registers the command tools and
// binds each tool's action, found by GUID, to a slot; the slot finds its tool again through the
// action that sent the signal. Activating a tool ends in changeTips(), which swaps the list that
// the tips timer steps through. Lock requests arrive as controller signals and disable widgets
// that are remembered in m_lockedWidgets until a single unlock releases them all.
constexpr int kTipsTimerMs = 5000;

// The tool types whose option widgets sit in the option tool bar.
bool hasOptionBarWidget(const IKelvTool *tool)
{
    // Built once, on the first call. The match is exact, so a tool of another type keeps its
    // widget out of the bar but still gets its action bound.
    static const QStringList types{QStringLiteral("Tools"), QStringLiteral("Selection"), QStringLiteral("Common"),
                                   QStringLiteral("Transform"), QStringLiteral("Text")};
    return types.contains(tool->getToolType());
}

const QString kHighlight = QStringLiteral("<font color=#ff6600>%1</font>");

} // namespace

// Tools --------------------------------------------------------------------------------

void KelvUI::initTools()
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the holder at the size its layout asks for, so it follows as option widgets are shown
    // and hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (const QString &type : m_toolManager->getToolTypes()) {
        for (IKelvTool *tool : m_toolManager->getTools(type)) {
            QWidget *options = tool->getWidget();
            if (options && hasOptionBarWidget(tool)) {
                if (QLayout *own = options->layout())
                    own->setContentsMargins(0, 0, 0, 0);
                layout->addWidget(options);
            }
            // These tools are already in the manager and go to activeTool(), which makes them
            // current; the ones registered further down go to activeInsideTool().
            bindAction(tool, &KelvUI::activeTool);
        }
    }
    layout->addStretch();
    auto *holder = new QWidget;
    // Setting the layout makes the option widgets children of the holder. The search for buttons
    // below depends on that and has to come after it.
    holder->setLayout(layout);
    // The option bars sit in a tool bar: as its own buttons, theirs take no keyboard, which
    // stays on the canvas, so that Tab and Space never press a tool's Apply or Cancel.
    for (QAbstractButton *button : holder->findChildren<QAbstractButton *>())
        button->setFocusPolicy(Qt::NoFocus);
    m_toolBar->addWidget(holder);

    for (const QString &name : insideToolNames()) {
        // The name goes through the local 8-bit encoding, as the factory always got it.
        registerInsideTool(createInsideTool(this, QString::fromLocal8Bit(name.toLocal8Bit())));
    }
    registerInsideTool(new KelvToolHDR(this));
    registerInsideTool(new KelvSNSSinaWeibo(this));
    registerInsideTool(new KelvSNSQqWeibo(this));

    KelvUIController *controller = KelvUIController::getInstance();
    connect(controller, &KelvUIController::lockUISignal, this, &KelvUI::onControllerLockUI);
    connect(controller, &KelvUIController::unlockUISignal, this, &KelvUI::onControllerLockUnlockUI);
    connect(controller, &KelvUIController::notice, this, &KelvUI::onControllerNotified);
    connect(controller, &KelvUIController::cleanExif, this, &KelvUI::cleanExif);
    initActions();
}

void KelvUI::bindAction(IKelvTool *tool, void (KelvUI::*slot)())
{
    // A tool without an action is passed over and can then not be started from a menu or button.
    if (QAction *action = KelvActionManager::getInstance()->getAction(tool->getGUID()))
        connect(action, &QAction::triggered, this, slot);
}

void KelvUI::registerInsideTool(IKelvTool *tool)
{
    // A null tool is dropped here, so callers can pass on a creation result untested.
    if (!tool)
        return;
    // The manager must know the tool, because triggeredTool() looks it up there when the action
    // fires.
    m_toolManager->regist(tool);
    bindAction(tool, &KelvUI::activeInsideTool);
}

bool KelvUI::isMouseButtonHeld()
{
    // Qt updates this state as it processes events, so it tells what the application has seen so
    // far, not what the hardware reports this instant.
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

// Works only inside a slot started by an action's signal: in a direct call sender() is null and so
// is the result. A held button or a missing document also gives null, which callers take as "do
// nothing".
IKelvTool *KelvUI::triggeredTool()
{
    if (isMouseButtonHeld())
        return nullptr;
    const auto *action = qobject_cast<const QAction *>(sender());
    if (!action || !currentDocument())
        return nullptr;
    // The action's data carries the identifier under which the manager finds the tool.
    return m_toolManager->getTool(action->data().toString());
}

void KelvUI::activeTool()
{
    IKelvTool *tool = triggeredTool();
    if (!tool)
        return;
    // A current filter is cancelled, another current tool deactivated, and the tool
    // becomes current only when it reports itself active.
    m_toolManager->activeTool(tool->getGUID(), currentDocument(), this, this);
    // The new tool draws its cursor at once.
    const QPoint cursor = m_canvas->mapFromGlobal(QCursor::pos());
    // Sends the canvas a mouse move at the pointer's present place, in canvas coordinates, so the
    // user need not move the mouse first.
    m_canvas->emitMouseMove(cursor.x(), cursor.y());
    changeTips(tool->getGUID());
}

// Starts a command tool in the way its interface asks for. The interfaces are tried in order, so a
// tool offering the first is never started through the later ones; the tips change in each case.
void KelvUI::activeInsideTool()
{
    IKelvTool *tool = triggeredTool();
    if (!tool)
        return;
    KelvContext *document = currentDocument();
    KelvLog::Instance()->Log("Inside Tool Action:%s\n", tool->getName().toLatin1().constData());
    // A command neither cancels nor deactivates the current tool.
    if (auto *tool2 = qobject_cast<IKelvTool2 *>(tool)) {
        tool2->active(document, this);
    } else if (qobject_cast<IKelvInsideTool *>(tool)) {
        // The document's tag is cleared before the save tool starts, so it does not meet one left
        // from earlier.
        if (qobject_cast<KelvInsideToolSave *>(tool))
            document->setTag(nullptr);
        m_toolManager->activeTool(tool->getGUID(), document, this);
    } else {
        tool->active(document);
    }
    changeTips(tool->getGUID());
}

// Goes through the action and not straight to the tool: a disabled action stays without effect,
// and the slot behind it needs the action as its sender.
void KelvUI::onToolClicked(const QString &guid)
{
    QAction *action = KelvActionManager::getInstance()->getAction(guid);
    if (action && action->isEnabled())
        action->trigger();
}

void KelvUI::onCurrentToolChanged()
{
    // Another document may report its tool ending; what counts is the current one's.
    KelvContext *document = currentDocument();
    const IKelvTool *tool = document ? document->getCurrentTool() : nullptr;
    // An empty GUID stands for "no current tool", and both bars are told so.
    const QString guid = tool ? tool->getGUID() : QString();
    if (auto *bar = qobject_cast<KelvRadioToolBar *>(m_radioToolBar))
        bar->showCurrentTool(guid);
    m_sideBar->showCurrentTool(guid);
}

// Remembers the current filter for callLastFilter(); a current tool that is not a filter leaves
// the record as it was.
void KelvUI::onFilterAppliedEntire()
{
    KelvContext *document = currentDocument();
    if (auto *filter = document ? qobject_cast<KelvToolBase *>(document->getCurrentTool()) : nullptr)
        m_lastFilterCaller->record(filter);
}

void KelvUI::callLastFilter()
{
    KelvContext *document = currentDocument();
    // A replay is refused while a batch is being applied to the document.
    if (document && !document->isApplyingBatch())
        m_lastFilterCaller->replay();
}

// Tips ---------------------------------------------------------------------------------

QStringList KelvUI::generalTips(const QString &language)
{
    QStringList tips;
    // Compared in lower case, so "zh_CN" and "zh_cn" both match.
    if (language.toLower() == QLatin1String("zh_cn"))
        tips << tr("Welcome to join in QQ Group: ") + KelvShellSettings::qqGroup().toHtmlEscaped();
    // Escaped because the address is put into rich text, both as the link target and as the
    // visible text.
    const QString forum = KelvShellSettings::forumAddress().toHtmlEscaped();
    // Both places are filled in one pass, so a percent sequence inside the address, such as %20,
    // is not mistaken for a place marker.
    tips << tr("Kelvari Forum: ") + QStringLiteral("<a href=\"%1\">%2</a>").arg(forum, kHighlight.arg(forum));
    tips << tr("Mouse <font color=#ff6600>wheel</font> to <font color=#ff6600>zoom</font> in or zoom out the canvas.");
    tips << tr("Press down <font color=#ff6600>right button</font> to <font color=#ff6600>move</font> the canvas.");
    tips << tr("<font color=#ff6600>Double click canvas</font> to <font color=#ff6600>zoom to 100%</font>");
    tips << tr("<font color=#ff6600>Ctrl + double click canvas</font> to "
               "<font color=#ff6600>adapt to the screen</font>");
    tips << tr("Drag the image from <font color=#ff6600>picture wall</font> to open it.");
    return tips;
}

void KelvUI::initTips()
{
    m_generalTips = generalTips(KelvShellSettings::language());
    m_currentTips = m_generalTips;
    m_tipsMap.clear();
    KelvTipsBuilder builder;
    // The builder writes straight into the member map, which is why the map is emptied first.
    builder.setTipsMap(&m_tipsMap);
    builder.loadTips(resourcePath(QStringLiteral("tips_design.xml")));

    m_tipsWidget = new KelvTipsWidget(this);
    // The side bar, picture wall and tool bar must have been created before this point.
    m_tipsWidget->addSnapWidget(m_sideBar);
    m_tipsWidget->addSnapWidget(m_pictureWallDock);
    m_tipsWidget->addSnapWidget(m_toolBar);
    QLabel *tipsLine = m_statusFields[TipsLineField];
    connect(this, &KelvUI::toolTipInfoChanged, m_tipsWidget, &KelvTipsWidget::onTipsChanged);
    // The status bar's tips line and the tips window take turns: the line is hidden while the
    // window reports itself on.
    connect(m_tipsWidget, &KelvTipsWidget::tipsDialogOn, tipsLine, &QLabel::hide);
    connect(m_tipsWidget, &KelvTipsWidget::tipsDialogOff, tipsLine, &QLabel::show);
    connect(this, &KelvUI::startToMove, m_tipsWidget, &KelvTipsWidget::prepareToMove);
    connect(this, &KelvUI::movedOffset, m_tipsWidget, &KelvTipsWidget::moveOffset);
    connect(m_tipsWidget, &KelvTipsWidget::tipsClose, this, &KelvUI::tipsClosed);
    m_tipsWidget->attachTo(m_sideBar);

    // Shown once the main window is on the screen (showStartTips): shown now, it would
    // belong to a window that goes when this one moves into its frame.
    m_tipsShown = KelvGlobalSettings::getInstance()->isShowTips();

    m_tipIndex = 0;
    m_tipsTimer = new QTimer(this);
    connect(m_tipsTimer, &QTimer::timeout, this, &KelvUI::onTipTimeout);
    m_tipsTimer->start(kTipsTimerMs);
}

void KelvUI::showStartTips()
{
    // Does nothing when tips are off, already visible, or the top-level window is not on screen
    // yet; in the last case a later call can still succeed.
    if (!m_tipsShown || m_tipsWidget->isVisible() || !window()->isVisible())
        return;
    m_tipsWidget->attachTo(nullptr);
    m_tipsWidget->show();
    m_tipsWidget->raise();
}

// Shows the tip at the index, then moves on and wraps round: three tips run 0, 1, 2, 0. The
// emptiness test keeps the remainder from dividing by zero.
void KelvUI::onTipTimeout()
{
    if (m_tipIndex < m_currentTips.size()) {
        const QString text = tr("Tips: ") + m_currentTips.at(m_tipIndex);
        m_statusFields[TipsLineField]->setText(text);
        emit toolTipInfoChanged(text);
    }
    if (!m_currentTips.isEmpty())
        m_tipIndex = (m_tipIndex + 1) % m_currentTips.size();
}

void KelvUI::changeTips(QString guid)
{
    // One string holds a tool's tips, parted by semicolons; "a;;b" gives two tips. An unknown GUID
    // gives an empty list, and the general tips take over.
    const QStringList tips = m_tipsMap.value(guid).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_currentTips = tips.isEmpty() ? m_generalTips : tips;
    m_tipIndex = 0;
    // Shows the first tip now and leaves the index on the second. The timer is not restarted, so
    // this first tip may stand for less than 5000 ms.
    onTipTimeout();
}

void KelvUI::tipsClosed()
{
    // canvasOnly(), fullScreen() and showStartTips() read this flag, so the tips do not come back
    // through them.
    m_tipsShown = false;
}

// Requests of tools ---------------------------------------------------------------------

void KelvUI::lockWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setEnabled(false);
    // The list is what the unlock works from. A widget locked twice is listed twice, which only
    // means it is enabled twice.
    m_lockedWidgets << widget;
}

void KelvUI::onControllerLockUI(QString type, QString)
{
    // The disabled layers panel has a second effect: onDelete() tests it and leaves the layer
    // alone while a filter or transform works on it.
    if (type == QLatin1String("Filter") || type == QLatin1String("Transform")) {
        lockWidget(m_layersPanel);
        lockWidget(m_channelsPanel);
    } else if (type == QLatin1String("Color Picker")) {
        lockWidget(m_menuBar);
        lockWidget(m_toolBar);
        lockWidget(m_radioToolBar);
        lockWidget(m_pictureWallDock);
        // The side bar keeps its own lock state instead of joining the list, so the unlock has to
        // release it separately.
        m_sideBar->lockForTool();
        if (auto *outer = qobject_cast<KelvWidget *>(parentWidget()))
            lockWidget(outer->getTitleWidget());
    }
}

// One call undoes the requests of all earlier locks, however many there were; locks are not
// counted.
void KelvUI::onControllerLockUnlockUI()
{
    while (!m_lockedWidgets.isEmpty()) {
        if (QWidget *widget = m_lockedWidgets.takeLast())
            widget->setEnabled(true);
    }
    if (m_sideBar->isLocked())
        m_sideBar->unlockForTool();
}

void KelvUI::onControllerNotified(QString name, QList<QVariant>)
{
    // Other notices are ignored here.
    if (name == QLatin1String("initHistogramWidget"))
        connectHistogram();
}

void KelvUI::onClipBoardChanged()
{
    const QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard)
        return;
    const QMimeData *data = clipboard->mimeData();
    // Kept in a member so that updatePaste() can also run after a document change without reading
    // the clipboard again.
    m_clipboardHasImage = data && data->hasImage();
    updatePaste();
}

void KelvUI::updatePaste()
{
    // Paste adds a layer to a picture: an empty document has none to paste into.
    const KelvContext *document = currentDocument();
    // The layer count stands for "there is a picture"; with an image on the clipboard but 0
    // layers, Paste stays disabled.
    const bool picture = document && document->getLayerManager()->getLayerCount() > 0;
    KelvActionManager::getInstance()->setEnabled(QStringLiteral("Paste"), m_clipboardHasImage && picture);
}

void KelvUI::hideFrontWidgets()
{
    // With no picker in existence there is no dialog to hide.
    if (KelvColorPicker *picker = KelvColorPicker::existingInstance())
        picker->hideColorDialog();
}
