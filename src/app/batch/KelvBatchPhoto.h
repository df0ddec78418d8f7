#ifndef KELVBATCHPHOTO_H
#define KELVBATCHPHOTO_H

#include "KelvExifData.h"
#include "KelvPictureHost.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

// One input on its way through a batch run: read (a worker thread, or the GL thread for
// what only it can read), filtered on the GL thread, written on a worker thread. Only one
// thread works on it at a time; the run hands it from one to the next.
class KelvBatchPhoto
{
public:
    // Milliseconds spent in each stage of one photo.
    struct Timings {
        double read = 0;     // the file, its decoding, Exif data and colour conversion
        double upload = 0;   // the picture into the document and its textures
        double actions = 0;  // the run's actions on the GPU
        double readBack = 0; // the result from the GPU
        double encode = 0;   // JPEG, or the toolkit's writer for other formats
        double exif = 0;     // the Exif data and thumbnail put into the JPEG
        double write = 0;    // the bytes into the output file
        double total() const { return read + upload + actions + readBack + encode + exif + write; }
        Timings &operator+=(const Timings &other);
    };

    KelvBatchPhoto(const QString &input, const QString &output);

    const QString &getInput() const { return m_input; }
    const QString &getOutput() const { return m_output; }

    // The picture as read and converted to sRGB; null until read, and when unreadable.
    std::unique_ptr<KelvPictureHost> picture;
    // Whether the reading is done, successful or not; false leaves it to the GL thread.
    bool read = false;
    // The file was damaged or cut short: the picture holds what could be read of it.
    bool damaged = false;
    // The whole input file when a worker read it (not camera-raw files).
    QByteArray file;
    KelvExifData exif;
    // The filtered result read back, and the layer size it came from.
    QImage result;
    QSize resultSize;
    bool written = false;
    Timings timings;

private:
    QString m_input;
    QString m_output;
};

#endif // KELVBATCHPHOTO_H
