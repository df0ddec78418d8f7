/*
 * Checks how pictures are converted to sRGB and how the source profile is found. That profile
 * comes from ICC bytes embedded in the file or, failing that, from a colour space named in the
 * file's text, whose profile is then loaded from a file. Expected colours come from outside the
 * converter, either from matrices worked out here or from a Little CMS transform run directly. A
 * conversion puts a new host picture into the caller's pointer and a refusal leaves the old one,
 * so tests compare the pointer before and after. The last tests build JPEG and PNG bytes by hand
 * for the profile readers.
 */
#include "KelvColorProfileConverter.h"
#include "KelvEmbeddedProfile.h"
#include "KelvPictureHost.h"
#include "KelvTestDir.h"
#include "KelvTestProfiles.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QTest>

#include <lcms2.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Adobe RGB (1998) encoded values to sRGB encoded values, by the published matrices.
double decodeAdobe(double v) { return std::pow(v, 563.0 / 256.0); }
double encodeSRGB(double v)
{
    // Adobe RGB holds colours sRGB cannot, and their linear values fall outside 0 to 1, so they
    // are clamped before encoding. Near black the curve is a straight line: 0.001 gives 0.01292.
    v = qBound(0.0, v, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}
void adobeToSRGB(const double in[3], double out[3])
{
    // Decodes to linear light, goes to CIE XYZ with the Adobe matrix and from there to linear
    // sRGB. Both matrices use the D65 white, so no adaptation lies between them: white gives about
    // 0.9505, 1, 1.0888 and comes back as 1, 1, 1.
    const double r = decodeAdobe(in[0]), g = decodeAdobe(in[1]), b = decodeAdobe(in[2]);
    const double x = 0.5767309 * r + 0.1855540 * g + 0.1881852 * b;
    const double y = 0.2973769 * r + 0.6273491 * g + 0.0752741 * b;
    const double z = 0.0270343 * r + 0.0706872 * g + 0.9911085 * b;
    out[0] = encodeSRGB(3.2404542 * x - 1.5371385 * y - 0.4985314 * z);
    out[1] = encodeSRGB(-0.9692660 * x + 1.8760108 * y + 0.0415560 * z);
    out[2] = encodeSRGB(0.0556434 * x - 0.2040259 * y + 1.0572252 * z);
}

// Writes ./data/iccprofiles/Adobe98.icc.
bool writeAdobeProfile()
{
    QDir().mkpath("data/iccprofiles");
    QFile file("data/iccprofiles/Adobe98.icc");
    const QByteArray bytes = KelvTestProfiles::adobeRgb();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Red, green, blue. The third sample lies outside sRGB: its linear red comes out near -0.29 and is
// clamped to 0.
const int kSamples[][3] = {{200, 100, 50}, {128, 128, 128}, {10, 220, 240}, {255, 255, 255}};

quint16 redWithDetail(int i)
{
    // Times 257 spreads 0 to 255 evenly over 0 to 65535, and 77 adds less than one 8-bit step: 200
    // gives 51477. The cap matters for 255, where 65612 would wrap round to 76.
    return quint16(qMin(65535, kSamples[i][0] * 257 + 77));
}


QByteArray grayProfileBytes()
{
    cmsToneCurve *curve = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    // The profile holds its own copy of the curve by now, so the curve can go.
    cmsFreeToneCurve(curve);
    return KelvTestProfiles::iccBytes(profile);
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A host picture of the file's pixels as decoded, before any colour conversion.
KelvPictureHost *decodedHost(const QString &path)
{
    QImage image(path);
    // Removes the label only and changes no pixel, so the host gets the values as they were
    // decoded.
    image.setColorSpace(QColorSpace());
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The host's rows lie end to end, width * 4 bytes each, and the caller owns the result.
    auto *host = new KelvPictureHost(unsigned(image.width()), unsigned(image.height()), 4);
    for (int y = 0; y < image.height(); ++y)
        memcpy(host->getData() + qint64(y) * image.width() * 4, image.constScanLine(y), size_t(image.width()) * 4);
    return host;
}

// Little CMS's own conversion of a host's pixels from a profile to sRGB.
std::vector<uchar> referenceConversion(KelvPictureHost *host, const QByteArray &profile)
{
    cmsHPROFILE source = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    cmsHPROFILE sRGB = cmsCreate_sRGBProfile();
    // Without the copy flag Little CMS leaves alpha in the output untouched, here at the vector's
    // initial 0, and comparisons of alpha would fail.
    cmsHTRANSFORM transform = cmsCreateTransform(source, TYPE_BGRA_8, sRGB, TYPE_BGRA_8, INTENT_PERCEPTUAL,
                                                 cmsFLAGS_COPY_ALPHA);
    std::vector<uchar> out(size_t(host->getWidth()) * size_t(host->getHeight()) * 4);
    cmsDoTransform(transform, host->getData(), out.data(), cmsUInt32Number(host->getWidth() * host->getHeight()));
    cmsDeleteTransform(transform);
    cmsCloseProfile(source);
    cmsCloseProfile(sRGB);
    return out;
}

// Compares all four bytes of a pixel, so a changed alpha counts too. The host must hold at least
// as many bytes as expected.
int largestDifference(KelvPictureHost *host, const std::vector<uchar> &expected)
{
    int largest = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        largest = qMax(largest, std::abs(int(host->getData()[i]) - int(expected[i])));
    return largest;
}

QByteArray app2Segment(int sequence, int count, const QByteArray &part)
{
    // The tag is 11 characters and its ending zero, hence the length 12. Sequence numbers start at
    // 1.
    const QByteArray body = QByteArray("ICC_PROFILE", 12) + char(sequence) + char(count) + part;
    // The length field counts its own 2 bytes but not the marker: a part of 100 bytes gives 12 + 2
    // + 100 + 2 = 116. It has 16 bits, so a part may be at most 65519 bytes.
    const int length = body.size() + 2;
    return QByteArray("\xFF\xE2") + char(length >> 8) + char(length & 0xFF) + body;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    // Counts the data only, without type and CRC, and is written with the highest byte first.
    const quint32 length = quint32(data.size());
    QByteArray chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += char((length >> shift) & 0xFF);
    return chunk + type + data + QByteArray(4, '\0'); // the reader of profiles ignores the CRC
}

// An iCCP chunk's zlib stream: the toolkit's compression without its 4-byte size prefix.
QByteArray zlibStream(const QByteArray &data)
{
    return qCompress(data).mid(4);
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n");

} // namespace

class TestKelvColorProfileConverter : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dir = std::make_unique<KelvTestDir>(); }
    void cleanup() { m_dir.reset(); }

    void extractProfile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("name");
        const QByteArray pad(100, 'x');
        QTest::newRow("Adobe RGB after profile") << pad + "icc profile: Adobe RGB (1998)" << "Adobe RGB";
        QTest::newRow("capital Profile") << pad + "Profile: Adobe RGB" << "SRGB";
        QTest::newRow("too far from profile") << pad + "profile" + QByteArray(40, ' ') + "Adobe RGB" << "SRGB";
        // The distance counts from the start of the word profile: 7 + 33 = 40 bytes is still near
        // enough, while the row above has 7 + 40 = 47.
        QTest::newRow("within 40") << pad + "profile" + QByteArray(33, ' ') + "Adobe RGB" << "Adobe RGB";
        QTest::newRow("at the first byte") << QByteArray("ProPhoto profile") << "SRGB";
        QTest::newRow("Wide Gamut") << pad + "profile Wide Gamut" << "WideGamut";
        QTest::newRow("WideGamut") << pad + "profile WideGamut" << "WideGamut";
        QTest::newRow("ARGB") << pad + "profile ARGB" << "Adobe RGB";
        // The explicit 16 keeps the constructor from stopping at the zero byte.
        QTest::newRow("zero bytes are spaces") << pad + QByteArray("profile\0ProPhoto", 16) << "ProPhoto";
        QTest::newRow("ProPhoto before Adobe")
            << pad + "profile Adobe RGB, profile ProPhoto" << "ProPhoto";
        QTest::newRow("names none") << pad + "profile sRGB IEC61966-2.1" << "SRGB";
        QTest::newRow("only in the tail") << pad + QByteArray(80000, 'y') + "profile Melissa RGB" << "MelissaRGB";
        // A large file is searched at its ends only: here 60000 bytes lie before the words and
        // 30000 after them.
        QTest::newRow("in the middle") << QByteArray(60000, 'y') + "profile ProPhoto" + QByteArray(30000, 'y')
                                       << "SRGB";
        QTest::newRow("empty") << QByteArray() << "SRGB";
    }
    // The file's name and the same file held in memory give the same answer.
    void extractProfile()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(m_dir->write("picture.jpg", contents));
        // The contents are not a valid picture; the search works on the raw bytes and needs no
        // decoding.
        QTEST(KelvColorProfileConverter::extractCameraProfile(m_dir->filePath("picture.jpg")), "name");
        QTEST(KelvColorProfileConverter::extractCameraProfile(contents), "name");
    }

    void unreadableFileHasNoName()
    {
        // An empty answer tells an unreadable file from one that names no colour space, which
        // gives SRGB.
        QCOMPARE(KelvColorProfileConverter::extractCameraProfile(m_dir->filePath("missing.jpg")), QString());
    }

    void nothingToConvert_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("SRGB") << "SRGB";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "Rec2020";
        // The name is known, but Adobe98.icc is the only profile file these tests write.
        QTest::newRow("profile file missing") << "ProPhoto";
    }
    void nothingToConvert()
    {
        QFETCH(QString, name);
        auto *picture = new KelvPictureHost(4, 4, 4);
        QColor white(255, 255, 255, 255);
        picture->initHostData(white);
        KelvPictureHost *before = picture;
        // Takes the address of the pointer, as success swaps the picture; here the same object
        // must remain.
        QVERIFY(!KelvColorProfileConverter::convertToSRGB(&picture, name));
        QCOMPARE(picture, before);
        QCOMPARE(picture->getPixel8bit(1, 1).red, quint8(255));
        delete picture;
    }

    void convertsAdobeRgb8()
    {
        QVERIFY(writeAdobeProfile());
        const int count = int(std::size(kSamples));
        auto *picture = new KelvPictureHost(unsigned(count), 1, 4);
        for (int i = 0; i < count; ++i) {
            unsigned char *p = picture->getData() + 4 * i;
            // The host stores blue, green, red, alpha, while the samples are listed red first.
            p[0] = quint8(kSamples[i][2]);
            p[1] = quint8(kSamples[i][1]);
            p[2] = quint8(kSamples[i][0]);
            p[3] = quint8(40 + i); // alpha travels unchanged
        }
        KelvPictureHost *before = picture;
        QVERIFY(KelvColorProfileConverter::convertToSRGB(&picture, "Adobe RGB"));
        QVERIFY(picture != before);
        QCOMPARE(picture->getWidth(), count);
        for (int i = 0; i < count; ++i) {
            const double in[3] = {kSamples[i][0] / 255.0, kSamples[i][1] / 255.0, kSamples[i][2] / 255.0};
            double out[3];
            adobeToSRGB(in, out);
            const Pixel8bit pixel = picture->getPixel8bit(i, 0);
            // Allows 2.5 of 255 levels for rounding to 8 bits and for the profile's own rounded
            // numbers; alpha has to match exactly.
            QVERIFY2(std::abs(pixel.red - out[0] * 255) <= 2.5, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(pixel.green - out[1] * 255) <= 2.5, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(pixel.blue - out[2] * 255) <= 2.5, qPrintable(QString::number(i)));
            QCOMPARE(int(pixel.alpha), 40 + i);
        }
        delete picture;
    }

    void convertsAdobeRgb16WithSixteenBits()
    {
        QVERIFY(writeAdobeProfile());
        const int count = int(std::size(kSamples));
        auto *picture = new KelvPictureHost(unsigned(count), 1, 8);
        auto *channels = reinterpret_cast<quint16 *>(picture->getData());
        for (int i = 0; i < count; ++i) {
            channels[4 * i + 0] = quint16(kSamples[i][2] * 257);
            channels[4 * i + 1] = quint16(kSamples[i][1] * 257);
            channels[4 * i + 2] = redWithDetail(i); // detail below 8 bits
            // The two bytes of 0xABCD differ, so a trip through 8 bits would show: a byte spread
            // by 257 has two equal halves.
            channels[4 * i + 3] = 0xABCD;
        }
        QVERIFY(KelvColorProfileConverter::convertToSRGB(&picture, "Adobe RGB"));
        QCOMPARE(picture->getPixelWidth(), 8);
        const auto *out16 = reinterpret_cast<const quint16 *>(picture->getData());
        for (int i = 0; i < count; ++i) {
            const double in[3] = {redWithDetail(i) / 65535.0, kSamples[i][1] / 255.0,
                                  kSamples[i][2] / 255.0};
            double out[3];
            adobeToSRGB(in, out);
            // 150 of 65535 is less than 0.6 of one 8-bit step, far closer than the 8-bit test
            // allows.
            QVERIFY(std::abs(out16[4 * i + 2] - out[0] * 65535) <= 150);
            QVERIFY(std::abs(out16[4 * i + 1] - out[1] * 65535) <= 150);
            QVERIFY(std::abs(out16[4 * i + 0] - out[2] * 65535) <= 150);
            QCOMPARE(out16[4 * i + 3], quint16(0xABCD));
        }
        delete picture;
    }


    // Cameras and editors embed the profile as ICC bytes and name it nowhere in text.
    void embeddedProfileConverts_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG") << QByteArray("png");
        QTest::newRow("JPEG") << QByteArray("jpg");
    }
    void embeddedProfileConverts()
    {
        QFETCH(QByteArray, format);
        QImage image = KelvTestProfiles::colourful();
        // Only labels the pixels; saving then embeds the matching ICC profile in the file.
        image.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
        const QString path = m_dir->filePath("picture." + format);
        QVERIFY(m_dir->write("picture." + format, encoded(image, format.constData(), 100)));
        // Shows that the text search finds nothing, so the conversion below can come only from the
        // embedded bytes.
        QCOMPARE(KelvColorProfileConverter::extractCameraProfile(path), QString("SRGB"));

        KelvPictureHost *picture = decodedHost(path);
        const std::vector<uchar> expected = referenceConversion(picture, KelvTestProfiles::adobeRgb());
        KelvPictureHost *before = picture;
        // Without a clear difference beforehand, the tolerance of 2 below could be met by doing
        // nothing.
        const int unconverted = largestDifference(picture, expected);
        QVERIFY(KelvColorProfileConverter::convertFileToSRGB(&picture, path));
        QVERIFY(picture != before);
        QVERIFY2(unconverted > 20, qPrintable(QString::number(unconverted)));
        const int difference = largestDifference(picture, expected);
        QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
        delete picture;
    }

    // The rule on an image the toolkit decoded (the HDR inputs): converted in place like a
    // host picture, whatever 32-bit or other format it came in; an sRGB picture stays.
    void imageFormConverts_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<int>("format");
        QTest::newRow("Adobe RGB, 32-bit") << KelvTestProfiles::adobeRgb() << int(QImage::Format_RGB32);
        QTest::newRow("ProPhoto, 24-bit") << KelvTestProfiles::proPhoto() << int(QImage::Format_RGB888);
        QTest::newRow("sRGB") << QColorSpace(QColorSpace::SRgb).iccProfile() << int(QImage::Format_ARGB32);
    }
    void imageFormConverts()
    {
        QFETCH(QByteArray, profile);
        QFETCH(int, format);
        const QImage picture = KelvTestProfiles::colourful();
        QVERIFY(m_dir->write("picture.png", KelvTestProfiles::png(picture, profile)));
        QImage image = picture.convertToFormat(QImage::Format(format));
        // An sRGB profile has to return false and leave the pixels as they were, so the expected
        // picture is then the input itself.
        const bool sRGB = QColorSpace::fromIccProfile(profile) == QColorSpace(QColorSpace::SRgb);
        QCOMPARE(KelvColorProfileConverter::convertFileToSRGB(image, m_dir->filePath("picture.png")), !sRGB);
        const QImage expected = sRGB ? picture : KelvTestProfiles::converted(picture, profile);
        const int difference = KelvTestProfiles::largestDifference(image, expected);
        QVERIFY2(difference <= 2, qPrintable(QString::number(difference)));
    }

    // Profiles that say nothing about the decoded RGB colours leave the text rule.
    void embeddedProfileLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::newRow("sRGB") << QColorSpace(QColorSpace::SRgb).iccProfile();
        // Describes a single grey channel and cannot apply to three colour channels.
        QTest::newRow("grey") << grayProfileBytes();
        // Cut inside the 128-byte ICC header.
        QTest::newRow("damaged") << KelvTestProfiles::adobeRgb().left(60);
    }
    void embeddedProfileLeftAlone()
    {
        QFETCH(QByteArray, profile);
        const QByteArray jpeg = encoded(KelvTestProfiles::colourful(), "jpg", 100);
        // The segment goes in straight after the 2-byte start marker, before the encoder's own
        // segments.
        QVERIFY(m_dir->write("picture.jpg", jpeg.left(2) + app2Segment(1, 1, profile) + jpeg.mid(2)));
        const QString path = m_dir->filePath("picture.jpg");
        KelvPictureHost *picture = decodedHost(path);
        KelvPictureHost *before = picture;
        QVERIFY(!KelvColorProfileConverter::convertFileToSRGB(&picture, path));
        QCOMPARE(picture, before);
        delete picture;
    }

    // Without an embedded profile the colour space named in the file's text still counts.
    void textRuleWithoutEmbeddedProfile()
    {
        // The text gives only a name; the profile for it has to exist as a file.
        QVERIFY(writeAdobeProfile());
        const QByteArray jpeg = encoded(KelvTestProfiles::colourful(), "jpg", 100);
        // A JPEG comment segment: the length 26 is its own 2 bytes plus 24 characters of text,
        // trailing spaces included. The zero high byte is appended separately, because a zero
        // inside a literal would end it.
        const QByteArray comment = "\xFF\xFE" + QByteArray(1, 0) + char(26) + "icc profile: Adobe RGB  ";
        QVERIFY(m_dir->write("picture.jpg", jpeg.left(2) + comment + jpeg.mid(2)));
        const QString path = m_dir->filePath("picture.jpg");
        KelvPictureHost *picture = decodedHost(path);
        KelvPictureHost *before = picture;
        QVERIFY(KelvColorProfileConverter::convertFileToSRGB(&picture, path));
        QVERIFY(picture != before);
        delete picture;
    }

    // The rule from a file already read into memory (a batch input read ahead) gives the
    // picture the rule from its path gives: embedded profiles of JPEG, PNG and TIFF (the
    // toolkit reads that one from the path), a colour space named in the text, sRGB.
    void fileBytesFollowThePathRule_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("converts");
        QTest::newRow("JPEG, embedded") << QByteArray("jpg") << KelvTestProfiles::adobeRgb() << false << true;
        QTest::newRow("PNG, embedded") << QByteArray("png") << KelvTestProfiles::proPhoto() << false << true;
        QTest::newRow("TIFF, embedded") << QByteArray("tif") << KelvTestProfiles::adobeRgb() << false << true;
        QTest::newRow("JPEG, named") << QByteArray("jpg") << QByteArray() << true << true;
        QTest::newRow("JPEG, sRGB") << QByteArray("jpg") << QColorSpace(QColorSpace::SRgb).iccProfile() << false
                                    << false;
    }
    void fileBytesFollowThePathRule()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, profile);
        QFETCH(bool, named);
        QFETCH(bool, converts);
        QVERIFY(writeAdobeProfile());
        QImage image = KelvTestProfiles::colourful();
        if (!profile.isEmpty())
            image.setColorSpace(QColorSpace::fromIccProfile(profile));
        QByteArray file = encoded(image, format == "tif" ? "tiff" : format.constData(), 100);
        if (named) {
            const QByteArray comment = "\xFF\xFE" + QByteArray(1, 0) + char(26) + "icc profile: Adobe RGB  ";
            file = file.left(2) + comment + file.mid(2);
        }
        QVERIFY(m_dir->write("picture." + format, file));
        const QString path = m_dir->filePath("picture." + format);

        // Each rule gets its own copy of the decoded pixels, as a conversion replaces the picture.
        KelvPictureHost *fromPath = decodedHost(path);
        KelvPictureHost *fromBytes = decodedHost(path);
        KelvPictureHost *before = fromBytes;
        QCOMPARE(KelvColorProfileConverter::convertFileToSRGB(&fromPath, path), converts);
        QCOMPARE(KelvColorProfileConverter::convertFileToSRGB(&fromBytes, file, path), converts);
        QCOMPARE(fromBytes != before, converts);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(fromBytes->getData()), int(fromBytes->byteSize())),
                 QByteArray(reinterpret_cast<const char *>(fromPath->getData()), int(fromPath->byteSize())));
        delete fromPath;
        delete fromBytes;
    }

    void jpegProfileSegments_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("profile");
        // Made once: a profile's header holds the time it was made.
        const QByteArray profile = KelvTestProfiles::adobeRgb();
        // The cut lies inside the 128-byte header, so neither part is a usable profile alone.
        const QByteArray first = profile.left(100), second = profile.mid(100);
        const QByteArray soi("\xFF\xD8"), sos("\xFF\xDA\x00\x02");
        QTest::newRow("one segment") << soi + app2Segment(1, 1, profile) + sos << true << profile;
        QTest::newRow("two segments in order") << soi + app2Segment(1, 2, first) + app2Segment(2, 2, second) + sos
                                               << true << profile;
        // Parts are joined by sequence number, not by place in the file. The two FF bytes in
        // between are fill, which JPEG allows before a marker.
        QTest::newRow("two segments reversed")
            << soi + app2Segment(2, 2, second) + "\xFF\xFF" + app2Segment(1, 2, first) + sos << true << profile;
        QTest::newRow("a segment missing") << soi + app2Segment(1, 2, first) + sos << false << profile;
        QTest::newRow("sequence 0") << soi + app2Segment(0, 1, profile) + sos << false << profile;
        // Two segments do arrive for a count of 2, so counting them is not enough; number 2 is
        // missing.
        QTest::newRow("sequence twice") << soi + app2Segment(1, 2, first) + app2Segment(1, 2, first) + sos << false << profile;
        QTest::newRow("counts disagree") << soi + app2Segment(1, 2, first) + app2Segment(2, 3, second) + sos
                                         << false << profile;
        // The length field still counts the whole profile, but the file ends after 200 bytes of
        // the segment.
        QTest::newRow("length past the end") << soi + app2Segment(1, 1, profile).left(200) << false << profile;
        QTest::newRow("after the scan start") << soi + sos + app2Segment(1, 1, profile) << false << profile;
        QTest::newRow("not a JPEG") << app2Segment(1, 1, profile) << false << profile;
        QTest::newRow("empty") << QByteArray() << false << profile;
    }
    void jpegProfileSegments()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, found);
        QFETCH(QByteArray, profile);
        QCOMPARE(KelvEmbeddedProfile::fromJpeg(file), found ? profile : QByteArray());
    }

    void pngProfileChunk_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("profile");
        // Made once: a profile's header holds the time it was made.
        const QByteArray profile = KelvTestProfiles::adobeRgb();
        // 13 bytes is the size of a real IHDR; the contents are filler.
        const QByteArray ihdr = pngChunk("IHDR", QByteArray(13, '\1'));
        // The 4 takes in the zero that ends the profile name, and the next zero is the compression
        // method, deflate.
        const QByteArray iccp = pngChunk("iCCP", QByteArray("icc", 4) + '\0' + zlibStream(profile));
        const QByteArray end = pngChunk("IEND", {});
        QTest::newRow("iCCP") << kPngSignature + ihdr + iccp + end << true << profile;
        QTest::newRow("after the picture data") << kPngSignature + ihdr + pngChunk("IDAT", "x") + iccp << false << profile;
        // Takes away the 4 CRC bytes and 26 of the data, so the chunk's length runs past the end
        // of the file.
        QTest::newRow("chunk cut short") << kPngSignature + ihdr + iccp.left(iccp.size() - 30) << false << profile;
        // The chunk is whole here, and only the zlib stream inside it stops early.
        QTest::newRow("stream cut short")
            << kPngSignature + ihdr + pngChunk("iCCP", QByteArray("icc", 4) + '\0' + zlibStream(profile).left(50))
            << false << profile;
        // No zero byte ends the name, and 90 letters exceed the 79 that PNG allows.
        QTest::newRow("no name end") << kPngSignature + ihdr + pngChunk("iCCP", QByteArray(90, 'n')) << false << profile;
        // Equal bytes compress to a small chunk, so the limit has to be applied to the inflated
        // size, here one byte over.
        QTest::newRow("inflates past the limit")
            << kPngSignature + ihdr
                   + pngChunk("iCCP", QByteArray("icc", 4) + '\0'
                                          + zlibStream(QByteArray(KelvEmbeddedProfile::kMaxProfileBytes + 1, 'z')))
            << false << profile;
    }
    void pngProfileChunk()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, found);
        QFETCH(QByteArray, profile);
        QCOMPARE(KelvEmbeddedProfile::fromPng(file), found ? profile : QByteArray());
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
};

// Makes a QCoreApplication, which is enough because QImage needs no windows.
QTEST_GUILESS_MAIN(TestKelvColorProfileConverter)
#include "tst_kelvcolorprofileconverter.moc"
