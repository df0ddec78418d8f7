/*
 * Decodes JPEG pictures from a path or from bytes in memory into four-byte BGRA pixels, and
 * answers two cheaper questions: the size, without decoding any rows, and whether a file is
 * damaged. The overloads for paths and bytes share the templates probeSource() and readSource().
 * What is needed after a libjpeg error is declared outside the function that runs in the session.
 */
#include "KelvJpegFastReader.h"

#include "KelvJpegLib.h"
#include "KelvMemory.h"
#include "KelvPagePrefault.h"
#include "KelvPictureHost.h"

#include <optional>
#include <vector>

template <typename Source>
QSize KelvJpegFastReader::probeSource(Source &&source)
{
    QSize size;
    if (!KelvJpegLib::decode(source, [&size](jpeg_decompress_struct &info) {
            size = QSize(int(info.image_width), int(info.image_height));
            return true;
        }))
        return {};
    return size;
}

bool KelvJpegFastReader::isDamaged(const QString &path)
{
    const KelvJpegLib::File file = KelvJpegLib::openJpeg(path);
    bool damaged = false;
    std::vector<JSAMPLE> row; // outside the session, which errors leave through longjmp
    const bool read = file && KelvJpegLib::decode(file.get(), [&row](jpeg_decompress_struct &info) {
        // At 1/8 scale the whole compressed stream is still read, with far less work for each
        // pixel: 4000 x 3000 comes out as 500 x 375. Each row overwrites the last, as only the
        // errors matter.
        info.scale_num = 1;
        info.scale_denom = 8;
        jpeg_start_decompress(&info);
        // The output width is settled by jpeg_start_decompress(), so the row cannot be sized
        // earlier.
        row.resize(size_t(info.output_width) * size_t(info.output_components));
        JSAMPROW rows = row.data();
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, &rows, 1);
        jpeg_finish_decompress(&info);
        return true;
    }, &damaged);
    // A file that cannot be opened or decoded counts as damaged too.
    return !read || damaged;
}

template <typename Source>
KelvPictureHost *KelvJpegFastReader::readSource(Source &&source, bool *damaged)
{
    if (damaged)
        *damaged = false;
    // Assigned inside the session; volatile keeps the pointer in memory, so that it still holds
    // after a longjmp and the buffer can be released.
    unsigned char *volatile data = nullptr;
    unsigned width = 0, height = 0;
    // Outside the session, which errors leave through longjmp: it always stops its thread.
    std::optional<KelvPagePrefault> prefault;
    const bool ok = KelvJpegLib::decode(source, [&](jpeg_decompress_struct &info) {
        // libjpeg has no conversion from these two colour spaces to BGRA.
        if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
            return false;
        info.out_color_space = JCS_EXT_BGRA; // alpha comes out 255
        jpeg_start_decompress(&info);
        width = info.output_width;
        height = info.output_height;
        data = KelvMemory::getInstance()->alloc(qint64(width) * height * 4);
        if (!data)
            return false;
        // The rows go into fresh memory top to bottom; its pages are mapped ahead of them.
        prefault.emplace(data, size_t(width) * height * 4);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = data + size_t(info.output_scanline) * width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }, damaged);
    // The prefault works on the buffer's pages, so it has to end before the buffer is released or
    // handed on.
    prefault.reset();
    if (!ok) {
        KelvMemory::getInstance()->release(data);
        return nullptr;
    }
    return new KelvPictureHost(width, height, data, 4);
}

QSize KelvJpegFastReader::probe(const QString &path)
{
    const KelvJpegLib::File file = KelvJpegLib::openJpeg(path);
    return file ? probeSource(file.get()) : QSize();
}

QSize KelvJpegFastReader::probe(const QByteArray &file)
{
    return probeSource(file);
}

KelvPictureHost *KelvJpegFastReader::read(const QString &path, bool *damaged)
{
    // readSource() resets the flag as well, but is not reached when the file cannot be opened.
    if (damaged)
        *damaged = false;
    const KelvJpegLib::File file = KelvJpegLib::openJpeg(path);
    return file ? readSource(file.get(), damaged) : nullptr;
}

KelvPictureHost *KelvJpegFastReader::read(const QByteArray &file, bool *damaged)
{
    return readSource(file, damaged);
}
