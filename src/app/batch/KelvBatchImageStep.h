#ifndef KELVBATCHIMAGESTEP_H
#define KELVBATCHIMAGESTEP_H

#include <QList>
#include <QObject>
#include <QString>

class KelvBatchAction;
class KelvBatchControl;
class KelvLayer;
class KelvPictureHost;

// Turns one input file into one output file during a batch run: loads the picture into
// the current document as its only layer, keeps the file's Exif data, converts it to
// sRGB, applies the run's actions, reads the result back from the GPU and writes it,
// JPEG output with the Exif data, the picture size and a thumbnail. It reports through
// showInfo and adds its load and save time to getReadWriteMs().
class KelvBatchImageStep : public QObject
{
    Q_OBJECT

public:
    // Results from this side are encoded by the codec; smaller ones by the toolkit.
    static constexpr int kSmallestCodecSide = 21;
    static constexpr int kThumbnailWidth = 160;
    static constexpr int kThumbnailHeight = 120;

    // The control applies the actions and is not owned.
    explicit KelvBatchImageStep(KelvBatchControl *control, QObject *parent = nullptr);

    // JPEG quality of the output, 1 to 100.
    void setQuality(int quality) { m_quality = quality; }
    int getQuality() const { return m_quality; }

    qint64 getReadWriteMs() const { return m_readWriteMs; }
    void resetReadWriteMs() { m_readWriteMs = 0; }

    // True when the output was written; false when the input could not be read, an
    // action could not be applied or the output could not be written.
    bool processImage(const QString &input, const QString &output, QList<KelvBatchAction *> *actions);

    // Puts the input's picture, converted to sRGB, into the current document in place of
    // its active layer, fits the canvas to it and loads the file's Exif data; the time
    // adds to getReadWriteMs(). Returns the new layer; null when there is no document or
    // the file is unreadable.
    KelvLayer *loadIntoDocument(const QString &input);

    // Whether an input other than a camera-raw file is tried with the JPEG decoder first.
    static bool usesJpegDecoder(const QString &input);

signals:
    void showInfo(QString text);

private:
    // The picture of the input (the caller's), or null.
    static KelvPictureHost *loadPicture(const QString &input);
    // Writes the image in the output's format; false when nothing could be written.
    bool writeImage(const QImage &image, const QString &output) const;

    KelvBatchControl *m_control;
    int m_quality = 100;
    qint64 m_readWriteMs = 0;
};

#endif // KELVBATCHIMAGESTEP_H
