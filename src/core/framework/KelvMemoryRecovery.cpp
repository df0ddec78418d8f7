#include "KelvMemoryRecovery.h"

#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvGLContext.h"
#include "KelvHistory.h"
#include "KelvLayerManager.h"

#include <QCoreApplication>
#include <QMutex>
#include <QOpenGLContext>
#include <QThread>

namespace {

void clearHistoryOf(KelvContext *context)
{
    KelvHistory *history = context->getHistory();
    if (!history)
        return;
    if (context->isUndoing() && !history->isStepping()) {
        // A memo's undo is running on its own (its upload or copy ran short): deleting
        // the memos now would pull it from under it, so the history goes right after it.
        // Inside a step of the history, the history itself waits for the step's end.
        QMetaObject::invokeMethod(history, [history] { history->clearHistory(); }, Qt::QueuedConnection);
        return;
    }
    history->clearHistory();
}

void dropTexturesOf(KelvContext *context)
{
    if (KelvLayerManager *layers = context->getLayerManager())
        layers->deleteFullTextureInDisactiveLayers();
}

QMutex g_stepMutex;
KelvMemoryRecovery::Step g_clearHistory = clearHistoryOf;
KelvMemoryRecovery::Step g_dropTextures = dropTexturesOf;

KelvMemoryRecovery::Step stepCopy(const KelvMemoryRecovery::Step &step)
{
    QMutexLocker lock(&g_stepMutex);
    return step;
}

bool calledOnGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

bool KelvMemoryRecovery::hasCurrentDocument()
{
    return KelvContextManager::getInstance()->getCurrentContext() != nullptr;
}

bool KelvMemoryRecovery::clearCurrentHistory()
{
    return runOnCurrentDocument(stepCopy(g_clearHistory));
}

// The textures belong to the process's context: they are freed with it current, whichever
// context the caller had (a view painting in a widget context of its own that shares the
// textures), and the caller's context is current again afterwards.
bool KelvMemoryRecovery::dropInactiveTextures()
{
    const Step step = stepCopy(g_dropTextures);
    QOpenGLContext *callers = calledOnGuiThread() ? QOpenGLContext::currentContext() : nullptr;
    QSurface *surface = callers ? callers->surface() : nullptr;
    KelvGLContext *process = callers ? KelvGLContext::getInstance() : nullptr;
    const bool switched = process && callers != process->context() && process->makeCurrent();
    const bool ran = runOnCurrentDocument(step);
    if (switched && surface)
        callers->makeCurrent(surface);
    return ran;
}

void KelvMemoryRecovery::setClearHistoryStep(Step step)
{
    QMutexLocker lock(&g_stepMutex);
    g_clearHistory = step ? std::move(step) : Step(clearHistoryOf);
}

void KelvMemoryRecovery::setDropTexturesStep(Step step)
{
    QMutexLocker lock(&g_stepMutex);
    g_dropTextures = step ? std::move(step) : Step(dropTexturesOf);
}

bool KelvMemoryRecovery::runOnCurrentDocument(const Step &step)
{
    if (!calledOnGuiThread()) {
        // The document belongs to the GUI thread: let it run the step there.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [step] { runOnCurrentDocument(step); },
                                  Qt::QueuedConnection);
        return false;
    }
    KelvContext *context = KelvContextManager::getInstance()->getCurrentContext();
    if (!context)
        return false;
    step(context);
    return true;
}
