/*
 * Checks that openRawImage fills a KelvRawDecodeInfo correctly from small DNG files written on the
 * spot, and that it returns the right code when it cannot. The good files go through one cycle:
 * adjust the writer from mosaicWriter, write it into the temporary folder, decode it, then compare
 * the record with what the writer stored. The refused ones start from a record with sentinel
 * values, which has to come back unchanged. The last test feeds library error codes straight to
 * rawDecodeResult, without any file.
 */
#include "KelvRawDecodeInfo.h"
#include "KelvTestDngWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <libraw.h>
#include <sys/stat.h>

#include <array>

// Lets the enum travel through a test data column, which stores its values as QVariant. It has to
// stand at global scope, ahead of the first addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(KelvRawDecodeStep)

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// sRGB primaries (D65) in XYZ, as the decoders convert camera matrices.
const Matrix kXyzFromSrgb = {{{0.412453, 0.357580, 0.180423},
                              {0.212671, 0.715160, 0.072169},
                              {0.019334, 0.119193, 0.950227}}};
// An XYZ-to-camera matrix of a plausible sensor.
const std::vector<float> kCameraMatrix = {0.9f, -0.3f, -0.05f, -0.4f, 1.2f, 0.2f, -0.1f, 0.2f, 0.6f};
// The XYZ-to-sRGB matrix with its red and blue rows swapped: the matrix the decoders
// derive from it starts near 0.
const std::vector<float> kSwappedMatrix = {0.0556434f, -0.2040259f, 1.0572252f, -0.969266f, 1.8760108f,
                                           0.041556f,  3.2404542f,  -1.5371385f, -0.4985314f};

// The camera's response to each sRGB primary, each row scaled to sum to 1.
Matrix cameraFromSrgb(const std::vector<float> &xyzToCamera)
{
    // Starts at zero because the products are added up in place. A row's sum is the camera's
    // answer to white, so dividing by it makes white come out as 1 in each channel. With
    // kCameraMatrix the first row is about 0.306, 0.101, 0.093, which sums to 0.501 and becomes
    // 0.612, 0.202, 0.186. A row that sums to 0 cannot be used.
    Matrix result{};
    for (int i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k)
                result[i][j] += xyzToCamera[size_t(i * 3 + k)] * kXyzFromSrgb[k][j];
            sum += result[i][j];
        }
        for (double &v : result[i])
            v /= sum;
    }
    return result;
}

// A sentinel record, to see that failures leave it as it was.
void markUntouched(KelvRawDecodeInfo &info)
{
    // A decoded picture cannot have a width of -7, so this value surviving proves that nothing was
    // written. The row list is not marked: the caller must pass a fresh record, whose list is
    // empty.
    info.width = -7;
    info.make = "untouched";
    info.pixels.reset(new uint16_t[3]{1, 2, 3});
    info.black = 77;
}

// A failed QCOMPARE returns from this helper only. The test is marked as failed, but its caller
// carries on with the next line.
void verifyUntouched(const KelvRawDecodeInfo &info)
{
    QCOMPARE(info.width, -7);
    QCOMPARE(info.make, QByteArray("untouched"));
    QCOMPARE(info.pixels[2], uint16_t(3));
    QCOMPARE(info.black, 77u);
    QVERIFY(info.rows.empty());
}

// The base for every DNG here: a mosaic with one black level for the whole picture. Tests change
// single fields of the copy, so each file differs from a good one in just the point under test.
KelvTestDngWriter mosaicWriter()
{
    KelvTestDngWriter writer;
    writer.width = 32; // not square, so that a swapped width and height shows
    writer.height = 24;
    writer.black = {512};
    writer.white = 16383;
    writer.colorMatrix = kCameraMatrix;
    writer.asShotNeutral = {0.5f, 1.0f, 0.667f};
    return writer;
}

// Every sample of `info` as the writer stored it, less `blackAt(row, col)`.
void verifySamples(const KelvRawDecodeInfo &info, const KelvTestDngWriter &writer,
                   const std::function<int(int, int)> &blackAt = {})
{
    // One sample for a mosaic, otherwise three, also for a one-colour sensor. All positions below
    // count in samples, not pixels.
    const int n = writer.layout == KelvTestDngWriter::Mosaic ? 1 : 3;
    QCOMPARE(info.samplesPerPixel(), n);
    QCOMPARE(info.rows.size(), size_t(writer.height));
    for (int row = 0; row < writer.height; ++row) {
        // Each row entry must point into the one pixel block, with no padding between rows.
        QCOMPARE(info.rows[size_t(row)], info.pixels.get() + row * writer.width * n);
        for (int col = 0; col < writer.width; ++col) {
            for (int k = 0; k < n; ++k) {
                // Only a linear file has a value of its own for each of the three samples. A
                // one-colour file stores a single plane, which is expected in all three.
                const int plane = writer.layout == KelvTestDngWriter::Linear ? k : 0;
                // Black is taken off with a floor of 0, as the samples are unsigned. Without
                // blackAt the stored value itself is expected.
                const int expected = std::max(0, writer.valueAt(row, col, plane) - (blackAt ? blackAt(row, col) : 0));
                // Compared by hand so that the message can name the position. QFAIL leaves the
                // helper at the first mismatch, so one error does not produce hundreds of lines.
                if (info.rows[size_t(row)][col * n + k] != expected)
                    QFAIL(qPrintable(QStringLiteral("sample %1 of %2,%3: %4, expected %5")
                                         .arg(k)
                                         .arg(row)
                                         .arg(col)
                                         .arg(info.rows[size_t(row)][col * n + k])
                                         .arg(expected)));
            }
        }
    }
}

} // namespace

class TestKelvRawDecodeInfo : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // openRawImage takes the path as bytes in the file system's encoding, not as a QString.
    QByteArray path(const QString &name) const { return QFile::encodeName(m_dir.filePath(name)); }

    // Writes the file and returns its encoded path, ready for openRawImage. The default name is
    // reused, so each call replaces the file before it. A failed write only warns, because QVERIFY
    // returns without a value and cannot stand in a function that returns one.
    QByteArray written(const KelvTestDngWriter &writer, const QString &name = QStringLiteral("test.dng"))
    {
        const QByteArray file = path(name);
        if (!writer.write(QFile::decodeName(file)))
            qWarning("cannot write %s", file.constData());
        return file;
    }

private slots:
    void decodesMosaic()
    {
        const KelvTestDngWriter writer = mosaicWriter();
        KelvRawDecodeInfo info;
        // The return type is a plain int, so the enum value is cast to give QCOMPARE two equal
        // types.
        QCOMPARE(openRawImage(written(writer), &info), int(KelvRawDecoded));
        QCOMPARE(info.width, 32);
        QCOMPARE(info.height, 24);
        QCOMPARE(info.colors, 3);
        QCOMPARE(info.maximum, 16383);
        // The black level is reported, not applied: verifySamples at the end expects the samples
        // exactly as they were stored.
        QCOMPARE(info.black, 512u);
        QCOMPARE(info.rotation, 0);
        QCOMPARE(info.make, QByteArray("Kelvari"));
        QCOMPARE(info.model, QByteArray("Test Sensor"));
        QCOMPARE(info.fujiWidth, uint16_t(0));
        // RGGB, the second green named colour 3.
        QCOMPARE(info.colorAt(0, 0), 0);
        QCOMPARE(info.colorAt(0, 1), 1);
        QCOMPARE(info.colorAt(1, 0), 3);
        QCOMPARE(info.colorAt(1, 1), 2);
        // Checks that the 2 x 2 pattern repeats: row 9 is odd and column 6 even, the same place as
        // (1, 0).
        QCOMPARE(info.colorAt(9, 6), 3);
        for (unsigned black : info.channelBlack)
            QCOMPARE(black, 0u);
        // The shot's multipliers answer the as-shot neutral; the daylight ones the
        // camera's response to the D65 white.
        const double d65[3] = {0.950456, 1.0, 1.088754};
        for (int c = 0; c < 3; ++c) {
            // The multipliers are the reciprocals of the neutral: 0.5, 1 and 0.667 give 2, 1 and
            // about 1.5.
            QVERIFY(qAbs(info.cameraMultipliers[c] - 1.0 / writer.asShotNeutral[size_t(c)]) < 1e-3);
            double response = 0.0;
            for (int k = 0; k < 3; ++k)
                response += kCameraMatrix[size_t(c * 3 + k)] * d65[k];
            // Multiplier times response must be 1. For red the response is 0.9 x 0.950456 - 0.3 -
            // 0.05 x 1.088754, about 0.501, so its multiplier is close to 2.
            QVERIFY2(qAbs(info.presetMultipliers[c] * response - 1.0) < 1e-3, qPrintable(QString::number(c)));
        }
        verifySamples(info, writer);
    }

    // The file's matrix replaces the decoders' own only when its first element exceeds
    // 0.25; the decoders know no matrix of their own for the test camera (identity).
    void chosenMatrix_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("file's matrix") << true;
        QTest::newRow("first element 0.25 or less") << false;
    }

    void chosenMatrix()
    {
        QFETCH(bool, fromFile);
        KelvTestDngWriter writer = mosaicWriter();
        // The swapped matrix maps the red primary to the third camera channel and blue to the
        // first. Undoing that gives a matrix with a first element near 0, well under the 0.25
        // limit.
        writer.colorMatrix = fromFile ? kCameraMatrix : kSwappedMatrix;
        KelvRawDecodeInfo info;
        QCOMPARE(openRawImage(written(writer), &info), int(KelvRawDecoded));
        // From the file: the matrix undoes the camera's response to sRGB.
        const Matrix camera = cameraFromSrgb(writer.colorMatrix);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                double product = 0.0;
                for (int k = 0; k < 3; ++k)
                    product += info.cameraToRgb[i][k] * camera[k][j];
                // Both rows of the test expect an identity, but of different things. With the
                // file's matrix it is the product with the camera's response, within a tolerance;
                // without it, cameraToRgb itself.
                const double expected = i == j ? 1.0 : 0.0;
                if (fromFile)
                    QVERIFY2(qAbs(product - expected) < 1e-3, qPrintable(QStringLiteral("%1,%2").arg(i).arg(j)));
                else
                    QCOMPARE(double(info.cameraToRgb[i][j]), expected);
            }
        }
    }

    void blackLevels_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::addColumn<std::vector<float>>("levels");
        QTest::addColumn<unsigned>("black");
        QTest::addColumn<std::vector<unsigned>>("channelBlack");
        // At 2 x 2 the positions are red, green, second green (colour 3), blue.
        QTest::newRow("one level") << 1 << std::vector<float>{512} << 512u << std::vector<unsigned>{0, 0, 0, 0};
        QTest::newRow("four equal") << 2 << std::vector<float>{600, 600, 600, 600} << 600u
                                    << std::vector<unsigned>{0, 0, 0, 0};
        // The smallest level, 500, becomes the common black and the differences go to the colours.
        // Positions run red, green, second green, blue, while the result is indexed by colour,
        // with the second green last. That is why 510, 500, 530, 520 turns into 10, 0, 20, 30 and
        // not 10, 0, 30, 20.
        QTest::newRow("four unequal") << 2 << std::vector<float>{510, 500, 530, 520} << 500u
                                      << std::vector<unsigned>{10, 0, 20, 30};
        // A 4 x 4 pattern does not fold: its smallest level joins the black and the rest
        // leaves the samples.
        std::vector<float> pattern;
        // The levels run from 500 to 545 and all differ, so a pattern read with rows and columns
        // swapped would show.
        for (int i = 0; i < 16; ++i)
            pattern.push_back(float(500 + i * 3));
        QTest::newRow("4 x 4 pattern") << 4 << pattern << 500u << std::vector<unsigned>{0, 0, 0, 0};
    }

    void blackLevels()
    {
        QFETCH(int, repeat);
        QFETCH(std::vector<float>, levels);
        QFETCH(unsigned, black);
        QFETCH(std::vector<unsigned>, channelBlack);
        KelvTestDngWriter writer = mosaicWriter();
        writer.blackRows = writer.blackCols = repeat;
        writer.black = levels;
        KelvRawDecodeInfo info;
        QCOMPARE(openRawImage(written(writer), &info), int(KelvRawDecoded));
        QCOMPARE(info.black, black);
        QCOMPARE(std::vector<unsigned>(info.channelBlack, info.channelBlack + 4), channelBlack);
        if (repeat > 2)
            verifySamples(info, writer, [&](int row, int col) {
                // What is left of the position's level once the common black is taken out. At row
                // 1, column 2 the index is 6 and the level 518, so 18 is expected to be gone from
                // the sample.
                return int(levels[size_t((row % repeat) * repeat + col % repeat)]) - int(black);
            });
        else
            verifySamples(info, writer);
    }

    void rotation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("rotation");
        // Only the pure turns, 3, 6 and 8, give an angle, clockwise in degrees. The mirrored
        // orientations listed here are reported as 0.
        QTest::newRow("1 upright") << 1 << 0;
        QTest::newRow("2 mirrored") << 2 << 0;
        QTest::newRow("3 upside down") << 3 << 180;
        QTest::newRow("4 mirrored vertically") << 4 << 0;
        QTest::newRow("6 turned right") << 6 << 90;
        QTest::newRow("8 turned left") << 8 << 270;
    }

    void rotation()
    {
        QFETCH(int, orientation);
        QFETCH(int, rotation);
        KelvTestDngWriter writer = mosaicWriter();
        writer.orientation = orientation;
        KelvRawDecodeInfo info;
        QCOMPARE(openRawImage(written(writer), &info), int(KelvRawDecoded));
        QCOMPARE(info.rotation, rotation);
        // A turn by 90 degrees is only reported. Had the decoder applied it, the width would be
        // 24.
        QCOMPARE(info.width, 32); // the samples stay as stored
    }

    // Pictures without a mosaic carry three samples a pixel; a one-colour sensor's sample
    // fills all three.
    void threeSamples_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("colors");
        QTest::newRow("linear") << int(KelvTestDngWriter::Linear) << 3;
        QTest::newRow("one colour") << int(KelvTestDngWriter::Monochrome) << 1;
    }

    void threeSamples()
    {
        QFETCH(int, layout);
        QFETCH(int, colors);
        KelvTestDngWriter writer = mosaicWriter();
        writer.layout = KelvTestDngWriter::Layout(layout);
        KelvRawDecodeInfo info;
        QCOMPARE(openRawImage(written(writer), &info), int(KelvRawDecoded));
        // A filter word of 0 marks a picture without a mosaic. The number of colours can still be
        // 1 while each pixel carries three samples, so colors must not be used to step through a
        // row.
        QCOMPARE(info.filters, 0u);
        QCOMPARE(info.colors, colors);
        QCOMPARE(info.samplesPerPixel(), 3);
        verifySamples(info, writer);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("result");

        // This folder goes away when the function returns, so each row stores the file's bytes and
        // not its path.
        QTemporaryDir scratch;
        const QString dng = scratch.filePath(QStringLiteral("x.dng"));
        // The writer only writes to disk, so the bytes are read back from there. Every call
        // overwrites the same x.dng.
        auto dngBytes = [&dng](const KelvTestDngWriter &writer) {
            QFile file(dng);
            return writer.write(dng) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString jpeg = scratch.filePath(QStringLiteral("x.jpg"));
        QFile jpegFile(jpeg);
        QVERIFY(image.save(jpeg, "JPEG") && jpegFile.open(QIODevice::ReadOnly));
        QTest::newRow("JPEG") << jpegFile.readAll() << int(KelvRawNotRecognised);
        QTest::newRow("text") << QByteArray("not a picture\n") << int(KelvRawNotRecognised);
        QTest::newRow("empty") << QByteArray() << int(KelvRawNotRecognised);

        const QByteArray whole = dngBytes(mosaicWriter());
        // Keeps the 8 bytes of the TIFF header and 700 more. Such a file counts as not recognised,
        // unlike the short strip further down, which is identified and fails only when its samples
        // are loaded.
        QTest::newRow("cut inside the sensor data") << whole.left(8 + 700) << int(KelvRawNotRecognised);

        KelvTestDngWriter narrow = mosaicWriter();
        // One pixel under the limit, with everything else as in the file that decodes.
        narrow.width = 21;
        QTest::newRow("side below 22 pixels") << dngBytes(narrow) << int(KelvRawNotRecognised);

        KelvTestDngWriter xtrans = mosaicWriter();
        // The pattern is given as 36 colour numbers, row by row, so its size has to be set along
        // with it.
        xtrans.patternRows = xtrans.patternCols = 6;
        xtrans.pattern = {1, 1, 0, 1, 1, 2, 1, 1, 2, 1, 1, 0, 2, 0, 1, 0, 2, 1,
                          1, 1, 2, 1, 1, 0, 1, 1, 0, 1, 1, 2, 0, 2, 1, 2, 0, 1};
        QTest::newRow("6 x 6 pattern") << dngBytes(xtrans) << int(KelvRawNotRecognised);

        KelvTestDngWriter fourColours = mosaicWriter();
        fourColours.pattern = {0, 1, 3, 2};
        // Four separate planes, where the usual mosaic has three and uses green twice.
        fourColours.planeColors = {0, 1, 2, 3};
        QTest::newRow("four colours") << dngBytes(fourColours) << int(KelvRawNotRecognised);

        // The strip holds fewer samples than the picture needs.
        KelvTestDngWriter shortStrip = mosaicWriter();
        // 50 samples, where 32 x 24 pixels need 768.
        shortStrip.storedSamples = 50;
        QTest::newRow("short sensor data") << dngBytes(shortStrip) << int(KelvRawLoadFailed);

        // 40000 x 30000 pixels claimed by a file of a few hundred bytes.
        KelvTestDngWriter huge = mosaicWriter();
        // That is 1.2 thousand million samples, or 2.4 thousand million bytes at 16 bits each. The
        // expected code is the one for memory, not the one for short data, so the claimed size has
        // to be judged before the missing samples are noticed.
        huge.width = 40000;
        huge.height = 30000;
        huge.storedSamples = 50;
        QTest::newRow("beyond the memory limit") << dngBytes(huge) << int(KelvRawOutOfMemory);
    }

    // A refused file leaves the record untouched, and the next good file decodes.
    void refusedFiles()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, result);
        const QByteArray file = path(QStringLiteral("refused.dng"));
        QFile out(QFile::decodeName(file));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(contents), qint64(contents.size()));
        // Closing flushes QFile's buffer. Without it openRawImage, which opens the file by itself,
        // might see only part of the contents.
        out.close();

        KelvRawDecodeInfo info;
        markUntouched(info);
        QCOMPARE(openRawImage(file, &info), result);
        verifyUntouched(info);

        // The marked record is reused on purpose: a successful decode must replace the old values,
        // and a refusal must leave nothing behind that spoils the next file.
        QCOMPARE(openRawImage(written(mosaicWriter()), &info), int(KelvRawDecoded));
        QCOMPARE(info.width, 32);
    }

    void cannotOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("missing.dng");
        QTest::newRow("folder") << QStringLiteral("folder.dng");
        QTest::newRow("pipe") << QStringLiteral("pipe.dng");
    }

    void cannotOpen()
    {
        QFETCH(QString, name);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.dng")));
        const QByteArray pipe = path(QStringLiteral("pipe.dng"));
        // The folder is shared by the rows, and mkfifo fails on a name that exists, so the pipe is
        // made only once. Opening a pipe for reading normally waits for a writer, and none comes
        // here; openRawImage has to refuse it without hanging.
        QVERIFY(QFile::exists(QFile::decodeName(pipe)) || mkfifo(pipe.constData(), 0600) == 0);
        KelvRawDecodeInfo info;
        markUntouched(info);
        QCOMPARE(openRawImage(path(name), &info), int(KelvRawCannotOpen));
        verifyUntouched(info);
    }

    void resultCodes_data()
    {
        QTest::addColumn<KelvRawDecodeStep>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("result");
        // The same library error can mean different things at different steps. An I/O error while
        // identifying gives "not recognised", but while loading it gives "load failed". Running
        // out of memory keeps its own code at all three steps.
        const auto identify = KelvRawDecodeStep::Identify;
        const auto load = KelvRawDecodeStep::Load;
        const auto picture = KelvRawDecodeStep::Picture;
        QTest::newRow("identified") << identify << int(LIBRAW_SUCCESS) << int(KelvRawDecoded);
        QTest::newRow("unsupported") << identify << int(LIBRAW_FILE_UNSUPPORTED) << int(KelvRawNotRecognised);
        QTest::newRow("identify I/O") << identify << int(LIBRAW_IO_ERROR) << int(KelvRawNotRecognised);
        QTest::newRow("identify memory") << identify << int(LIBRAW_UNSUFFICIENT_MEMORY) << int(KelvRawOutOfMemory);
        QTest::newRow("loaded") << load << int(LIBRAW_SUCCESS) << int(KelvRawDecoded);
        QTest::newRow("corrupt data") << load << int(LIBRAW_DATA_ERROR) << int(KelvRawLoadFailed);
        QTest::newRow("end of file") << load << int(LIBRAW_IO_ERROR) << int(KelvRawLoadFailed);
        QTest::newRow("load unsupported") << load << int(LIBRAW_FILE_UNSUPPORTED) << int(KelvRawLoadFailed);
        // The library's own size limit is reported like a failed allocation.
        QTest::newRow("over the memory cap") << load << int(LIBRAW_TOO_BIG) << int(KelvRawOutOfMemory);
        QTest::newRow("load memory") << load << int(LIBRAW_UNSUFFICIENT_MEMORY) << int(KelvRawOutOfMemory);
        QTest::newRow("picture memory") << picture << int(LIBRAW_UNSUFFICIENT_MEMORY) << int(KelvRawOutOfMemory);
        QTest::newRow("picture failed") << picture << int(LIBRAW_UNSPECIFIED_ERROR) << int(KelvRawLoadFailed);
    }

    void resultCodes()
    {
        QFETCH(KelvRawDecodeStep, step);
        QFETCH(int, error);
        QFETCH(int, result);
        QCOMPARE(rawDecodeResult(step, error), result);
    }
};

// Runs with a core application only, so no display is needed; QImage can be filled and saved
// without one.
QTEST_GUILESS_MAIN(TestKelvRawDecodeInfo)
#include "tst_kelvrawdecodeinfo.moc"
