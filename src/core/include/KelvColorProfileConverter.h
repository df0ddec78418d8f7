#ifndef KELVCOLORPROFILECONVERTER_H
#define KELVCOLORPROFILECONVERTER_H

#include "KelvCoreGlobal.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class KelvPictureHost;

// Finds the colour space a picture file declares and converts host pictures from it
// to sRGB with the ICC profiles of ./data/iccprofiles/.
class KELVCORE_EXPORT KelvColorProfileConverter
{
public:
    KelvColorProfileConverter() = default;
    ~KelvColorProfileConverter() = default;

    // One of the known profile names, "SRGB" when the file names none, empty when
    // the file cannot be opened.
    static QString extractCameraProfile(QString path);
    // The same from a whole file held in memory.
    static QString extractCameraProfile(const QByteArray &file);
    // Replaces *picture by a converted copy (the old one is deleted) and returns true;
    // false when nothing was converted (sRGB, empty or unknown name, missing profile).
    static bool convertToSRGB(KelvPictureHost **picture, QString profileName);
    // The ICC file of a profile name, empty for an unknown name.
    static QString profileFile(const QString &profileName);
    // Converts from an ICC profile's bytes; false (picture untouched) for sRGB, a
    // profile that is not RGB or bytes Little CMS refuses.
    static bool convertProfileToSRGB(KelvPictureHost **picture, const QByteArray &iccProfile);
    // The whole rule for a picture freshly read from a file, wherever a picture file
    // enters (opening, opening as a layer, batch inputs, HDR inputs, the picture wall):
    // the profile the file embeds when it has an RGB one, else the colour space its text
    // names. True when the picture was converted (replaced by a converted copy).
    static bool convertFileToSRGB(KelvPictureHost **picture, const QString &path);
    // The same from the whole file already in memory (path only for the formats the
    // toolkit reads its profile from).
    static bool convertFileToSRGB(KelvPictureHost **picture, const QByteArray &file, const QString &path);
    // The same rule for an image the toolkit decoded, converted in place (to 32-bit
    // ARGB when it has another format).
    static bool convertFileToSRGB(QImage &image, const QString &path);

private:
    static QString parseProfile(QString &text);
    // The name found in the first bytes of a file, else in its last bytes.
    static QString profileIn(const QByteArray &head, const std::function<QByteArray()> &tail);
    // Takes over the Little CMS source profile.
    static bool convert(KelvPictureHost **picture, void *sourceProfile);
};

#endif // KELVCOLORPROFILECONVERTER_H
