#ifndef KELVPICTUREREADER_H
#define KELVPICTUREREADER_H

#include "KelvCoreGlobal.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

class IKelvPicture;
class KelvPictureHost;

// Turns an image file, or an image the toolkit already decoded, into a new host
// picture of 4 bytes a pixel that the caller owns. A picture over the size limits of
// the global settings is reduced first, after the user confirms the new size (no
// question while a batch runs).
class KELVCORE_EXPORT KelvPictureReader : public QObject
{
    Q_OBJECT

public:
    explicit KelvPictureReader(QObject *parent = nullptr);

    // Null for an empty path, an unreadable file, a picture too large for the memory
    // budget, no current document or a cancelled question. With `damaged` given, a
    // picture whose file is damaged or cut short comes back as far as it reads (what is
    // missing grey or transparent) and *damaged tells so; without it such a JPEG reads
    // as the toolkit gives it and such a PNG not at all.
    KelvPictureHost *ReadPictureToHost(QString path, bool *damaged = nullptr);
    // The image is replaced by the reduced and converted one it was read from.
    KelvPictureHost *ReadImageToHost(QImage &image);
    IKelvPicture *ReadPicture(QString path);

    // The size a picture is reduced to under the given limits (itself when within).
    static QSize proposedSize(QSize size, QSize maximum, qint64 maximumPixels);
    static bool isOverLimits(QSize size, QSize maximum, qint64 maximumPixels);
    // Reads any format the toolkit and its image plug-ins know, detected from content.
    // A picture whose declared size would not fit the memory budget is refused with a
    // message before anything is decoded. `damaged` as for ReadPictureToHost.
    static QImage loadImage(const QString &path, bool *damaged = nullptr);
    // What the user is told of a picture whose file is damaged or cut short, and the
    // warning that tells it.
    static QString damagedText(const QString &path);
    static void tellDamaged(const QString &path);
    // True when a picture of this size, 4 bytes a pixel, fits the memory budget.
    static bool fitsMemoryBudget(QSize size);

private:
    static void tellTooLarge(QSize size);
};

#endif // KELVPICTUREREADER_H
