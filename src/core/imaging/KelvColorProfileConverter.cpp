#include "KelvColorProfileConverter.h"

#include "KelvEmbeddedProfile.h"
#include "KelvPictureHost.h"

#include <QColorSpace>
#include <QFile>

#include <lcms2.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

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

// A transform to sRGB for pixels of 8 (or, wide, 16) bits a channel in the order blue,
// green, red, alpha; the alpha channel is copied through unchanged.
Transform transformToSRGB(const Profile &source, bool wide)
{
    const cmsUInt32Number format = wide ? TYPE_BGRA_16 : TYPE_BGRA_8;
    Profile sRGB(cmsCreate_sRGBProfile());
    if (!source || !sRGB)
        return nullptr;
    return Transform(cmsCreateTransform(source.get(), format, sRGB.get(), format, INTENT_PERCEPTUAL,
                                        cmsFLAGS_COPY_ALPHA));
}

bool isSRGB(const QByteArray &iccProfile)
{
    return QColorSpace::fromIccProfile(iccProfile) == QColorSpace(QColorSpace::SRgb);
}

// The colours of a picture file: the RGB profile it embeds, else the colour space its
// text names (from ./data/iccprofiles/); null when that is sRGB or cannot be opened.
// `named` gives the colour space the file's text names, asked only without an embedded one.
Profile fileProfile(const QByteArray &embedded, const std::function<QString()> &named)
{
    if (Profile profile = openRgbProfile(embedded))
        return isSRGB(embedded) ? nullptr : std::move(profile);
    const QString file = KelvColorProfileConverter::profileFile(named());
    if (file.isEmpty() || !QFile::exists(file))
        return nullptr;
    return Profile(cmsOpenProfileFromFile(file.toLocal8Bit().constData(), "r"));
}

Profile fileProfile(const QString &path)
{
    return fileProfile(KelvEmbeddedProfile::read(path),
                       [&path] { return KelvColorProfileConverter::extractCameraProfile(path); });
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
    if (!source || isSRGB(iccProfile))
        return false;
    return convert(picture, source.release());
}

bool KelvColorProfileConverter::convertFileToSRGB(KelvPictureHost **picture, const QString &path)
{
    if (!picture || !*picture)
        return false;
    Profile source = fileProfile(path);
    return source && convert(picture, source.release());
}

bool KelvColorProfileConverter::convertFileToSRGB(KelvPictureHost **picture, const QByteArray &file,
                                                  const QString &path)
{
    if (!picture || !*picture)
        return false;
    Profile source = fileProfile(KelvEmbeddedProfile::read(file, path),
                                 [&file] { return KelvColorProfileConverter::extractCameraProfile(file); });
    return source && convert(picture, source.release());
}

bool KelvColorProfileConverter::convertFileToSRGB(QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    const Transform transform = transformToSRGB(fileProfile(path), false);
    if (!transform)
        return false;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_ARGB32);
    // 32-bit rows on a little-endian machine hold blue, green, red, alpha.
    std::vector<uchar> row(size_t(image.width()) * 4);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        cmsDoTransform(transform.get(), line, row.data(), cmsUInt32Number(image.width()));
        std::copy(row.begin(), row.end(), line);
    }
    return true;
}

bool KelvColorProfileConverter::convert(KelvPictureHost **picture, void *sourceProfile)
{
    const Profile source(sourceProfile);
    const Transform transform = transformToSRGB(source, (*picture)->getPixelWidth() == 8);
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
