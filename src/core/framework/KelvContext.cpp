/*
 * Represents one document: it owns the layers, history and selection, borrows the current tool,
 * and reports changes through signals. In selection editing mode the selection is held in a
 * separate channel with its own history; channel, history and flag are set and dropped together.
 * The stream operators save and restore the document, including that mode. Reading builds a new
 * document and hands it over only when the whole body is valid.
 */
#include "KelvContext.h"

#include "IKelvTool.h"
#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvContextManager.h"
#include "KelvHistory.h"
#include "KelvHistoryMemo.h"
#include "KelvLayerManager.h"
#include "KelvSafeStream.h"
#include "KelvSelection.h"
#include "KelvSelectionEditHistory.h"
#include "KelvToolBase.h"

#include <memory>

namespace {

// The colour channels as bits: 1 red, 2 green, 4 blue; 0 while a layer mask is edited.
constexpr qint32 kEveryChannel = 7;

// Accepts 0 to 7: 5 means red and blue, while -1 and 8 are rejected.
bool isChannelSet(qint32 channels)
{
    return channels >= 0 && channels <= kEveryChannel;
}

} // namespace

KelvContext::KelvContext(QObject *parent)
    : QObject(parent)
    , m_layerManager(new KelvLayerManager)
    , m_history(new KelvHistory(parent))
{
    m_layerManager->setDocument(this);
    m_history->setDocument(this);
    setFileName(tr("Untitled Document"));
}

KelvContext::~KelvContext()
{
    // Done first, so the manager no longer lists a document whose parts are being deleted.
    KelvContextManager::getInstance()->removeContext(this);
    // The tool is not deleted here, only deactivated, while the layers and the selection still
    // exist.
    if (m_currentTool)
        m_currentTool->disActive();
    delete m_selection;
    delete m_lastMemo; // a pending filter step that never reached the history
    delete m_history;
    delete m_layerManager;
    delete m_selectionChannelForEditing;
    delete m_selectionEditHistory;
}

// Does not deactivate the previous tool; dropCurrentTool() does that. The tool tip is sent even
// for the same tool, the change signal only for a different one.
void KelvContext::setCurrentTool(IKelvTool *tool)
{
    const bool changed = m_currentTool != tool;
    m_currentTool = tool;
    emit toolTipInfoChange(tool ? tool->getInfo() : QString());
    if (changed)
        emit currentToolChange();
}

void KelvContext::dropCurrentTool()
{
    if (!m_currentTool)
        return;
    m_currentTool->disActive();
    setCurrentTool(nullptr);
}

void KelvContext::setFileName(QString name)
{
    m_fileName = name;
    emit fileNameChange(name);
}

void KelvContext::setCanvas(KelvCanvas *canvas)
{
    m_canvas = canvas;
    // UniqueConnection keeps a canvas that is set twice from receiving each layer signal twice.
    if (canvas)
        connect(m_layerManager, &KelvLayerManager::layerActive, canvas, &KelvCanvas::onLayerActive, Qt::UniqueConnection);
    emit canvasChange();
}

void KelvContext::setSaveAble(bool saveAble)
{
    m_saveAble = saveAble;
    // The manager is shared, so this switches one Save action for the whole application.
    KelvActionManager::getInstance(QString())->setEnabled(QStringLiteral("Save"), saveAble);
}

void KelvContext::setToolTimeInfo(QString text)
{
    emit toolTimeInfoChange(text);
}

void KelvContext::emitFilterAppliedEntire()
{
    emit filterAppliedEntire();
}

void KelvContext::emitFileSaved(QString path, QImage thumbnail)
{
    emit fileSaved(path, thumbnail);
}

bool KelvContext::hasSelection() const
{
    return m_selection && m_selection->hasSelection();
}

void KelvContext::enterSelectionEditingMode()
{
    // Without a selection there is nothing to edit, and entering twice would overwrite the channel
    // and history already in use.
    if (!m_selection || m_editingSelection)
        return;
    // Built from the selection while it still has its content, so this must stay ahead of clear().
    m_selectionChannelForEditing = new KelvChannel(m_selection);
    m_selectionEditHistory = new KelvSelectionEditHistory(this);
    m_selection->clear();
    m_editingSelection = true;
    // The selection is painted in grey: black takes away, white adds.
    if (m_canvas) {
        m_canvas->setFgColor(QColor(QStringLiteral("#000000")));
        m_canvas->setBgColor(QColor(QStringLiteral("#ffffff")));
    }
    // Sent after the channel, history and flag are in place, so listeners already find the mode
    // complete.
    emit selectionEditModeChanged(true);
    m_history->updateAction();
}

void KelvContext::exitSelectionEditingMode()
{
    if (!m_selection || !m_selectionChannelForEditing || !m_editingSelection)
        return;
    // Brings the edited result back and has to run before the channel is deleted.
    m_selection->copyMask(m_selectionChannelForEditing->getData());
    delete m_selectionChannelForEditing;
    m_selectionChannelForEditing = nullptr;
    delete m_selectionEditHistory;
    m_selectionEditHistory = nullptr;
    // Cleared before the signal and updateAction(), so both see the normal mode again.
    m_editingSelection = false;
    // A filter edits the channel only: it goes with the mode; other tools stay.
    if (qobject_cast<KelvToolBase *>(m_currentTool)) {
        m_currentTool->disActive();
        m_currentTool = nullptr;
        emit toolTipInfoChange(QString());
    }
    emit selectionEditModeChanged(false);
    m_history->updateAction();
}

QDataStream &operator<<(QDataStream &stream, KelvContext *context)
{
    // This order is the file format and readBody() follows it. The last flag tells whether an
    // editing channel comes next.
    stream << context->getLayerManager() << context->getSelection() << qint32(context->getCurrentChannel())
           << qint32(context->getVisibleChannel()) << context->isEditingSelection();
    if (context->isEditingSelection())
        stream << context->getChannelSelectionForEditing();
    return stream;
}

bool KelvContext::readBody(QDataStream &stream)
{
    if (!readLayerPart(stream, m_layerManager))
        return false;
    KelvSelection *selection = nullptr;
    stream >> selection;
    // A document must have a selection object, so a null one makes the stream corrupt.
    if (!selection)
        return KelvSafeStream::fail(stream, QDataStream::ReadCorruptData);
    // Handed to the document at once, so a failure further down frees it together with the
    // document.
    setSelection(selection);
    selection->update();
    qint32 currentChannel = 7, visibleChannel = 7;
    bool editing = false;
    stream >> currentChannel >> visibleChannel >> editing;
    if (stream.status() != QDataStream::Ok)
        return false;
    // Checked before the members are set, so a channel set outside 0 to 7 never reaches them.
    if (!isChannelSet(currentChannel) || !isChannelSet(visibleChannel))
        return KelvSafeStream::fail(stream, QDataStream::ReadCorruptData);
    m_currentChannel = currentChannel;
    m_visibleChannel = visibleChannel;
    if (editing) {
        KelvChannel *channel = nullptr;
        stream >> channel;
        // Leaving the mode copies the channel into the selection byte for byte.
        if (channel && (channel->getWidth() != selection->getWidth()
                        || channel->getHeight() != selection->getHeight())) {
            // Still a local pointer at this point, so it has to be deleted here.
            delete channel;
            channel = nullptr;
        }
        if (!channel)
            return KelvSafeStream::fail(stream, QDataStream::ReadCorruptData);
        // The three parts of the mode come back together.
        m_selectionChannelForEditing = channel;
        m_selectionEditHistory = new KelvSelectionEditHistory(this);
        m_editingSelection = true;
    }
    return true;
}

QDataStream &operator>>(QDataStream &stream, KelvContext **context)
{
    // The unique_ptr deletes a partly read document when readBody() fails, and the caller gets
    // null. On success release() passes ownership to the caller.
    auto read = std::make_unique<KelvContext>();
    *context = read->readBody(stream) ? read.release() : nullptr;
    return stream;
}
