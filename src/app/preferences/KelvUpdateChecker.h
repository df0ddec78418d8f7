#ifndef KELVUPDATECHECKER_H
#define KELVUPDATECHECKER_H

#include "KelvUpdateAnswer.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class KelvBoundedReply;
class KelvDeadlineWorker;
class KelvFilterContainer;
class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class KelvUpdateCheckerClass;
}

// Asks the update server whether a newer version exists: once at every start and
// whenever the user asks. A newer version higher than any announced before (or a check
// the user asked for) opens a small window with the change log, from which the installer
// is downloaded or the download page opened. The check never blocks: the answer is read
// off the window's thread, and one not read by a deadline is refused.
class KelvUpdateChecker : public QWidget
{
    Q_OBJECT

public:
    static KelvUpdateChecker *getInstance();
    ~KelvUpdateChecker() override;

    // Sends the query and returns at once; flag is 0 for the check at start-up and 1
    // for one the user asked for.
    void check(int flag);
    // The last reply's verdict that the running version is the newest; false before
    // any reply and after a failed one.
    static bool isNewest();

    // The running revision and the version shown.
    static QString revision() { return QStringLiteral("5235"); }
    static QString version() { return QStringLiteral("1.9.5"); }
    // From the last reply: the newest version's name and revision, its installer's
    // address and the change log of every listed version.
    QString newestName() const { return m_newestName; }
    QString newestId() const { return m_newestId; }
    QString downloadAddress() const { return m_downloadAddress; }
    QString changeLog() const { return m_changeLog; }
    // The announced installer as the signed manifest gives it; no name until a newer
    // version was announced.
    const KelvUpdateManifest::File &installer() const { return m_installer; }
    // What the window says while a check the user asked for waits for its answer.
    static QString lookingText();
    // Where the window is shown; null until it first is.
    KelvFilterContainer *container() const;
    // How long an answer may take to be read (ms); tests shorten it.
    static int readTimeLimit();
    static void setReadTimeLimit(int milliseconds);

public slots:
    void onHttpDone();
    void on_pushButtonRefresh_clicked(bool checked = false);
    void on_pushButtonUpdate_clicked(bool checked = false);
    void on_downloadPageBtn_clicked(bool checked = false);

private:
    // An answer being read, shared with the thread that reads it.
    struct Reading;

    KelvUpdateChecker();
    void readReply(const QByteArray &body);
    void onAnswerRead();
    void showAnswer(const KelvUpdateAnswer &answer, KelvUpdateAnswer::Verdict verdict);
    void announce();
    void showWindow();
    void showNetworkMessage();
    void showRefusal(const QString &reason);
    // The window's title and the line under its text: what came of the check.
    void tellOutcome(const QString &title, const QString &line);
    void tellFailure();

    Ui::KelvUpdateCheckerClass *m_ui = nullptr;
    // The form's title, for a newer version found.
    QString m_foundTitle;
    QString m_newestName;
    QString m_newestId;
    QString m_downloadAddress;
    QString m_changeLog;
    KelvUpdateManifest::File m_installer;
    int m_flag = 0;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    // Reads m_reply; its child.
    QPointer<KelvBoundedReply> m_answer;
    QPointer<KelvFilterContainer> m_container;
    KelvDeadlineWorker *m_reader = nullptr;
    std::shared_ptr<Reading> m_reading;
};

#endif // KELVUPDATECHECKER_H
