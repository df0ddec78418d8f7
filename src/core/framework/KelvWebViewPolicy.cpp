#include "KelvWebViewPolicy.h"

#include <unistd.h>

namespace {

std::optional<bool> g_runsAsRootOverride;

} // namespace

bool KelvWebViewPolicy::runsAsRoot()
{
    if (g_runsAsRootOverride)
        return *g_runsAsRootOverride;
    // Root as the real or the effective user: either way the engine refuses its sandbox.
    return getuid() == 0 || geteuid() == 0;
}

bool KelvWebViewPolicy::webViewsAllowed()
{
    return !runsAsRoot();
}

void KelvWebViewPolicy::setRunsAsRootOverride(std::optional<bool> root)
{
    g_runsAsRootOverride = root;
}
