#ifndef KELVKVDFILE_H
#define KELVKVDFILE_H

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class KelvContext;
class QIODevice;

// The layered document file: magic, format version, a preview of at most 160 x 120
// pixels, the document body, and the canvas width and height, all on one data stream
// in the toolkit's 4.7 form.
class KelvKvdFile
{
public:
    static constexpr qint32 kMagic = 0xBEEF;

    // What a read came to; each refusal has its message in the main window.
    enum ReadResult { Read, NotADocument, NewerVersion, NotValid };

    // The preview's size for a composite: it fits inside 160 x 120 keeping its aspect
    // ratio by integer division, and is never enlarged.
    static QSize previewSize(QSize size);
    // The composite scaled to previewSize, nearest-neighbour.
    static QImage preview(const QImage &composite);

    // Writes the whole file, replacing what was there. Reads host memory only, so it may
    // run on a worker thread. False when the file could not be written.
    static bool write(const QString &fileName, KelvContext *document, const QImage &composite, int version);

    // Reads a file into a new document and its canvas size. Every size and count is
    // checked against what is left of the file and against the picture limits before
    // anything is installed; on a refusal nothing of the file is kept.
    static ReadResult read(const QString &fileName, std::unique_ptr<KelvContext> *document, QSize *canvas);
    // The same from an open device, read from its current position.
    static ReadResult read(QIODevice *device, std::unique_ptr<KelvContext> *document, QSize *canvas);
    // True when width by height does not exceed the configured picture limits.
    static bool withinLimits(int width, int height);
};

#endif // KELVKVDFILE_H
