/*
 * Reads and writes JPEG pictures through libjpeg sessions run by KelvJpegLib, which is given the
 * work as a function on the info structure. A reader asks readParams() for the size, provides the
 * buffer and passes the same size to readWhole(), which refuses a picture that does not match.
 * Both encode calls meet in encodeRows(), which collects the stream in memory and hands it out
 * only on success.
 */
#include "KelvJpegCodec.h"

#include "KelvJpegLib.h"

#include <QtGlobal>

namespace {

// Luma sampling factors of each choice; the chroma components stay at 1 x 1.
void setJpegSampling(jpeg_compress_struct &info, KelvJpegCodec::Sampling sampling)
{
    // SamplingNone gives 1 x 1, Sampling420 2 x 2 and anything else 2 x 1. A block of 16 x 16
    // pixels then keeps 16 x 16, 8 x 8 or 8 x 16 samples of each chroma component.
    const int across = sampling == KelvJpegCodec::SamplingNone ? 1 : 2;
    const int down = sampling == KelvJpegCodec::Sampling420 ? 2 : 1;
    info.comp_info[0].h_samp_factor = across;
    info.comp_info[0].v_samp_factor = down;
    for (int component = 1; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
}

// Encodes into a byte array that doubles whenever it fills, cut to the length at the end.
struct ByteArrayDestination {
    // Has to stay the first member: libjpeg knows just this part, and of() casts its address back
    // to the whole structure.
    jpeg_destination_mgr base;
    QByteArray *bytes;

    static constexpr qsizetype kFirstSize = 64 * 1024;

    explicit ByteArrayDestination(QByteArray *target)
        : base()
        , bytes(target)
    {
        base.init_destination = start;
        base.empty_output_buffer = grow;
        base.term_destination = finish;
    }

    static ByteArrayDestination *of(j_compress_ptr info)
    {
        return reinterpret_cast<ByteArrayDestination *>(info->dest);
    }
    static void start(j_compress_ptr info)
    {
        QByteArray *bytes = of(info)->bytes;
        bytes->resize(kFirstSize);
        info->dest->next_output_byte = reinterpret_cast<JOCTET *>(bytes->data());
        info->dest->free_in_buffer = size_t(bytes->size());
    }
    static boolean grow(j_compress_ptr info)
    {
        QByteArray *bytes = of(info)->bytes;
        // libjpeg calls this with the buffer full, so its whole size is used: 64 KiB become 128
        // KiB and writing goes on at byte 65536. The pointer is taken anew because resizing may
        // move the bytes.
        const qsizetype used = bytes->size();
        bytes->resize(used * 2);
        info->dest->next_output_byte = reinterpret_cast<JOCTET *>(bytes->data()) + used;
        info->dest->free_in_buffer = size_t(bytes->size() - used);
        return TRUE;
    }
    static void finish(j_compress_ptr info)
    {
        QByteArray *bytes = of(info)->bytes;
        // The unused tail goes: 100 KiB of data in an array of 128 KiB leave 28 KiB free.
        bytes->resize(bytes->size() - qsizetype(info->dest->free_in_buffer));
    }
};

} // namespace

bool KelvJpegCodec::readParams(const QString &path, Params *params)
{
    const KelvJpegLib::File file = KelvJpegLib::openJpeg(path);
    return file && params && KelvJpegLib::decode(file.get(), [params](jpeg_decompress_struct &info) {
        params->width = int(info.image_width);
        params->height = int(info.image_height);
        params->channels = info.num_components;
        return true;
    });
}

bool KelvJpegCodec::readWhole(const QString &path, unsigned char *buffer, int width, int height, bool *damaged)
{
    if (damaged)
        *damaged = false;
    const KelvJpegLib::File file = KelvJpegLib::openJpeg(path);
    if (!file || !buffer)
        return false;
    return KelvJpegLib::decode(file.get(), [=](jpeg_decompress_struct &info) {
        // One or three channels can be turned into BGR; a four-channel CMYK picture is refused.
        if (info.num_components != 1 && info.num_components != 3)
            return false;
        // The caller sized the buffer as rowBytes(width) x height, so a larger picture would be
        // written past its end.
        if (int(info.image_width) != width || int(info.image_height) != height)
            return false;
        info.out_color_space = JCS_EXT_BGR;
        jpeg_start_decompress(&info);
        const qint64 stride = rowBytes(width);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = buffer + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }, damaged);
}

bool KelvJpegCodec::encode(const unsigned char *rows, int width, int height, int quality, Sampling sampling,
                           QByteArray *out)
{
    return encodeRows(rows, rowBytes(width), false, width, height, quality, sampling, out);
}

bool KelvJpegCodec::encodeFourBytePixels(const unsigned char *rows, qint64 stride, int width, int height, int quality,
                                         Sampling sampling, QByteArray *out)
{
    // A shorter stride would make the rows overlap; the product is taken in 64 bits, so a large
    // width cannot overflow it.
    return stride >= qint64(width) * 4 && encodeRows(rows, stride, true, width, height, quality, sampling, out);
}

bool KelvJpegCodec::encodeRows(const unsigned char *rows, qint64 stride, bool fourBytes, int width, int height,
                               int quality, Sampling sampling, QByteArray *out)
{
    if (!rows || !out || width <= 0 || height <= 0)
        return false;
    QByteArray encoded;
    // The array and its destination are declared outside the session, so they outlive an error
    // that ends it early.
    ByteArrayDestination destination(&encoded);
    const bool ok = KelvJpegLib::encode([&](jpeg_compress_struct &info) {
        info.dest = &destination.base;
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        // Both layouts go through the same colour conversion: the fourth byte is skipped.
        info.input_components = fourBytes ? 4 : 3;
        info.in_color_space = fourBytes ? JCS_EXT_BGRX : JCS_EXT_BGR;
        // The defaults depend on in_color_space and overwrite quality and sampling, so the colour
        // space is set before them and the other two after.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, qBound(0, quality, 100), TRUE);
        setJpegSampling(info, sampling);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            // libjpeg's row type is not const, but compression only reads the rows.
            JSAMPROW row = const_cast<unsigned char *>(rows + stride * info.next_scanline);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        return true;
    });
    if (!ok)
        return false;
    *out = encoded;
    return true;
}
