#ifndef KELVTESTPROFILES_H
#define KELVTESTPROFILES_H

#include "KelvLayer.h"
#include "KelvPictureHost.h"

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <QString>
#include <QTest>

#include <lcms2.h>

#include <algorithm>
#include <cstdlib>

// Pictures that embed a wide-gamut ICC profile, built with Little CMS from the spaces'
// published parameters, and Little CMS's own conversion of their pixels to sRGB: what
// every place a picture file enters must give. Tests using it link Little CMS.
namespace KelvTestProfiles {

// A profile's ICC bytes; the profile is closed.
inline QByteArray iccBytes(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(int(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

inline QByteArray rgbProfile(const cmsCIExyY &white, const cmsCIExyYTRIPLE &primaries, double gamma)
{
    cmsToneCurve *curve = cmsBuildGamma(nullptr, gamma);
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return iccBytes(profile);
}

// Adobe RGB (1998): D65, gamma 563/256.
inline QByteArray adobeRgb()
{
    return rgbProfile({0.3127, 0.3290, 1.0}, {{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}, 563.0 / 256.0);
}

// ProPhoto RGB: D50, gamma 1.8.
inline QByteArray proPhoto()
{
    return rgbProfile({0.3457, 0.3585, 1.0}, {{0.7347, 0.2653, 1}, {0.1596, 0.8404, 1}, {0.0366, 0.0001, 1}}, 1.8);
}

// Saturated and mid colours, where a missed conversion shows most.
inline QImage colourful(QSize size = QSize(16, 4))
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba((x * 17) % 256, (255 - x * 13) & 255, (x * 40 + y * 60) % 256, 255));
    return image;
}

// The image's pixels in a PNG (lossless) that embeds the profile and names no colour
// space in its text.
inline QByteArray png(QImage image, const QByteArray &profile)
{
    image.setColorSpace(QColorSpace::fromIccProfile(profile));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Little CMS's conversion of an ARGB32 image's pixels from the profile to sRGB.
inline QImage converted(const QImage &image, const QByteArray &profile)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32);
    source.setColorSpace(QColorSpace());
    QImage out(source.size(), QImage::Format_ARGB32);
    cmsHPROFILE from = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    cmsHPROFILE sRGB = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform =
        cmsCreateTransform(from, TYPE_BGRA_8, sRGB, TYPE_BGRA_8, INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA);
    for (int y = 0; y < source.height(); ++y)
        cmsDoTransform(transform, source.constScanLine(y), out.scanLine(y), cmsUInt32Number(source.width()));
    cmsDeleteTransform(transform);
    cmsCloseProfile(from);
    cmsCloseProfile(sRGB);
    return out;
}

// The largest difference of a colour channel between two images of one size; 256 for
// images of different sizes.
inline int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 256;
    const QImage first = a.convertToFormat(QImage::Format_ARGB32), second = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The rows of a test over both wide-gamut profiles, in the column "profile".
inline void profileRows()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::newRow("Adobe RGB") << adobeRgb();
    QTest::newRow("ProPhoto") << proPhoto();
}

// Empty when `got` holds the picture's colours as Little CMS converts them from the
// profile (within 2 of 255), else what is wrong.
inline QString conversionMismatch(const QImage &got, const QImage &picture, const QByteArray &profile)
{
    const QImage expected = converted(picture, profile);
    if (largestDifference(picture, expected) <= 20)
        return QStringLiteral("the profile hardly changes the picture: it shows nothing");
    const int difference = largestDifference(got, expected);
    return difference <= 2 ? QString() : QStringLiteral("off by up to %1 from Little CMS").arg(difference);
}

// A layer's newest pixels (4 bytes a pixel) as an image.
inline QImage layerImage(KelvLayer *layer)
{
    layer->readBackIfNewer();
    const int width = layer->getWidth(), height = layer->getHeight();
    const unsigned char *data = layer->getPictureHost()->getData();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        std::copy_n(data + qint64(y) * width * 4, width * 4, image.scanLine(y));
    return image;
}

} // namespace KelvTestProfiles

#endif // KELVTESTPROFILES_H
