// Picture files: the picture reader (the toolkit's decoders behind the declared-size check
// and the fast JPEG road), the embedded ICC profile of JPEG and PNG files, the colour
// space named in a file's text, and the conversion from what was found.
#include "KelvColorProfileConverter.h"
#include "KelvContext.h"
#include "KelvContextManager.h"
#include "KelvEmbeddedProfile.h"
#include "KelvFuzzSetup.h"
#include "KelvPictureHost.h"
#include "KelvPictureReader.h"

#include <QFile>

#include <memory>

namespace {

KelvContext *document()
{
    static KelvContext *context = [] {
        auto *created = new KelvContext; // lives until the process ends
        KelvContextManager *manager = KelvContextManager::getInstance();
        manager->addContext(created);
        manager->setCurrentContext(manager->indexOfContext(created));
        return created;
    }();
    return context;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kelvFuzzSetup(argc, argv, false);
    document();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = kelvFuzzBytes(data, size);
    KelvEmbeddedProfile::fromJpeg(bytes);
    KelvEmbeddedProfile::fromPng(bytes);

    const QString path = QStringLiteral("picture");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    KelvPictureReader reader;
    KelvPictureHost *host = reader.ReadPictureToHost(path);
    if (host && host->getWidth() * host->getHeight() <= 4096)
        KelvColorProfileConverter::convertFileToSRGB(&host, path);
    delete host;
    return 0;
}
