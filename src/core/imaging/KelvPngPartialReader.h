#ifndef KELVPNGPARTIALREADER_H
#define KELVPNGPARTIALREADER_H

#include <QImage>
#include <QString>

// Reads what a damaged or cut-short PNG file still holds, for the files the toolkit's
// reader refuses whole: the rows decoded before the damage, the rest transparent. An
// interlaced file shows each finished pass as blocks of its pixels.
class KelvPngPartialReader
{
public:
    // A 32-bit ARGB image of the picture's size, or a null one when the file is no PNG,
    // its header does not read, it is larger than `maximumBytes` at 4 bytes a pixel, or
    // not one row decodes. `complete` tells whether every row came out whole.
    static QImage read(const QString &path, qint64 maximumBytes, bool *complete);
};

#endif // KELVPNGPARTIALREADER_H
