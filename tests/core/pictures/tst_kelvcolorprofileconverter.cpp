#include "KelvColorProfileConverter.h"
#include "KelvPictureHost.h"
#include "KelvTestDir.h"

#include <QTest>

#include <lcms2.h>

#include <cmath>

namespace {

// Adobe RGB (1998) encoded values to sRGB encoded values, by the published matrices.
double decodeAdobe(double v) { return std::pow(v, 563.0 / 256.0); }
double encodeSRGB(double v)
{
    v = qBound(0.0, v, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}
void adobeToSRGB(const double in[3], double out[3])
{
    const double r = decodeAdobe(in[0]), g = decodeAdobe(in[1]), b = decodeAdobe(in[2]);
    const double x = 0.5767309 * r + 0.1855540 * g + 0.1881852 * b;
    const double y = 0.2973769 * r + 0.6273491 * g + 0.0752741 * b;
    const double z = 0.0270343 * r + 0.0706872 * g + 0.9911085 * b;
    out[0] = encodeSRGB(3.2404542 * x - 1.5371385 * y - 0.4985314 * z);
    out[1] = encodeSRGB(-0.9692660 * x + 1.8760108 * y + 0.0415560 * z);
    out[2] = encodeSRGB(0.0556434 * x - 0.2040259 * y + 1.0572252 * z);
}

// Writes ./data/iccprofiles/Adobe98.icc with Little CMS from the published parameters.
bool writeAdobeProfile()
{
    QDir().mkpath("data/iccprofiles");
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}};
    cmsToneCurve *curve = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    const bool saved = cmsSaveProfileToFile(profile, "data/iccprofiles/Adobe98.icc");
    cmsCloseProfile(profile);
    return saved;
}

const int kSamples[][3] = {{200, 100, 50}, {128, 128, 128}, {10, 220, 240}, {255, 255, 255}};

quint16 redWithDetail(int i)
{
    return quint16(qMin(65535, kSamples[i][0] * 257 + 77));
}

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
        QTest::newRow("within 40") << pad + "profile" + QByteArray(33, ' ') + "Adobe RGB" << "Adobe RGB";
        QTest::newRow("at the first byte") << QByteArray("ProPhoto profile") << "SRGB";
        QTest::newRow("Wide Gamut") << pad + "profile Wide Gamut" << "WideGamut";
        QTest::newRow("WideGamut") << pad + "profile WideGamut" << "WideGamut";
        QTest::newRow("ARGB") << pad + "profile ARGB" << "Adobe RGB";
        QTest::newRow("zero bytes are spaces") << pad + QByteArray("profile\0ProPhoto", 16) << "ProPhoto";
        QTest::newRow("ProPhoto before Adobe")
            << pad + "profile Adobe RGB, profile ProPhoto" << "ProPhoto";
        QTest::newRow("names none") << pad + "profile sRGB IEC61966-2.1" << "SRGB";
        QTest::newRow("only in the tail") << pad + QByteArray(80000, 'y') + "profile Melissa RGB" << "MelissaRGB";
        QTest::newRow("in the middle") << QByteArray(60000, 'y') + "profile ProPhoto" + QByteArray(30000, 'y')
                                       << "SRGB";
    }
    void extractProfile()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(m_dir->write("picture.jpg", contents));
        QTEST(KelvColorProfileConverter::extractCameraProfile(m_dir->filePath("picture.jpg")), "name");
    }

    void unreadableFileHasNoName()
    {
        QCOMPARE(KelvColorProfileConverter::extractCameraProfile(m_dir->filePath("missing.jpg")), QString());
    }

    void nothingToConvert_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("SRGB") << "SRGB";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "Rec2020";
        QTest::newRow("profile file missing") << "ProPhoto";
    }
    void nothingToConvert()
    {
        QFETCH(QString, name);
        auto *picture = new KelvPictureHost(4, 4, 4);
        QColor white(255, 255, 255, 255);
        picture->initHostData(white);
        KelvPictureHost *before = picture;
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
            QVERIFY(std::abs(out16[4 * i + 2] - out[0] * 65535) <= 150);
            QVERIFY(std::abs(out16[4 * i + 1] - out[1] * 65535) <= 150);
            QVERIFY(std::abs(out16[4 * i + 0] - out[2] * 65535) <= 150);
            QCOMPARE(out16[4 * i + 3], quint16(0xABCD));
        }
        delete picture;
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
};

QTEST_GUILESS_MAIN(TestKelvColorProfileConverter)
#include "tst_kelvcolorprofileconverter.moc"
