#ifndef KELVCOMMANDSUPPORT_H
#define KELVCOMMANDSUPPORT_H

#include "KelvCoreGlobal.h"

class KelvContext;

// Steps that commands end with after changing a document's layers: shared by the built-in
// commands, the layers panel and the picture wall.
class KELVCORE_EXPORT KelvCommandSupport
{
public:
    // Refreshes the histogram data when the histogram panel is shown.
    static void refreshHistogram(KelvContext *document);
    // Enables and triggers the action "Arrow" (the move-layer tool) when it exists.
    static bool triggerArrow();
};

#endif // KELVCOMMANDSUPPORT_H
