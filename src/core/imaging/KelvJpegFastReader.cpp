#include "KelvJpegFastReader.h"

#include "KelvMemory.h"
#include "KelvPictureHost.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace {

// libjpeg ends the process on an error unless the error manager jumps back here.
struct ErrorManager {
    jpeg_error_mgr base;
    jmp_buf back;
};

void onError(j_common_ptr info)
{
    longjmp(reinterpret_cast<ErrorManager *>(info->err)->back, 1);
}

// A corrupt-data warning also means the picture is not what the toolkit would give.
void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        longjmp(reinterpret_cast<ErrorManager *>(info->err)->back, 1);
}

struct FileCloser {
    void operator()(FILE *file) const { fclose(file); }
};

bool startsLikeJpeg(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArray("\xFF\xD8\xFF", 3);
}

// Runs the decode of one file; decodeBody is called between the header and the end.
// Returns false on any error or warning. Kept free of objects with destructors, since
// an error leaves it through longjmp.
template <typename Body>
bool decode(FILE *file, Body &&decodeBody)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const bool ok = decodeBody(info);
    jpeg_destroy_decompress(&info);
    return ok;
}

} // namespace

QSize KelvJpegFastReader::probe(const QString &path)
{
    if (!startsLikeJpeg(path))
        return {};
    std::unique_ptr<FILE, FileCloser> file(fopen(path.toLocal8Bit().constData(), "rb"));
    QSize size;
    if (!file || !decode(file.get(), [&size](jpeg_decompress_struct &info) {
            size = QSize(int(info.image_width), int(info.image_height));
            return true;
        }))
        return {};
    return size;
}

KelvPictureHost *KelvJpegFastReader::read(const QString &path)
{
    if (!startsLikeJpeg(path))
        return nullptr;
    std::unique_ptr<FILE, FileCloser> file(fopen(path.toLocal8Bit().constData(), "rb"));
    if (!file)
        return nullptr;
    unsigned char *volatile data = nullptr;
    unsigned width = 0, height = 0;
    const bool ok = decode(file.get(), [&](jpeg_decompress_struct &info) {
        if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
            return false;
        info.out_color_space = JCS_EXT_BGRA; // alpha comes out 255
        jpeg_start_decompress(&info);
        width = info.output_width;
        height = info.output_height;
        data = KelvMemory::getInstance()->alloc(qint64(width) * height * 4);
        if (!data)
            return false;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = data + size_t(info.output_scanline) * width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    });
    if (!ok) {
        KelvMemory::getInstance()->release(data);
        return nullptr;
    }
    return new KelvPictureHost(width, height, data, 4);
}
