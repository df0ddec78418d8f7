#include "KelvUpdateChecker.h"

#include "ui_KelvUpdateChecker.h"

#include "KelvBoundedReply.h"
#include "KelvConfig.h"
#include "KelvDeadlineWorker.h"
#include "KelvDialog.h"
#include "KelvFilterContainer.h"
#include "KelvWebPage.h"
#include "KelvPlainText.h"
#include "KelvShellSettings.h"
#include "KelvUpdateDownloader.h"
#include "KelvVerifiedDownload.h"
#include "KelvVersion.h"

#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QUrlQuery>

#include <algorithm>

namespace {

// The last reply's verdict, read by the main window's Update action.
bool updateCheckSaidNewest = false;

// The per-user settings key that holds the verified number of the highest version
// announced. (Older versions kept one key per announced name; those are no longer read.)
const char kAnnouncedKey[] = "Announced Version";

// A genuine answer is read in a few milliseconds; one that takes seconds is not one.
int answerReadTimeLimit = 5000;

// A version's name or date as the window shows it: one line of a few dozen characters.
constexpr int kLongestShownName = 40;
// The change logs as the window shows them: a real one is a few KiB of short lines, and a
// text view takes time that grows with the number of lines and with the square of a
// line's length to lay them out on the window's thread.
constexpr int kLongestShownLine = 1000;
// Of each version's log; later versions are left out once the logs shown pass it.
constexpr int kLongestShownLog = 64 * 1024;

// A missing language still sends its key with an empty value ("lang=").
QString updateQueryLanguage()
{
    const QString language = KelvShellSettings::language();
    return language.isEmpty() ? QStringLiteral("") : language;
}

// The form places its buttons by hand: a button whose text (a translation, the web site's
// name) is longer than its place widens about its centre, and the form with it.
void widenUpdateButtonsToTheirTexts(QWidget *form)
{
    constexpr int margin = 10;
    int formWidth = form->minimumWidth();
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        QRect place = button->geometry();
        const int needed = button->sizeHint().width();
        if (needed > place.width()) {
            place.setLeft(std::max(margin, place.center().x() - needed / 2));
            place.setWidth(needed);
            button->setGeometry(place);
        }
        formWidth = std::max(formWidth, place.right() + 1 + margin);
    }
    form->setMinimumWidth(formWidth);
    form->resize(std::max(form->width(), formWidth), form->height());
}

} // namespace

KelvUpdateChecker *KelvUpdateChecker::getInstance()
{
    // Its window belongs to the main window, which takes the checker along when it goes;
    // a later call then builds a new one.
    static QPointer<KelvUpdateChecker> instance;
    if (!instance)
        instance = new KelvUpdateChecker;
    return instance;
}

struct KelvUpdateChecker::Reading {
    KelvUpdateAnswer answer;
    std::optional<KelvUpdateAnswer::Verdict> refused;
};

KelvUpdateChecker::KelvUpdateChecker()
    : m_ui(new Ui::KelvUpdateCheckerClass)
    , m_network(new QNetworkAccessManager(this))
    , m_reader(new KelvDeadlineWorker(this))
{
    connect(m_reader, &KelvDeadlineWorker::finished, this, &KelvUpdateChecker::onAnswerRead);
    connect(m_reader, &KelvDeadlineWorker::timedOut, this, [this] {
        m_reading.reset();
        showAnswer(KelvUpdateAnswer(), KelvUpdateAnswer::Overdue);
    });
    m_ui->setupUi(this);
    m_foundTitle = windowTitle();
    m_ui->labelCurrentVersion->setText(tr("current version:") + version());
    m_ui->pushButtonUpdate->hide();
    widenUpdateButtonsToTheirTexts(this);
}

KelvUpdateChecker::~KelvUpdateChecker()
{
    delete m_ui;
}

KelvFilterContainer *KelvUpdateChecker::container() const
{
    return m_container;
}

bool KelvUpdateChecker::isNewest()
{
    return updateCheckSaidNewest;
}

int KelvUpdateChecker::readTimeLimit()
{
    return answerReadTimeLimit;
}

void KelvUpdateChecker::setReadTimeLimit(int milliseconds)
{
    answerReadTimeLimit = milliseconds;
}

void KelvUpdateChecker::check(int flag)
{
    m_flag = flag;
    const QString language = updateQueryLanguage();
    tellOutcome(tr("Update check"), tr("getting the newest version...."));
    m_ui->textEditVersionInfo->clear();
    m_changeLog.clear();
    // Only an answer that the signed manifest backs offers a download.
    m_ui->pushButtonUpdate->hide();
    m_installer = KelvUpdateManifest::File();

    QUrl url(KelvShellSettings::updateServer());
    url.setPath(url.path() + QStringLiteral("/updateChecker.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("revision"), revision());
    query.addQueryItem(QStringLiteral("lang"), language);
    query.addQueryItem(QStringLiteral("branch"), QStringLiteral("WIN32"));
    query.addQueryItem(QStringLiteral("os"), IsWow64() ? QStringLiteral("WIN64") : QStringLiteral("WIN32"));
    query.addQueryItem(QStringLiteral("cnfree"), QStringLiteral("true"));
    url.setQuery(query);

    // Only the latest request's reply counts.
    m_reader->abandon();
    m_reading.reset();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_reply = m_network->get(QNetworkRequest(url));
    // The real answer is a few KiB: a longer one is cut off as it arrives.
    m_answer = KelvBoundedReply::watch(m_reply, KelvBoundedReply::kAnswerLimit, KelvBoundedReply::KeepBody);
    connect(m_reply, &QNetworkReply::finished, this, &KelvUpdateChecker::onHttpDone);
    // The user who asked sees at once that the answer is on its way.
    if (flag == 1) {
        m_ui->textEditVersionInfo->setPlainText(lookingText());
        showWindow();
    }
}

QString KelvUpdateChecker::lookingText()
{
    return tr("Looking for the newest version...");
}

void KelvUpdateChecker::onHttpDone()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    updateCheckSaidNewest = false;
    m_changeLog.clear();
    if (m_answer->timedOut()) {
        showRefusal(tr("The update server did not answer in time."));
        return;
    }
    if (m_answer->exceeded()) {
        showRefusal(tr("The update information is larger than %1 and was refused.").arg(m_answer->limitText()));
        return;
    }
    if (!KelvVerifiedDownload::succeeded(reply)) {
        showNetworkMessage();
        return;
    }
    readReply(m_answer->body());
}

// Tells why an answer was refused; the window opens only for a check the user asked for.
void KelvUpdateChecker::showRefusal(const QString &reason)
{
    tellFailure();
    m_ui->textEditVersionInfo->setPlainText(reason);
    if (m_flag == 1)
        showWindow();
}

void KelvUpdateChecker::showNetworkMessage()
{
    tellFailure();
    m_ui->textEditVersionInfo->setPlainText(tr("please check your network connection and press refresh button"));
}

void KelvUpdateChecker::tellFailure()
{
    tellOutcome(tr("Update check failed"), tr("The check for a newer version failed."));
}

void KelvUpdateChecker::tellOutcome(const QString &title, const QString &line)
{
    setWindowTitle(title);
    m_ui->labelNewVersion->setText(line);
}

// The answer is read on a thread of its own: however it is made, the window's thread
// never waits for it.
void KelvUpdateChecker::readReply(const QByteArray &body)
{
    auto reading = std::make_shared<Reading>();
    m_reading = reading;
    const QDeadlineTimer deadline(answerReadTimeLimit);
    m_reader->start([reading, body, deadline] { reading->refused = reading->answer.parse(body, deadline); },
                    answerReadTimeLimit);
}

void KelvUpdateChecker::onAnswerRead()
{
    const std::shared_ptr<Reading> reading = std::move(m_reading);
    if (!reading)
        return;
    KelvUpdateAnswer &answer = reading->answer;
    showAnswer(answer, reading->refused ? *reading->refused : answer.judge(revision()));
}

void KelvUpdateChecker::showAnswer(const KelvUpdateAnswer &answer, KelvUpdateAnswer::Verdict verdict)
{
    if (verdict == KelvUpdateAnswer::Unreadable) {
        showNetworkMessage();
        return;
    }
    if (verdict == KelvUpdateAnswer::TooComplex) {
        showRefusal(tr("The update information has more levels or entries than its format allows and was refused."));
        return;
    }
    if (verdict == KelvUpdateAnswer::OversizedEntry) {
        showRefusal(tr("The update information has an entry larger than its format allows and was refused."));
        return;
    }
    if (verdict == KelvUpdateAnswer::ForeignForm) {
        showRefusal(tr("The update information has an encoding or markup that its format does not allow and was "
                       "refused."));
        return;
    }
    if (verdict == KelvUpdateAnswer::Overdue) {
        showRefusal(tr("The update information could not be read in time and was refused."));
        return;
    }
    // An announcement the publisher did not sign is not shown: the user learns why.
    if (verdict == KelvUpdateAnswer::Unverified) {
        showRefusal(tr("The update information failed verification: %1").arg(answer.problem()));
        return;
    }
    const QList<KelvUpdateAnswer::Revision> &revisions = answer.revisions();
    // Names, dates and logs are the server's, unsigned: shown as plain text (the form says
    // so), without what would reorder or break their lines, names and dates on one short
    // line, and no more of the logs than the window can lay out at once: each log up to
    // its bound, and no further version once they passed it.
    for (const KelvUpdateAnswer::Revision &entry : revisions) {
        if (m_changeLog.size() > kLongestShownLog) {
            m_changeLog += QChar(0x2026);
            break;
        }
        m_changeLog += tr("Version:%1\t Released at:%2\r\nChange log:\r\n%3\r\n\r\n")
                           .arg(KelvPlainText::oneLine(entry.name, kLongestShownName),
                                KelvPlainText::oneLine(entry.date, kLongestShownName),
                                KelvPlainText::lines(KelvPlainText::elided(entry.log, kLongestShownLog),
                                                     kLongestShownLine));
    }
    if (!revisions.isEmpty()) {
        // The newest version is listed first: it names the announcement.
        m_newestName = revisions.first().name;
        m_newestId = revisions.first().id;
        m_downloadAddress = revisions.first().download;
    }
    updateCheckSaidNewest = verdict == KelvUpdateAnswer::Newest;
    if (updateCheckSaidNewest) {
        tellOutcome(tr("No newer version"), tr("No newer version is available."));
        m_ui->textEditVersionInfo->setPlainText(tr("Your Version is The Lastest Version"));
        return;
    }
    tellOutcome(m_foundTitle, tr("The newest version:") + KelvPlainText::oneLine(m_newestName, kLongestShownName));
    m_installer = answer.installer();
    announce();
}

// The check at start-up announces only a version higher than any it announced before;
// a check the user asked for shows whatever is newest.
void KelvUpdateChecker::announce()
{
    // Remembered by the number the signed manifest confirmed, under one key: the name is
    // the server's alone, and a new one at every check would grow the settings without end.
    // The number is compared as a number and kept in its one short spelling: "05236" or
    // "5236.0.0" is the version 5236 already announced (an older build kept the spelling).
    // The highest stays: an answer that goes back to an older version (a server behind
    // the others) neither announces it again nor lowers what is kept.
    QSettings settings(QStringLiteral("Norvast"), QStringLiteral("Kelvari"));
    const QString number = KelvVersion::normalised(m_newestId);
    const QString kept = settings.value(QLatin1String(kAnnouncedKey)).toString();
    const QString keptNumber = KelvVersion::normalised(kept);
    // Nothing kept, or what is kept is no version.
    const bool higher = KelvVersion::compare(number, keptNumber).value_or(1) > 0;
    const QString highest = higher ? number : keptNumber;
    if (kept != highest)
        settings.setValue(QLatin1String(kAnnouncedKey), highest);
    if (!higher && m_flag != 1)
        return;
    m_ui->textEditVersionInfo->setPlainText(m_changeLog);
    m_ui->pushButtonUpdate->show();
    showWindow();
}

void KelvUpdateChecker::showWindow()
{
    if (!m_container) {
        m_container = new KelvFilterContainer(this, KelvTitleWidget::TitleButtonClose, false, KelvDialog::getKelvUI(),
                                              false);
    }
    // Asked for by the user, it takes the keyboard, so that Escape closes it; the check
    // at start leaves it where it is.
    m_container->setAttribute(Qt::WA_ShowWithoutActivating, m_flag != 1);
    show();
    m_container->show();
    if (m_flag == 1)
        m_container->activateWindow();
}

void KelvUpdateChecker::on_pushButtonRefresh_clicked(bool)
{
    check(1);
}

void KelvUpdateChecker::on_pushButtonUpdate_clicked(bool)
{
    if (m_container)
        m_container->hide();
    close();
    // The downloader lives until its download ends.
    auto *downloader = new KelvUpdateDownloader(m_downloadAddress, m_installer);
    downloader->start();
}

void KelvUpdateChecker::on_downloadPageBtn_clicked(bool)
{
    QUrl page(KelvShellSettings::webSite());
    page.setPath(page.path() + QStringLiteral("/download.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lang"), updateQueryLanguage());
    query.addQueryItem(QStringLiteral("branch"), QStringLiteral("WIN32"));
    page.setQuery(query);
    KelvWebPage::open(page, this);
}
