// The updater's file list as the server sends it (its signature aside): every entry the
// updater would write to must stay inside the download folder, and the lookup must find
// what the list holds.
#include "KelvDownloader.h"
#include "KelvFuzzUpdateSetup.h"
#include "KelvMessageSeam.h"
#include "KelvUpdateList.h"

#include <QFile>

namespace {

KelvDownloader *fuzzDownloader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kelvFuzzUpdateSetup(argc, argv);
    KelvMessageSeam::setHandler([](const KelvMessageSeam::Message &) { return QMessageBox::Ok; });
    fuzzDownloader = new KelvDownloader;
    fuzzDownloader->setBaseFolder(QStringLiteral("downloadtemp/"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(QStringLiteral("filelist.xml"));
    const QByteArray bytes = kelvFuzzUpdateBytes(data, size);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    KelvUpdateList list;
    list.parse(file.fileName());
    for (int i = 0; i < list.size(); ++i) {
        const KelvUpdateItem &item = list.at(i);
        // The folder holds no links: a path the list may use stays inside it.
        if (item.hasSafePath() && !fuzzDownloader->staysInside(item.path))
            abort();
        if (!item.sha256.isEmpty() && item.sha256.size() != 32)
            abort();
        bool found = false;
        int index = -1;
        const KelvUpdateItem match = list.find(item, &found, &index, i);
        if (!found || index < 0 || index >= list.size() || match.path != item.path)
            abort();
    }
    return 0;
}
