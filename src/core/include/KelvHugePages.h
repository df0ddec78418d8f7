#ifndef KELVHUGEPAGES_H
#define KELVHUGEPAGES_H

#include "KelvCoreGlobal.h"

#include <QByteArray>

// Large pixel blocks (textures the GL driver keeps in host memory, host pictures, undo
// copies) cost far more in first-touch page faults than in the work done on them. The C
// library backs its large blocks with transparent huge pages only when its tunable asks
// for it at process start, so a program that wants them starts itself again with the
// tunable set.
class KELVCORE_EXPORT KelvHugePages
{
public:
    // Starts the running program again, with the same arguments, when the system gives
    // huge pages to those who ask and the tunables do not yet say anything about them. Returns
    // only when no restart happened. Call it first in main(), before any thread or toolkit
    // object exists.
    static void relaunchWithHugePages(char **argv);

    // The tunables text with the huge-page setting added; empty when the text already
    // holds a huge-page setting of its own, which is then kept as it is.
    static QByteArray tunablesWithHugePages(const QByteArray &tunables);
    // Whether, under a kernel transparent-huge-page mode text (the chosen mode in
    // brackets), a process gets huge pages only by asking for them: with "always" it has
    // them anyway, with "never" asking is of no use.
    static bool askingNeeded(const QByteArray &modeText);
};

#endif // KELVHUGEPAGES_H
