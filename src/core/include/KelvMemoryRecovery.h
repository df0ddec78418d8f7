#ifndef KELVMEMORYRECOVERY_H
#define KELVMEMORYRECOVERY_H

#include "KelvCoreGlobal.h"

#include <functional>

class KelvContext;

// The two steps by which the system gives memory back when the machine or the GPU
// runs short: clear the current document's undo history, then drop the full-size
// textures of its inactive layers. Host allocations and texture uploads share them.
// The steps touch GUI-thread objects: called from another thread they are queued
// to the GUI thread and report that nothing was freed yet.
class KELVCORE_EXPORT KelvMemoryRecovery
{
public:
    using Step = std::function<void(KelvContext *)>;

    // Whether there is a current document to take memory from.
    static bool hasCurrentDocument();
    // True when the step ran on the current document now.
    static bool clearCurrentHistory();
    // Runs with the process's GL context current, the caller's context restored after.
    static bool dropInactiveTextures();

    // By default the steps clear the document's history (right after a running undo
    // step, never under it) and drop its inactive layers' full-size textures. Tests
    // install their own to observe the order of recovery; an empty step restores the
    // default.
    static void setClearHistoryStep(Step step);
    static void setDropTexturesStep(Step step);

private:
    static bool runOnCurrentDocument(const Step &step);
};

#endif // KELVMEMORYRECOVERY_H
