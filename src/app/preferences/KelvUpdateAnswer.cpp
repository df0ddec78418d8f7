#include "KelvUpdateAnswer.h"

#include "KelvBoundedReply.h"
#include "KelvVersion.h"

#include "KelvBoundedXml.h"

#include <QRegularExpression>

namespace {

// The manifest's base64 and its signature's are bounded before they are decoded: the
// answer itself is held to KelvBoundedReply::kAnswerLimit, and a signature's base64 is
// 88 characters.
constexpr qint64 kLongestManifestText = KelvBoundedReply::kAnswerLimit;
constexpr qint64 kLongestSignatureText = 1024;

// The format has three levels (revisions, revision, manifest); a change log may carry a
// little markup of its own. A few hundred versions is more than were ever released. The
// attributes of an element and the lengths of names and values keep the shared bounds.
KelvBoundedXml::Bounds answerBounds()
{
    KelvBoundedXml::Bounds bounds;
    bounds.depth = 8;
    bounds.elements = 1000;
    return bounds;
}

KelvUpdateAnswer::Verdict refusalVerdict(KelvBoundedXml::Refusal refusal)
{
    switch (refusal) {
    case KelvBoundedXml::OversizedEntry:
        return KelvUpdateAnswer::OversizedEntry;
    case KelvBoundedXml::ForeignForm:
        return KelvUpdateAnswer::ForeignForm;
    case KelvBoundedXml::Overdue:
        return KelvUpdateAnswer::Overdue;
    default:
        return KelvUpdateAnswer::TooComplex;
    }
}

// Base64 with line breaks and spaces allowed between the characters, nothing else.
QByteArray answerBase64(const QString &text)
{
    QString packed = text;
    packed.remove(QRegularExpression(QStringLiteral("\\s")));
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(packed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

} // namespace

KelvUpdateAnswer::Verdict KelvUpdateAnswer::read(const QByteArray &body, const QString &runningRevision)
{
    const std::optional<Verdict> refused = parse(body);
    return refused ? *refused : judge(runningRevision);
}

std::optional<KelvUpdateAnswer::Verdict> KelvUpdateAnswer::parse(const QByteArray &body, const QDeadlineTimer &deadline)
{
    m_revisions.clear();
    m_installer = KelvUpdateManifest::File();
    m_problem.clear();
    m_manifest = ManifestText();
    // A body starting with "0" is the server's refusal.
    if (body.startsWith('0'))
        return Unreadable;
    return readRevisions(body, deadline);
}

KelvUpdateAnswer::Verdict KelvUpdateAnswer::judge(const QString &runningRevision)
{
    // The newest version is listed first; a list of none announces nothing.
    if (m_revisions.isEmpty())
        return Newest;
    const std::optional<int> order = KelvVersion::compare(m_revisions[0].id, runningRevision);
    if (!order)
        return unverified(tr("The newest version's number is not a version number."));
    if (*order <= 0)
        return Newest;
    return checkInstaller();
}

// The "revision" children of a "revisions" document and its first "manifest" child, read
// as a stream within the format's few levels and a few hundred entries of a few short
// attributes each. The whole answer must be well-formed.
std::optional<KelvUpdateAnswer::Verdict> KelvUpdateAnswer::readRevisions(const QByteArray &body,
                                                                        const QDeadlineTimer &deadline)
{
    KelvBoundedXml::Bounds bounds = answerBounds();
    bounds.deadline = deadline;
    KelvBoundedXml xml(body, bounds);
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.reader().tokenType() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.reader().name();
        if (xml.depth() == 1 && name != QLatin1String("revisions"))
            return Unreadable;
        if (xml.depth() != 2)
            continue;
        const QXmlStreamAttributes attributes = xml.reader().attributes();
        if (name == QLatin1String("revision")) {
            Revision entry{attributes.value(QLatin1String("name")).toString(),
                           attributes.value(QLatin1String("id")).toString(),
                           attributes.value(QLatin1String("date")).toString(),
                           attributes.value(QLatin1String("download")).toString(), QString()};
            entry.log = xml.elementText();
            m_revisions << entry;
        } else if (name == QLatin1String("manifest") && !m_manifest.found) {
            m_manifest.found = true;
            m_manifest.signature = attributes.value(QLatin1String("signature")).toString();
            m_manifest.text = xml.elementText();
        }
    }
    if (xml.refused()) {
        m_revisions.clear();
        return refusalVerdict(xml.refusal());
    }
    if (xml.hasError() || !xml.atEnd()) {
        m_revisions.clear();
        return Unreadable;
    }
    return std::nullopt;
}

// What the answer announces counts only as far as the signed manifest backs it: the
// installer at the newest version's address must be there under its plain name, with
// that version.
KelvUpdateAnswer::Verdict KelvUpdateAnswer::checkInstaller()
{
    if (!m_manifest.found)
        return unverified(tr("The answer carries no signed list of files."));
    const QString &text = m_manifest.text;
    const QString &signature = m_manifest.signature;
    if (text.size() > kLongestManifestText || signature.size() > kLongestSignatureText)
        return unverified(tr("The signed list of files or its signature is too long."));
    KelvUpdateManifest manifest;
    if (!manifest.read(answerBase64(text), answerBase64(signature)))
        return unverified(tr("The list of files is not signed by the publisher."));
    const Revision &newest = m_revisions[0];
    const QString name = KelvUpdateManifest::plainName(newest.download);
    if (name.isEmpty())
        return unverified(tr("The installer's name is not a plain file name."));
    const KelvUpdateManifest::File *installer = manifest.find(name);
    if (!installer)
        return unverified(tr("The signed list of files does not name the installer."));
    // Another file the publisher signed is no installer.
    if (!installer->installer)
        return unverified(tr("The signed list of files does not mark this file as the installer."));
    // Not the same version, or no version at all.
    if (KelvVersion::compare(installer->version, newest.id) != 0)
        return unverified(tr("The signed list of files gives the installer another version."));
    m_installer = *installer;
    return Newer;
}

KelvUpdateAnswer::Verdict KelvUpdateAnswer::unverified(const QString &problem)
{
    m_problem = problem;
    return Unverified;
}
