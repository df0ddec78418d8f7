// The update check's answer as a server (or whoever sits between) may send it, and the
// manifest it carries. The input is read once as it stands, and once more split in two:
// the first half as the answer's revisions, the second as a manifest signed with the
// test key, so that the manifest's reading and its binding to the announced installer
// are reached too.
#include "KelvFuzzUpdateSetup.h"
#include "KelvTestSigning.h"
#include "KelvUpdateAnswer.h"
#include "KelvUpdateManifest.h"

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
    // of that plain name and version.
    const KelvUpdateAnswer::Revision &newest = answer.revisions().at(0);
    const KelvUpdateManifest::File &installer = answer.installer();
    if (KelvUpdateManifest::versionNumber(newest.id) <= KelvUpdateManifest::versionNumber(kRunning)
        || !KelvUpdateManifest::isPlainName(installer.name)
        || installer.name != KelvUpdateManifest::plainName(newest.download)
        || KelvUpdateManifest::versionNumber(installer.version) != KelvUpdateManifest::versionNumber(newest.id)
        || installer.size < 0 || installer.sha256.size() != 32)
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
    for (const KelvUpdateManifest::File &file : manifest.files()) {
        if (!KelvUpdateManifest::isPlainName(file.name) || file.size < 0 || file.sha256.size() != 32
            || manifest.find(file.name) != &file)
            abort();
    }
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
    return 0;
}
