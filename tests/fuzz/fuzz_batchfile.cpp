// The batch action file (kba): a versioned list of typed actions with tool parameter bytes
// and pictures.
#include "KelvBatchActionRecord.h"
#include "KelvFuzzSetup.h"

#include <QDataStream>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kelvFuzzSetup(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = kelvFuzzBytes(data, size);
    QDataStream in(bytes);
    KelvBatchActionRecord record;
    record.load(in);
    return 0;
}
