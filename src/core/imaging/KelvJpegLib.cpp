/*
 * Checks files and memory for the JPEG signature, opens matching files for libjpeg, and supplies
 * the error callbacks that leave a decode or encode session by jumping back to its setjmp point.
 */
#include "KelvJpegLib.h"

#include <QFile>

bool KelvJpegLib::startsLikeJpeg(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3));
}

KelvJpegLib::File KelvJpegLib::openJpeg(const QString &path)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !startsLikeJpeg(file.read(3)))
            return nullptr;
    }
    return File(fopen(QFile::encodeName(path).constData(), "rb"));
}

jpeg_error_mgr *KelvJpegLib::install(ErrorManager *errors)
{
    jpeg_error_mgr *base = jpeg_std_error(&errors->base);
    base->error_exit = onError;
    base->emit_message = onMessage;
    return base;
}

void KelvJpegLib::onError(j_common_ptr info)
{
    // The cast works because base is the first member of ErrorManager, so both share one address.
    longjmp(reinterpret_cast<ErrorManager *>(info->err)->back, 1);
}

// A corrupt-data warning also means the picture is not what the file holds.
void KelvJpegLib::onMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    if (!errors->damaged)
        longjmp(errors->back, 1);
    *errors->damaged = true;
}
