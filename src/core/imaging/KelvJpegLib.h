#ifndef KELVJPEGLIB_H
#define KELVJPEGLIB_H

#include <QByteArray>
#include <QString>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

// The one way this library runs libjpeg: errors and corrupt-data warnings jump back to
// the caller instead of ending the process, and each session is torn down on every
// road out. The fast reader and the codec both decode through decode().
class KelvJpegLib
{
public:
    struct FileCloser {
        void operator()(FILE *file) const { fclose(file); }
    };
    using File = std::unique_ptr<FILE, FileCloser>;

    // The file when it opens and starts with a JPEG marker; null otherwise.
    static File openJpeg(const QString &path);

    // Whether the bytes start with a JPEG marker.
    static bool startsLikeJpeg(const QByteArray &bytes);

    // Reads the header of the file, then runs body(info) before the session ends.
    // False on any error or warning, or when body returns false. With `damaged` given,
    // a corrupt-data warning (data missing or damaged) sets it instead and the decoder
    // goes on: what it could not read comes out grey. The session is kept free of
    // objects with destructors, since an error leaves it through longjmp.
    template <typename Body>
    static bool decode(FILE *file, Body &&body, bool *damaged = nullptr)
    {
        return decodeFrom([file](jpeg_decompress_struct &info) { jpeg_stdio_src(&info, file); }, body, damaged);
    }
    // The same on a whole file held in memory, which must outlive the call.
    template <typename Body>
    static bool decode(const QByteArray &bytes, Body &&body, bool *damaged = nullptr)
    {
        if (!startsLikeJpeg(bytes))
            return false;
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
        const auto size = static_cast<unsigned long>(bytes.size());
        return decodeFrom([data, size](jpeg_decompress_struct &info) { jpeg_mem_src(&info, data, size); }, body,
                          damaged);
    }

    // Runs body(info) on a new compression session; false on any error.
    template <typename Body>
    static bool encode(Body &&body)
    {
        jpeg_compress_struct info;
        ErrorManager errors;
        info.err = install(&errors);
        if (setjmp(errors.back)) {
            jpeg_destroy_compress(&info);
            return false;
        }
        jpeg_create_compress(&info);
        const bool ok = body(info);
        jpeg_destroy_compress(&info);
        return ok;
    }

private:
    template <typename Source, typename Body>
    static bool decodeFrom(Source &&source, Body &&body, bool *damaged)
    {
        jpeg_decompress_struct info;
        ErrorManager errors;
        errors.damaged = damaged;
        info.err = install(&errors);
        if (setjmp(errors.back)) {
            jpeg_destroy_decompress(&info);
            return false;
        }
        jpeg_create_decompress(&info);
        source(info);
        jpeg_read_header(&info, TRUE);
        const bool ok = body(info);
        jpeg_destroy_decompress(&info);
        return ok;
    }

    struct ErrorManager {
        jpeg_error_mgr base;
        jmp_buf back;
        bool *damaged = nullptr; // set by warnings instead of failing the read
    };

    static jpeg_error_mgr *install(ErrorManager *errors);
    static void onError(j_common_ptr info);
    static void onMessage(j_common_ptr info, int level);
};

#endif // KELVJPEGLIB_H
