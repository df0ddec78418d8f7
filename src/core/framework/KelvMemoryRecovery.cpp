#include "KelvMemoryRecovery.h"

#include "KelvContextManager.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

namespace {

QMutex g_stepMutex;
KelvMemoryRecovery::Step g_clearHistory;
KelvMemoryRecovery::Step g_dropTextures;

KelvMemoryRecovery::Step stepCopy(const KelvMemoryRecovery::Step &step)
{
    QMutexLocker lock(&g_stepMutex);
    return step;
}

bool onGuiThread()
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

bool KelvMemoryRecovery::dropInactiveTextures()
{
    return runOnCurrentDocument(stepCopy(g_dropTextures));
}

void KelvMemoryRecovery::setClearHistoryStep(Step step)
{
    QMutexLocker lock(&g_stepMutex);
    g_clearHistory = std::move(step);
}

void KelvMemoryRecovery::setDropTexturesStep(Step step)
{
    QMutexLocker lock(&g_stepMutex);
    g_dropTextures = std::move(step);
}

bool KelvMemoryRecovery::runOnCurrentDocument(const Step &step)
{
    if (!onGuiThread()) {
        // The document belongs to the GUI thread: let it run the step there.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [step] { runOnCurrentDocument(step); },
                                  Qt::QueuedConnection);
        return false;
    }
    KelvContext *context = KelvContextManager::getInstance()->getCurrentContext();
    if (!context)
        return false;
    if (step)
        step(context);
    return true;
}
