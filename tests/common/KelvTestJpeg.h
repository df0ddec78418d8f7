#ifndef KELVTESTJPEG_H
#define KELVTESTJPEG_H

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

// A four-channel (CMYK) JPEG, which the toolkit of this platform cannot write.
inline QByteArray kelvTestCmykJpeg(int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(width) * 4, 100);
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray result(reinterpret_cast<const char *>(bytes), qsizetype(size));
    free(bytes);
    return result;
}

// The luma sampling factors of a JPEG as 0xHV: 0x11 no chroma subsampling, 0x21 chroma
// halved across (4:2:2), 0x22 halved both ways (4:2:0); -1 when it is no JPEG.
inline int kelvTestJpegSampling(const QByteArray &jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8"))
        return -1;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()), (unsigned long)jpeg.size());
    const bool read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.num_components == 3;
    const int sampling = read ? info.comp_info[0].h_samp_factor * 16 + info.comp_info[0].v_samp_factor : -1;
    jpeg_destroy_decompress(&info);
    return sampling;
}

#endif // KELVTESTJPEG_H
