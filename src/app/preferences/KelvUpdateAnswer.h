#ifndef KELVUPDATEANSWER_H
#define KELVUPDATEANSWER_H

#include "KelvUpdateManifest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QString>

#include <optional>

// The update server's answer to the update check: a "revisions" document listing the
// versions, newest first, each with its change log and the first with its installer's
// address. A newer version is announced only when the answer also carries the
// publisher's signed manifest (KelvUpdateManifest) and that names the file at the
// address, marked as the installer, with the announced version (KelvVersion):
//   <revisions>
//     <revision name="1.9.6" id="5236" date="..." download="https://.../KelvariSetup.run">log</revision>
//     <manifest signature="base64 of the 64-byte signature">base64 of the manifest's bytes</manifest>
//   </revisions>
class KelvUpdateAnswer
{
    Q_DECLARE_TR_FUNCTIONS(KelvUpdateAnswer)

public:
    struct Revision {
        QString name;
        QString id;
        QString date;
        QString download;
        QString log;
    };

    enum Verdict {
        // A refusal, not XML or not a "revisions" document.
        Unreadable,
        // Nothing newer than the running revision is listed.
        Newest,
        // A newer version whose installer the signed manifest names.
        Newer,
        // A newer version that the answer's manifest does not back, or a newest version
        // whose number is no version.
        Unverified,
        // Nested deeper, or with more elements, than the format has: refused unread.
        TooComplex,
        // An element with more attributes, or a name or value longer, than the format
        // has: refused before it is read.
        OversizedEntry,
        // Another encoding than UTF-8, or a processing instruction: refused before
        // anything past it is read.
        ForeignForm,
        // Not read by its deadline.
        Overdue
    };

    // parse() and judge() in one.
    Verdict read(const QByteArray &body, const QString &runningRevision);
    // Reads the answer as it came, its revisions and its manifest's text, giving up at
    // the deadline: all the work whose length the answer decides. It touches nothing but
    // this object, so it may run off the window's thread. The verdict on an answer that
    // is refused or cannot be read; none when it was read.
    std::optional<Verdict> parse(const QByteArray &body,
                                 const QDeadlineTimer &deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // What parse() read, against the running revision and the signed manifest: Newest,
    // Newer or Unverified.
    Verdict judge(const QString &runningRevision);

    const QList<Revision> &revisions() const { return m_revisions; }
    // For Newer: the newest version's installer as the signed manifest gives it.
    const KelvUpdateManifest::File &installer() const { return m_installer; }
    // For Unverified: why, for the user.
    QString problem() const { return m_problem; }

private:
    // The answer's "manifest" element as it came.
    struct ManifestText {
        bool found = false;
        QString signature;
        QString text;
    };

    std::optional<Verdict> readRevisions(const QByteArray &body, const QDeadlineTimer &deadline);
    Verdict checkInstaller();
    Verdict unverified(const QString &problem);

    QList<Revision> m_revisions;
    ManifestText m_manifest;
    KelvUpdateManifest::File m_installer;
    QString m_problem;
};

#endif // KELVUPDATEANSWER_H
