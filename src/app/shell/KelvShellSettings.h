#ifndef KELVSHELLSETTINGS_H
#define KELVSHELLSETTINGS_H

#include <QString>

// What the main program reads of ./settings/config.ini (relative to the current folder)
// outside the global settings: the configured language and the servers it talks to,
// each server a key of the group [Server]. The server defaults name hosts that cannot
// exist, so nothing is sent anywhere until an address is configured.
class KelvShellSettings
{
public:
    // The key `language`; empty when absent. The settings of the program in folder when
    // one is given.
    static QString language(const QString &folder = QString());
    // Scheme and host (and port) of the online help pages.
    static QString helpHost();
    // Scheme and host (and port) that crash reports go to.
    static QString crashReportHost();
    // Scheme and host (and port) that the users' feedback goes to.
    static QString feedbackHost();
    // Scheme and host (and port) of the online tutorials, in Chinese and for everyone else.
    static QString chineseTutorialHost();
    static QString tutorialHost();
    // The maker's web domain.
    static QString organizationDomain();
    // The address of the users' forum, shown and linked in the tips.
    static QString forumAddress();
    // The forum's start page, which Help > Forum opens.
    static QString forumPage();
    // Scheme and host (and port) of the update server that answers the update check and
    // serves the installer.
    static QString updateServer();
    // Scheme and host (and port) of the benchmark's ranking page.
    static QString benchmarkServer();
    // Scheme and host (and port) of the program's web site, with its download page.
    static QString webSite();
    // The users' group on the QQ messaging service, named in the tips in Simplified Chinese.
    static QString qqGroup();

private:
    static QString read(const char *key, const char *fallback);
};

#endif // KELVSHELLSETTINGS_H
