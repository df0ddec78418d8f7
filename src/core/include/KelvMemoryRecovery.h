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
    static bool dropInactiveTextures();

    // The history and the layer manager install what each step does to a document;
    // tests install their own to observe the order of recovery.
    static void setClearHistoryStep(Step step);
    static void setDropTexturesStep(Step step);

private:
    static bool runOnCurrentDocument(const Step &step);
};

#endif // KELVMEMORYRECOVERY_H
