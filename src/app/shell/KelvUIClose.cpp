// Closing: the save question, Close Current Document and the end of the program.
#include "KelvUI.h"

#include "KelvActionManager.h"
#include "KelvCanvas.h"
#include "KelvColorDialog.h"
#include "KelvColorPicker.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvGlobalSettings.h"
#include "KelvKeyboardOwner.h"
#include "KelvMemory.h"
#include "KelvMessageSink.h"
#include "KelvToolUtil.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <qopengl.h>

bool KelvUI::askToSaveChanges(bool saveActionNeeded)
{
    KelvContext *document = currentDocument();
    if (!document || !document->isSaveAble())
        return true;
    const QMessageBox::StandardButton answer = askSaveChanges(document);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    QAction *save = KelvActionManager::getInstance()->getActionByName(QStringLiteral("Save"));
    if (!save)
        return !saveActionNeeded;
    save->setEnabled(true);
    save->trigger();
    // The save's own dialogs have gone too.
    takeKeyboardBack();
    KelvContext *after = currentDocument();
    return after && !after->isSaveAble();
}

QMessageBox::StandardButton KelvUI::askSaveChanges(KelvContext *)
{
    const QMessageBox::StandardButton answer = KelvMessageSink::getInstance()->show(
        {KelvMessageSink::Question, tr("Alert"), tr("This document has been modified. Save it? "),
         QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Discard, QMessageBox::Save, this});
    takeKeyboardBack();
    return answer;
}

void KelvUI::takeKeyboardBack()
{
    KelvKeyboardOwner::takeBack(this);
}

void KelvUI::hideColorDialog()
{
    if (KelvColorPicker *picker = KelvColorPicker::existingInstance())
        if (picker->colorDialog())
            picker->colorDialog()->hide();
}

void KelvUI::closeCurrent()
{
    if (isMouseButtonHeld())
        return;
    hideColorDialog();
    if (!currentDocument())
        return;
    deactivateCurrentTool();
    if (!askToSaveChanges(true))
        return;
    newDocument();
    // What the closed picture left in the driver, in kept buffers and in free heap goes
    // back now: nothing may need it soon.
    KelvGLContext::releaseDriverDrawState();
    KelvMemory::getInstance()->giveBackToSystem();
    KelvActionManager *actions = KelvActionManager::getInstance();
    for (int group : {KelvActionManager::DocumentOpen, KelvActionManager::CopyContents, KelvActionManager::ImageCommands,
                      KelvActionManager::SelectionTools, KelvActionManager::SelectionCommands})
        actions->setEnabled(group, false);
    actions->setEnabled(QStringLiteral("New"), true);
    actions->setEnabled(QStringLiteral("Open"), true);
}

void KelvUI::exit()
{
    // The frame asks this window to close and stays when it refuses.
    if (QWidget *outer = window(); outer != this)
        outer->close();
    else
        close();
}

void KelvUI::closeEvent(QCloseEvent *event)
{
    hideColorDialog();
    KelvContext *document = currentDocument();
    if (document && !mayClose(document)) {
        event->ignore();
        return;
    }
    // Only now: a refused close keeps what the user copied.
    if (QClipboard *clipboard = QApplication::clipboard(); clipboard && clipboard->ownsClipboard())
        clipboard->clear();
    // A batch the user quits from ends at once: nothing is released or written.
    if (document && !document->isApplyingBatch())
        shutDown(document);
    event->accept();
}

bool KelvUI::mayClose(KelvContext *document)
{
    if (document->isApplyingBatch())
        return KelvMessageSink::question(tr("Alert"), tr("You are in batch processing mode, quit anyway?"),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    return askToSaveChanges(true);
}

void KelvUI::saveSettings()
{
    if (!KelvGlobalSettings::getInstance()->save())
        KelvMessageSink::critical(tr("Error"), tr("Cannot write the settings to %1 and %2.")
                                                   .arg(QStringLiteral("settings/config.ini"),
                                                        QStringLiteral("data/lastrun.ini")));
}

void KelvUI::shutDown(KelvContext *document)
{
    // The status bar's GPU figures are read through the view's context.
    if (m_gpuTimer)
        m_gpuTimer->stop();
    m_canvas->makeCurrent();
    // The document's textures, history and swap files go while the context is current.
    delete document;
    delete m_canvas;
    m_canvas = nullptr;
    // The view's own context was current last; what follows is the process's GL work.
    KelvGLContext *context = KelvGLContext::getInstance();
    context->makeCurrent();
    saveSettings();
    if (context->makeCurrent()) {
        KelvToolUtil::destroyFbo();
        glFinish();
    }
}
