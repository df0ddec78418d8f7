// The update check's answer as a server (or whoever sits between) may send it, and the
// manifest it carries. The input is read once as it stands, and once more split in two:
// the first half as the answer's revisions, the second as a manifest signed with the
// test key, so that the manifest's reading and its binding to the announced installer
// are reached too. The version compare is held to its order on the same halves.
#include "KelvFuzzUpdateSetup.h"
#include "KelvTestSigning.h"
#include "KelvUpdateAnswer.h"
#include "KelvUpdateManifest.h"
#include "KelvVersion.h"

namespace {

const QString kRunning = QStringLiteral("5235");

void checkAnswer(const QByteArray &body)
{
    KelvUpdateAnswer answer;
    const KelvUpdateAnswer::Verdict verdict = answer.read(body, kRunning);
    if (verdict == KelvUpdateAnswer::Unverified && answer.problem().isEmpty())
        abort(); // refused without saying why
    if (verdict != KelvUpdateAnswer::Newer)
        return;
    // Announced: the newest revision is newer, and its installer is the manifest's file
    // of that plain name and version, marked as the installer.
    const KelvUpdateAnswer::Revision &newest = answer.revisions().at(0);
    const KelvUpdateManifest::File &installer = answer.installer();
    if (KelvVersion::compare(newest.id, kRunning).value_or(0) <= 0 || !installer.installer
        || !KelvUpdateManifest::isPlainName(installer.name)
        || installer.name != KelvUpdateManifest::plainName(newest.download)
        || KelvVersion::compare(installer.version, newest.id) != 0 || installer.size < 0
        || installer.sha256.size() != 32)
        abort();
}

void checkManifest(const QByteArray &bytes)
{
    KelvUpdateManifest manifest;
    if (!manifest.parse(bytes)) {
        if (!manifest.files().isEmpty())
            abort(); // a refused manifest keeps nothing
        return;
    }
    int installers = 0;
    for (const KelvUpdateManifest::File &file : manifest.files()) {
        if (!KelvUpdateManifest::isPlainName(file.name) || !KelvVersion::isVersion(file.version) || file.size < 0
            || file.sha256.size() != 32 || manifest.find(file.name) != &file)
            abort();
        installers += file.installer ? 1 : 0;
    }
    if (installers > 1)
        abort(); // which one is the installer would be open
}

// A version equals itself, and two compare the other way round when swapped.
void checkVersions(const QString &a, const QString &b)
{
    const std::optional<int> forward = KelvVersion::compare(a, b);
    const std::optional<int> backward = KelvVersion::compare(b, a);
    if (forward.has_value() != (KelvVersion::isVersion(a) && KelvVersion::isVersion(b))
        || forward.has_value() != backward.has_value() || (forward && (*forward > 0) != (*backward < 0))
        || (forward && (*forward == 0) != (*backward == 0))
        || (KelvVersion::isVersion(a) && KelvVersion::compare(a, a) != 0))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kelvFuzzUpdateSetup(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = kelvFuzzUpdateBytes(data, size);
    checkAnswer(bytes);
    const int half = bytes.size() / 2;
    const QByteArray manifest = bytes.mid(half);
    checkManifest(manifest);
    checkAnswer("<revisions>" + bytes.left(half) + kelvTestManifestElement(manifest) + "</revisions>");
    checkVersions(QString::fromUtf8(bytes.left(half)), QString::fromUtf8(manifest));
    return 0;
}
