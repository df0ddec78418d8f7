#ifndef KELVUPDATER_H
#define KELVUPDATER_H

#include <QObject>
#include <QString>

class KelvDownloader;
struct KelvUpdateItem;
class KelvUpdateList;
class KelvUpdaterUI;
class QTranslator;

// Fetches the update server's file list, compares it entry by entry with the local list
// and downloads every file that is new or newer on the server into the base folder, one
// at a time in the remote list's order. It moves nothing into place.
class KelvUpdater : public QObject
{
    Q_OBJECT

public:
    explicit KelvUpdater(QObject *parent = nullptr);
    ~KelvUpdater() override;

    void setLocalListName(const QString &fileName) { m_localListName = fileName; }
    void setRemoteAddress(const QString &address) { m_remoteAddress = address; }
    // Created with its parents; ends with "/".
    void setBaseFolder(const QString &folder);
    // Fetches the remote list; the rest follows from the replies.
    void start();

    KelvUpdaterUI *window() const { return m_window; }
    // The remote list's address from ./settings/config.ini ([Server] Updater_List); its
    // default names a host that cannot exist.
    static QString configuredRemoteAddress();
    // The application's language from ./settings/config.ini ("language"), such as "de_DE".
    static QString configuredLanguage();
    // Installs the updater's compiled-in translation ":/Resources/kelvupdater_<language>.qm"
    // and returns it (the application's from then on), or null when there is none.
    static QTranslator *installTranslator(const QString &language);

signals:
    // A fatal error was shown to the user: the program should end with this code.
    void quitRequested(int code);

public slots:
    void onGetXmlDone(bool error);
    void onCurrentDone(bool error);
    void onCurrentDownloadProgress(int done, int total);

private:
    void workThroughEntries();
    bool needsDownload(const KelvUpdateItem &remote);
    void countDone();
    // Tells the user (details as the informative text) and ends the update.
    void fail(const QString &title, const QString &text, const QString &details = QString());
    void stop();

    KelvDownloader *m_downloader = nullptr;
    KelvUpdaterUI *m_window = nullptr;
    QString m_localListName;
    QString m_remoteListPath;
    QString m_remoteAddress;
    QString m_baseFolder;
    KelvUpdateList *m_local = nullptr;
    KelvUpdateList *m_remote = nullptr;
    int m_count = 0;
    // Where the last lookup matched: lists kept in the same order match at once.
    int m_lastMatch = 0;
    bool m_stopped = false;
};

#endif // KELVUPDATER_H
