#include "KelvPngPartialReader.h"

#include <QFile>

#include <csetjmp>
#include <png.h>

namespace {

constexpr qint64 kFeedBytes = 64 * 1024;

// What a read keeps outside the libpng session, which errors leave through longjmp.
struct PngRead {
    qint64 maximumBytes = 0;
    QImage image;
    int rowsDone = 0;    // rows handed over, over all passes
    int lastPass = 0;    // the pass whose last row completes the picture
    bool complete = false;
};

PngRead *readOf(png_structp png)
{
    return static_cast<PngRead *>(png_get_progressive_ptr(png));
}

// Damage is told by the result; libpng's own lines would only repeat it.
void quietError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void quietWarning(png_structp, png_const_charp)
{
}

// Every format to 8-bit blue, green, red, alpha, the layout of 32-bit ARGB rows.
void onHeader(png_structp png, png_infop info)
{
    PngRead *read = readOf(png);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || qint64(width) * qint64(height) * 4 > read->maximumBytes)
        png_error(png, "no picture to read");
    const int colourType = png_get_color_type(png, info);
    png_set_expand(png); // palettes, low bit depths and tRNS to full channels
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    read->lastPass = png_set_interlace_handling(png) - 1;
    png_read_update_info(png, info);
    read->image = QImage(int(width), int(height), QImage::Format_ARGB32);
    if (read->image.isNull())
        png_error(png, "no memory for the picture");
    read->image.fill(Qt::transparent);
}

// A row of a pass goes in as blocks of its pixels, so that a finished pass covers the
// whole picture at its resolution.
void onRow(png_structp png, png_bytep row, png_uint_32 rowNumber, int pass)
{
    PngRead *read = readOf(png);
    if (!row || rowNumber >= png_uint_32(read->image.height()))
        return;
    png_progressive_combine_row(png, read->image.scanLine(int(rowNumber)), row);
    ++read->rowsDone;
    if (pass == read->lastPass && rowNumber + 1 == png_uint_32(read->image.height()))
        read->complete = true;
}

void onEnd(png_structp png, png_infop)
{
    readOf(png)->complete = true;
}

// Feeds the file to the decoder; stops at its end or at the first error.
void feed(png_structp png, png_infop info, QFile *file)
{
    QByteArray bytes(kFeedBytes, Qt::Uninitialized);
    if (setjmp(png_jmpbuf(png)))
        return;
    for (;;) {
        const qint64 got = file->read(bytes.data(), kFeedBytes);
        if (got <= 0)
            return;
        png_process_data(png, info, reinterpret_cast<png_bytep>(bytes.data()), png_size_t(got));
    }
}

} // namespace

QImage KelvPngPartialReader::read(const QString &path, qint64 maximumBytes, bool *complete)
{
    *complete = false;
    QFile file(path);
    png_byte signature[8] = {};
    if (!file.open(QIODevice::ReadOnly) || file.peek(reinterpret_cast<char *>(signature), 8) != 8
        || png_sig_cmp(signature, 0, 8) != 0)
        return QImage();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return QImage();
    }
    PngRead read;
    read.maximumBytes = maximumBytes;
    png_set_progressive_read_fn(png, &read, onHeader, onRow, onEnd);
    feed(png, info, &file);
    png_destroy_read_struct(&png, &info, nullptr);
    if (read.rowsDone == 0)
        return QImage();
    *complete = read.complete;
    return read.image;
}
