#include "KelvColorProfileConverter.h"

#include "KelvEmbeddedProfile.h"
#include "KelvPictureHost.h"

#include <QColorSpace>
#include <QFile>

#include <lcms2.h>

#include <memory>

namespace {

constexpr qint64 kHeadBytes = 51200;
constexpr qint64 kTailBytes = 20480;
constexpr int kProfileWordReach = 40;

struct NamedKey {
    const char *key;
    const char *profile;
};

// Searched in this order: the first key that qualifies names the space.
const NamedKey kKeys[] = {
    {"ProPhoto", "ProPhoto"},       {"Adobe Standard", "Adobe RGB"}, {"Adobe RGB", "Adobe RGB"},
    {"ARGB", "Adobe RGB"},          {"Apple RGB", "Apple RGB"},      {"Apple Standard", "Apple RGB"},
    {"AppleRGB", "Apple RGB"},      {"WideGamut", "WideGamut"},      {"Wide Gamut", "WideGamut"},
    {"CIE RGB", "CIERGB"},          {"CIERGB", "CIERGB"},            {"Melissa RGB", "MelissaRGB"},
    {"MelissaRGB", "MelissaRGB"},
};

const NamedKey kFiles[] = {
    {"ProPhoto", "./data/iccprofiles/ProPhoto.icc"},   {"Adobe RGB", "./data/iccprofiles/Adobe98.icc"},
    {"Apple RGB", "./data/iccprofiles/AppleRGB.icc"},  {"WideGamut", "./data/iccprofiles/WideGamut.icc"},
    {"CIERGB", "./data/iccprofiles/CIERGB.icc"},       {"MelissaRGB", "./data/iccprofiles/MelissaRGB.icc"},
};

// File bytes as text of one character a byte, zero bytes turned into spaces.
QString bytesAsText(QByteArray bytes)
{
    bytes.replace('\0', ' ');
    return QString::fromLatin1(bytes);
}

struct ProfileCloser {
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
    void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// An ICC profile from bytes when it describes RGB colours; a grey or CMYK profile does
// not describe the decoded pixels, and damaged bytes give null.
Profile openRgbProfile(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    Profile profile(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())));
    if (profile && cmsGetColorSpace(profile.get()) != cmsSigRgbData)
        profile.reset();
    return profile;
}

} // namespace

QString KelvColorProfileConverter::parseProfile(QString &text)
{
    for (const NamedKey &entry : kKeys) {
        const int position = text.indexOf(QLatin1String(entry.key));
        if (position <= 0)
            continue; // an occurrence at the very start does not count
        const int start = qMax(0, position - kProfileWordReach);
        if (text.mid(start, position - start).contains(QLatin1String("profile")))
            return QString::fromLatin1(entry.profile);
    }
    return {};
}

QString KelvColorProfileConverter::profileIn(const QByteArray &head, const std::function<QByteArray()> &tail)
{
    QString text = bytesAsText(head);
    QString name = parseProfile(text);
    if (name.isEmpty()) {
        text = bytesAsText(tail());
        name = parseProfile(text);
    }
    return name.isEmpty() ? QStringLiteral("SRGB") : name;
}

QString KelvColorProfileConverter::extractCameraProfile(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return profileIn(file.read(kHeadBytes), [&file] {
        file.seek(qMax<qint64>(0, file.size() - kTailBytes));
        return file.read(kTailBytes);
    });
}

QString KelvColorProfileConverter::extractCameraProfile(const QByteArray &file)
{
    return profileIn(file.left(kHeadBytes),
                     [&file] { return file.mid(qMax<qint64>(0, file.size() - kTailBytes), kTailBytes); });
}

QString KelvColorProfileConverter::profileFile(const QString &profileName)
{
    for (const NamedKey &entry : kFiles) {
        if (profileName == QLatin1String(entry.key))
            return QString::fromLatin1(entry.profile);
    }
    return {};
}

bool KelvColorProfileConverter::convertToSRGB(KelvPictureHost **picture, QString profileName)
{
    if (!picture || !*picture || profileName.isEmpty() || profileName == QLatin1String("SRGB"))
        return false;
    const QString path = profileFile(profileName);
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    return convert(picture, cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r"));
}

bool KelvColorProfileConverter::convertProfileToSRGB(KelvPictureHost **picture, const QByteArray &iccProfile)
{
    if (!picture || !*picture)
        return false;
    Profile source = openRgbProfile(iccProfile);
    if (!source || QColorSpace::fromIccProfile(iccProfile) == QColorSpace(QColorSpace::SRgb))
        return false;
    return convert(picture, source.release());
}

bool KelvColorProfileConverter::convertFileToSRGB(KelvPictureHost **picture, const QString &path)
{
    const QByteArray embedded = KelvEmbeddedProfile::read(path);
    if (openRgbProfile(embedded))
        return convertProfileToSRGB(picture, embedded);
    const QString profile = extractCameraProfile(path);
    return profile != QLatin1String("SRGB") && convertToSRGB(picture, profile);
}

bool KelvColorProfileConverter::convert(KelvPictureHost **picture, void *sourceProfile)
{
    Profile source(sourceProfile);
    const bool wide = (*picture)->getPixelWidth() == 8;
    const cmsUInt32Number format = wide ? TYPE_BGRA_16 : TYPE_BGRA_8;
    Profile sRGB(cmsCreate_sRGBProfile());
    if (!source || !sRGB)
        return false;
    // The alpha channel is copied through unchanged.
    Transform transform(cmsCreateTransform(source.get(), format, sRGB.get(), format, INTENT_PERCEPTUAL,
                                           cmsFLAGS_COPY_ALPHA));
    if (!transform)
        return false;

    auto copy = std::make_unique<KelvPictureHost>(*picture);
    if (!copy->isValid() || !(*picture)->getData())
        return false;
    // One row at a time keeps the pixel count of each call within 32 bits.
    const int width = copy->getWidth();
    const qint64 stride = qint64(width) * copy->getPixelWidth();
    for (int y = 0; y < copy->getHeight(); ++y)
        cmsDoTransform(transform.get(), (*picture)->getData() + stride * y, copy->getData() + stride * y,
                       cmsUInt32Number(width));
    delete *picture;
    *picture = copy.release();
    return true;
}
