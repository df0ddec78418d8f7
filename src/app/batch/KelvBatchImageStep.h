#ifndef KELVBATCHIMAGESTEP_H
#define KELVBATCHIMAGESTEP_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class KelvBatchAction;
class KelvBatchControl;
class KelvBatchPhoto;
class KelvLayer;
class KelvPictureHost;

// Turns one input file into one output file during a batch run, in three stages that a
// run overlaps across photos: reading (the file read once: picture, Exif data, sRGB
// conversion; any thread), filtering (the picture as the current document's only layer,
// the run's actions, the result read back from the GPU; GL thread) and writing (JPEG
// output with the Exif data, the picture size and a thumbnail; any thread). It reports
// through showInfo and adds the GL thread's load and save time to getReadWriteMs().
class KelvBatchImageStep : public QObject
{
    Q_OBJECT

public:
    // Results from this side are encoded by the codec; smaller ones by the toolkit.
    static constexpr int kSmallestCodecSide = 21;
    static constexpr int kThumbnailWidth = 160;
    static constexpr int kThumbnailHeight = 120;

    // The picture size limits of the settings, taken on the GUI thread for the readers.
    struct Limits {
        QSize size;
        qint64 pixels = 0;
        static Limits current();
    };

    // The control applies the actions and is not owned.
    explicit KelvBatchImageStep(KelvBatchControl *control, QObject *parent = nullptr);

    // JPEG quality of the output, 1 to 100.
    void setQuality(int quality) { m_quality = quality; }
    int getQuality() const { return m_quality; }

    // During a run the photos take turns on one layer, which keeps no reduced copies for
    // the view; otherwise each picture gets a new layer of its own.
    void setReusesLayer(bool reuse) { m_reuseLayer = reuse; }

    qint64 getReadWriteMs() const { return m_readWriteMs; }
    void resetReadWriteMs() { m_readWriteMs = 0; }
    void addReadWriteMs(qint64 ms) { m_readWriteMs += ms; }

    // All three stages of one input on this thread. True when the output was written;
    // false when the input could not be read, an action could not be applied or the
    // output could not be written.
    bool processImage(const QString &input, const QString &output, QList<KelvBatchAction *> *actions);

    // Puts the input's picture, converted to sRGB, into the current document in place of
    // its active layer, fits the canvas to it and holds the file's Exif data; the time
    // adds to getReadWriteMs(). Returns the new layer; null when there is no document or
    // the file is unreadable.
    KelvLayer *loadIntoDocument(const QString &input);

    // Whether an input other than a camera-raw file is tried with the JPEG decoder first.
    static bool usesJpegDecoder(const QString &input);

    // Reading, on any thread: the file once, its Exif data, and a JPEG's picture in sRGB.
    // Camera-raw files (their pixels and colours) and other formats, and JPEG files the
    // decoder refuses, are left to the GL thread (the photo is not marked read).
    static void readPhoto(KelvBatchPhoto *photo, const Limits &limits);
    // Filtering, on the GL thread: "Loading:", the picture into the document (read here
    // when no worker could), "Loaded:", the actions, the result read back. False, with the
    // photo's lines shown, when it was unreadable or an action could not be applied.
    bool filterPhoto(KelvBatchPhoto *photo, QList<KelvBatchAction *> *actions);
    // Writing, on any thread: the result in the output's format, JPEG with the Exif data.
    static void writePhoto(KelvBatchPhoto *photo, int quality);
    // The closing lines of a written or failed result.
    void reportWritten(const KelvBatchPhoto &photo);

signals:
    void showInfo(QString text);

private:
    // The picture of a camera-raw or other input, read on the GL thread, or null; damaged
    // as for the picture reader.
    static KelvPictureHost *loadPicture(const QString &input, bool *damaged);
    // The one place where a freshly read picture takes the colours of the file's profile.
    static void convertToSRGB(KelvBatchPhoto *photo);
    // The picture into the document as its only layer; null when there is none. With
    // deferThumb the layer's thumbnail waits for the caller.
    KelvLayer *placePhoto(KelvBatchPhoto *photo, bool deferThumb);
    // The image in the output's format, JPEG with the Exif data; false when it could not
    // be encoded.
    static bool encodePhoto(KelvBatchPhoto *photo, int quality, QByteArray *bytes);

    KelvBatchControl *m_control;
    QPointer<KelvLayer> m_layer; // the layer placed last
    bool m_reuseLayer = false;
    int m_quality = 100;
    qint64 m_readWriteMs = 0;
};

#endif // KELVBATCHIMAGESTEP_H
