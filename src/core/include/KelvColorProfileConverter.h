#ifndef KELVCOLORPROFILECONVERTER_H
#define KELVCOLORPROFILECONVERTER_H

#include "KelvCoreGlobal.h"

#include <QString>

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
    // Replaces *picture by a converted copy (the old one is deleted) and returns true;
    // false when nothing was converted (sRGB, empty or unknown name, missing profile).
    static bool convertToSRGB(KelvPictureHost **picture, QString profileName);
    // The ICC file of a profile name, empty for an unknown name.
    static QString profileFile(const QString &profileName);

private:
    static QString parseProfile(QString &text);
};

#endif // KELVCOLORPROFILECONVERTER_H
