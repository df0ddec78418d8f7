#include "KelvHugePages.h"

#include <QByteArrayList>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr char kHugePagesTunable[] = "glibc.malloc.hugetlb";
constexpr char kHugePagesSetting[] = "glibc.malloc.hugetlb=1";
constexpr char kTunablesVariable[] = "GLIBC_TUNABLES";
constexpr char kThpModeFile[] = "/sys/kernel/mm/transparent_hugepage/enabled";

QByteArray readThpMode()
{
    FILE *file = fopen(kThpModeFile, "r");
    if (!file)
        return {};
    char text[128] = {};
    const size_t length = fread(text, 1, sizeof(text) - 1, file);
    fclose(file);
    return QByteArray(text, int(length));
}

} // namespace

QByteArray KelvHugePages::tunablesWithHugePages(const QByteArray &tunables)
{
    for (const QByteArray &entry : tunables.split(':')) {
        if (entry.split('=').value(0).trimmed() == kHugePagesTunable)
            return {};
    }
    return tunables.isEmpty() ? QByteArray(kHugePagesSetting) : tunables + ':' + kHugePagesSetting;
}

bool KelvHugePages::askingNeeded(const QByteArray &modeText)
{
    return modeText.contains("[madvise]");
}

void KelvHugePages::relaunchWithHugePages(char **argv)
{
    if (!argv || !argv[0] || !askingNeeded(readThpMode()))
        return;
    const bool hadTunables = qEnvironmentVariableIsSet(kTunablesVariable);
    const QByteArray previous = qgetenv(kTunablesVariable);
    const QByteArray tunables = tunablesWithHugePages(previous);
    if (tunables.isEmpty())
        return;
    // The new image sees the setting and does not come back here; when the restart fails
    // the program goes on as it was, only slower.
    if (setenv(kTunablesVariable, tunables.constData(), 1) != 0)
        return;
    // The binary's own path rather than the /proc link, so that the process keeps its name.
    char binary[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", binary, sizeof(binary) - 1);
    if (length > 0)
        execv(binary, argv);
    if (hadTunables)
        setenv(kTunablesVariable, previous.constData(), 1);
    else
        unsetenv(kTunablesVariable);
}
