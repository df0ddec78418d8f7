// The layered document body: layers, text layers, masks, channels, host pictures and the
// selection. The first byte picks a file or a pipe, whose rest is unknown to the reader.
#include "KelvContext.h"
#include "KelvFuzzSetup.h"
#include "KelvSafeStream.h"
#include "KelvSequentialBuffer.h"

#include <QBuffer>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kelvFuzzSetup(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    QByteArray bytes = kelvFuzzBytes(data + 1, size - 1);
    KelvSequentialBuffer pipe(bytes);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QDataStream in(data[0] & 1 ? static_cast<QIODevice *>(&pipe) : &file);
    KelvSafeStream::prepare(in);
    KelvContext *read = nullptr;
    in >> &read;
    std::unique_ptr<KelvContext> document(read);
    if (document)
        document->exitSelectionEditingMode(); // copies the editing channel into the selection
    return 0;
}
