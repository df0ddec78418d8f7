#ifndef KELVEMBEDDEDPROFILE_H
#define KELVEMBEDDEDPROFILE_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QString>

// Finds the ICC profile a picture file embeds: the APP2 "ICC_PROFILE" segments of a
// JPEG and the iCCP chunk of a PNG are read straight from the file; TIFF and WebP go
// through the toolkit's reader. The file is outside input: every length is checked
// against what is left, and nothing bigger than kMaxProfileBytes is ever assembled.
class KELVCORE_EXPORT KelvEmbeddedProfile
{
public:
    static constexpr int kMaxProfileBytes = 4 << 20;

    // The profile's bytes, empty when the file embeds none or cannot be read.
    static QByteArray read(const QString &path);
    // The same from the whole file already in memory; TIFF and WebP are still read by
    // the toolkit from path.
    static QByteArray read(const QByteArray &file, const QString &path);
    // The same for bytes already in memory (JPEG or PNG only).
    static QByteArray fromJpeg(const QByteArray &file);
    static QByteArray fromPng(const QByteArray &file);

private:
    // The profile of a TIFF or WebP file, as the toolkit reads it.
    static QByteArray fromToolkit(const QString &path);
};

#endif // KELVEMBEDDEDPROFILE_H
