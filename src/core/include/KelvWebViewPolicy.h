#ifndef KELVWEBVIEWPOLICY_H
#define KELVWEBVIEWPOLICY_H

#include "KelvCoreGlobal.h"

#include <optional>

// Whether this process may make an embedded web view. The web engine confines its pages
// in a sandbox that cannot start for root: without it pages would run with root's
// rights, and the engine ends the whole process when the sandbox fails. So a process
// running as root makes no web view, whatever its environment says, and shows the page
// another way (the desktop's browser) or says that a normal user account is needed.
class KELVCORE_EXPORT KelvWebViewPolicy
{
public:
    static bool webViewsAllowed();
    static bool runsAsRoot();

    // Tests: true or false stands in for the process's own user (a test that needs a
    // web view while it runs as root turns the sandbox off in its environment itself);
    // nullopt reads the real user again.
    static void setRunsAsRootOverride(std::optional<bool> root);
};

#endif // KELVWEBVIEWPOLICY_H
