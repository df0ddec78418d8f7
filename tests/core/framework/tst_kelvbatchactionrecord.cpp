/*
 * Checks how KelvBatchActionRecord reads and writes batch files, and how it keeps its list of
 * actions. KbaBuilder writes the expected bytes independently of the record, so a test can compare
 * a save with them or feed the record a file that breaks one rule. Loads and saves go through
 * streams as well as paths, and afterwards the tests look at the result, the isNewer() and
 * isDamaged() flags and the actions kept. The version numbers live in the process-wide
 * KelvGlobalSettings, which init() resets before each test. The last tests cover moving, signals,
 * default values and ownership of the parameter bytes.
 */
#include "KelvBatchActionFilter.h"
#include "KelvBatchActionLogo.h"
#include "KelvBatchActionRecord.h"
#include "KelvBatchActionResize.h"
#include "KelvBatchActionRotation.h"
#include "KelvBatchActionText.h"
#include "KelvGlobalSettings.h"
#include "KelvMessageRecorder.h"
#include "KelvTestDir.h"

#include <QBuffer>
#include <QDataStream>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// At this version the logo and text bodies end with two alignment integers. init() makes it the
// current version, so a file of kVersion + 1 counts as newer.
constexpr int kVersion = 20111231;
// At this version logo and text bodies stop before the alignments, and loading derives them from
// the left and top flags.
constexpr int kOldVersion = 20101116;

// The CRC-32 that PNG chunks carry, computed bit by bit. hugeImageField() needs it because a
// changed header with its old checksum would be refused for the checksum and not for its size.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : data) {
        // The cast prevents sign extension: where char is signed, a byte of 0xFF would otherwise
        // flip all 32 bits instead of the low eight.
        crc ^= uchar(byte);
        // 0u - (crc & 1u) is a mask of all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A picture as the data stream stores it: a marker, then PNG.
QByteArray imageField(const QImage &image)
{
    // A null image gives the four marker bytes alone, with no PNG after them.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_7);
    stream << image;
    return bytes;
}

// A valid PNG header that claims a picture of width by height.
QByteArray hugeImageField(quint32 width, quint32 height)
{
    // A real one-pixel picture supplies the chunks; just the header's size and checksum are
    // overwritten, so the pixel data remains that of one pixel.
    QByteArray field = imageField(QImage(1, 1, QImage::Format_ARGB32));
    // Skips the four-byte marker, so that the offsets below count from the start of the PNG.
    QByteArray png = field.mid(4);
    QDataStream patch(&png, QIODevice::ReadWrite);
    // Eight bytes of signature, four of chunk length and four of chunk type put the width at 16
    // and the height at 20. QDataStream writes big-endian by default, as PNG requires.
    patch.device()->seek(16);
    patch << width << height;
    // The size takes 8 bytes and the other header fields 5, so the checksum is at 16 + 8 + 5 = 29.
    patch.device()->seek(29);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12. It must
    // be computed after the new size is written.
    patch << crc32(png.mid(12, 17));
    return field.left(4) + png;
}

// A translucent fill with one opaque pixel: a round trip that loses alpha or pixel content gives a
// different image.
QImage sampleLogo()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 200));
    image.setPixelColor(3, 2, QColor(250, 128, 0, 255));
    return image;
}

QFont sampleFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 17);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// Writes a batch file field by field in the order the file lays them out.
class KbaBuilder
{
public:
    // The count is written as given and not checked against the bodies that follow, which lets
    // tests claim too many actions, too few or a negative number.
    KbaBuilder(int version, int count)
        : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        // Fixes the layout of strings, fonts and pictures. With the stream's default version a
        // QFont would be laid out differently and the byte comparisons would fail.
        m_stream.setVersion(QDataStream::Qt_4_7);
        m_stream << qint32(version) << qint32(count);
    }

    // The type is written twice, before the name and after it; the other kinds do the same. The
    // parameter bytes carry a length, and QDataStream stores a null array differently from an
    // empty one, so both survive a round trip.
    KbaBuilder &filter(const QString &name, const QString &guid, const QByteArray &params)
    {
        m_stream << qint32(0) << name << qint32(0) << guid << params;
        return *this;
    }
    KbaBuilder &resize(const QString &name, int reference, int first, int second)
    {
        m_stream << qint32(1) << name << qint32(1) << qint32(reference) << qint32(first)
                 << qint32(second);
        return *this;
    }
    KbaBuilder &rotation(const QString &name, int rotationType)
    {
        m_stream << qint32(2) << name << qint32(2) << qint32(rotationType);
        return *this;
    }
    // The alignment list is empty for files of kOldVersion and has two values, horizontal then
    // vertical, for kVersion. The caller must match it to the version, as the builder does not
    // check.
    KbaBuilder &logo(const QString &name, QPoint margin, bool left, bool top, double opacity,
                     const QByteArray &image, const QList<int> &alignment)
    {
        // The opacity takes eight bytes as a double. The tests use 0.25, 0.5 and 1.0, which a
        // float holds exactly; a value such as 0.1 could come back as other bytes.
        m_stream << qint32(3) << name << qint32(3) << margin << left << top << opacity;
        raw(image);
        for (int value : alignment)
            m_stream << qint32(value);
        return *this;
    }
    // Same start as a logo, but font, text and colour stand where the logo has its picture.
    KbaBuilder &text(const QString &name, QPoint margin, bool left, bool top, double opacity,
                     const QFont &font, const QString &text, const QColor &color,
                     const QList<int> &alignment)
    {
        m_stream << qint32(4) << name << qint32(4) << margin << left << top << opacity << font
                 << text << color;
        for (int value : alignment)
            m_stream << qint32(value);
        return *this;
    }
    // Adds a bare integer: a leading type without a body, or a length that does not fit what
    // follows.
    KbaBuilder &int32(qint32 value)
    {
        m_stream << value;
        return *this;
    }
    KbaBuilder &raw(const QByteArray &bytes)
    {
        // writeRawData() adds no length prefix, unlike << on a QByteArray. Picture fields and
        // hand-made damage need exactly these bytes.
        m_stream.writeRawData(bytes.constData(), int(bytes.size()));
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    // Must stay declared before m_stream, which is constructed with a pointer to it; members are
    // initialised in order of declaration.
    QByteArray m_bytes;
    QDataStream m_stream;
};

// One of every kind, with null, empty and filled parameter bytes.
QByteArray everyKindFile()
{
    // The explicit length 9 is needed because the parameter bytes start with a zero, where a C
    // string would end. QByteArray() is null and QByteArray("") is empty, giving filters 1 and 2
    // different bytes in the file.
    return KbaBuilder(kVersion, 8)
        .filter("Gaussian Blur", "{G4U55-1AN8-LURX-Y0Z1-SHARPEN}", QByteArray("\x00\x01\xFFparams", 9))
        .filter("Invert", "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", QByteArray())
        .filter("Curves", "{CURV-0001}", QByteArray(""))
        .resize("Fixed Both by Pixel", 5, 800, 600)
        .rotation("CW 90 Degrees", 0)
        .logo("Logo", QPoint(12, -3), true, false, 0.5, imageField(sampleLogo()), {1, 64})
        .logo("Empty Logo", QPoint(), false, false, 1.0, imageField(QImage()), {2, 64})
        .text("Text", QPoint(4, 9), false, true, 0.25, sampleFont(), QString::fromUtf8("© Kelvari ✓"),
              QColor(255, 0, 128, 200), {2, 32})
        .bytes();
}

// A failed save yields a marker text instead of partial bytes, so a comparison with a real file
// fails visibly. No stream version is set here or in loadBytes(); matching the builder's fonts
// therefore depends on the record choosing the version itself.
QByteArray saved(KelvBatchActionRecord &record)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    return record.save(stream) ? bytes : QByteArray("save failed");
}

bool loadBytes(KelvBatchActionRecord &record, const QByteArray &bytes)
{
    QDataStream stream(bytes);
    return record.load(stream);
}

QStringList actionNames(KelvBatchActionRecord &record)
{
    QStringList names;
    // as_const keeps the range loop from detaching the record's implicitly shared list.
    for (const KelvBatchAction *action : std::as_const(*record.getActionList()))
        names << action->getName();
    return names;
}

// Gives null when the action is of another kind, so checking the pointer also checks which class
// the loader created. The index must be inside the list.
template <typename Kind>
Kind *actionAt(KelvBatchActionRecord &record, int index)
{
    return dynamic_cast<Kind *>(record.getActionList()->at(index));
}

} // namespace

class TestKelvBatchActionRecord : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<KelvTestDir>();
        m_recorder = std::make_unique<KelvMessageRecorder>();
        // Tests change both settings: loading stores the file's version in one, and
        // oldVersionWritesNoAlignments() lowers the other. Without this reset a result would
        // depend on which test ran before.
        KelvGlobalSettings::getInstance()->setKbaVersion(kVersion);
        KelvGlobalSettings::getInstance()->setKbaDocVersion(kVersion);
    }
    void cleanup()
    {
        m_recorder.reset();
        m_dir.reset();
    }

    void everyKindRoundTripsByteForByte()
    {
        const QByteArray file = everyKindFile();
        QVERIFY(m_dir->write("every.kba", file));
        KelvBatchActionRecord record;
        QVERIFY(record.load(m_dir->filePath("every.kba")));
        QCOMPARE(record.getActionList()->size(), 8);

        auto *blur = actionAt<KelvBatchActionFilter>(record, 0);
        QVERIFY(blur);
        QCOMPARE(blur->getType(), 0);
        QCOMPARE(blur->getName(), QString("Gaussian Blur"));
        QCOMPARE(blur->getGuid(), QString("{G4U55-1AN8-LURX-Y0Z1-SHARPEN}"));
        QCOMPARE(*blur->getParamByteArray(), QByteArray("\x00\x01\xFFparams", 9));
        // Null and empty parameter bytes compare equal as QByteArray, so isNull() is what tells
        // filters 1 and 2 apart.
        QVERIFY(actionAt<KelvBatchActionFilter>(record, 1)->getParamByteArray()->isNull());
        QVERIFY(!actionAt<KelvBatchActionFilter>(record, 2)->getParamByteArray()->isNull());

        auto *resize = actionAt<KelvBatchActionResize>(record, 3);
        QVERIFY(resize);
        int first = 0;
        int second = 0;
        resize->getParam(first, second);
        QCOMPARE(resize->getReference(), 5);
        QCOMPARE(first, 800);
        QCOMPARE(second, 600);
        QCOMPARE(actionAt<KelvBatchActionRotation>(record, 4)->getRotationType(), 0);

        auto *logo = actionAt<KelvBatchActionLogo>(record, 5);
        QVERIFY(logo);
        QCOMPARE(logo->getMargin(), QPoint(12, -3));
        QVERIFY(logo->isAccordingToLeft());
        QVERIFY(!logo->isAccordingToTop());
        QCOMPARE(logo->getOpacity(), 0.5f);
        QCOMPARE(logo->getHAlignMent(), 1);
        QCOMPARE(logo->getVAlignMent(), 64);
        // QImage equality includes the pixel format, which the decoder chooses; converting first
        // leaves size and pixels to compare.
        QCOMPARE(logo->getImage().convertToFormat(QImage::Format_ARGB32), sampleLogo());
        QVERIFY(actionAt<KelvBatchActionLogo>(record, 6)->getImage().isNull());

        auto *text = actionAt<KelvBatchActionText>(record, 7);
        QVERIFY(text);
        QCOMPARE(text->getText(), QString::fromUtf8("© Kelvari ✓"));
        QCOMPARE(text->getColor(), QColor(255, 0, 128, 200));
        QCOMPARE(text->getFont().family(), sampleFont().family());
        QVERIFY(text->getFont().bold() && text->getFont().italic());
        QCOMPARE(text->getOpacity(), 0.25f);
        QCOMPARE(text->getHAlignMent(), 2);
        QCOMPARE(text->getVAlignMent(), 32);

        // The getters above could miss a field; equal bytes show that nothing was dropped or
        // reordered. Saving by stream and by path must give the same file.
        QCOMPARE(saved(record), file);
        QVERIFY(record.save(m_dir->filePath("again.kba")));
        QCOMPARE(m_dir->read("again.kba"), file);
    }

    void builtActionsSaveAndLoadBack()
    {
        // Starts from actions built in code, leaving many fields at their defaults, where the
        // round-trip test starts from a file. Saving the loaded copy must reproduce the first
        // save.
        KelvBatchActionRecord record;
        auto *filter = new KelvBatchActionFilter;
        filter->setName("Sharpen");
        filter->setGuid("{SHRP}");
        // The filter takes over the heap array, and the record takes over each action added, so
        // the test deletes none of them.
        filter->setParamByteArray(new QByteArray("abc"));
        record.addAction(filter);
        auto *logo = new KelvBatchActionLogo;
        logo->setImage(sampleLogo());
        logo->setAccordingToTop(true);
        record.addAction(logo);
        auto *text = new KelvBatchActionText;
        text->setText("t");
        record.addAction(text);
        auto *rotation = new KelvBatchActionRotation;
        rotation->setRotationType(4);
        record.addAction(rotation);

        const QByteArray first = saved(record);
        KelvBatchActionRecord copy;
        QVERIFY(loadBytes(copy, first));
        QCOMPARE(copy.getActionList()->size(), 4);
        QCOMPARE(*actionAt<KelvBatchActionFilter>(copy, 0)->getParamByteArray(), QByteArray("abc"));
        // Setting the top flag gave 32 before saving. The left flag was not set, so the horizontal
        // alignment is still 0 and must load back as 0 instead of being derived.
        QCOMPARE(actionAt<KelvBatchActionLogo>(copy, 1)->getVAlignMent(), 32);
        QCOMPARE(actionAt<KelvBatchActionLogo>(copy, 1)->getHAlignMent(), 0);
        QCOMPARE(actionAt<KelvBatchActionRotation>(copy, 3)->getRotationType(), 4);
        QCOMPARE(saved(copy), first);
    }

    void unknownTypesHaveNoBody()
    {
        // The 9 counts as one of the three entries but occupies four bytes only. Reading the
        // resize after it correctly shows that the loader skipped no more than that.
        const QByteArray file = KbaBuilder(kVersion, 3)
                                    .rotation("180 Degrees", 1)
                                    .int32(9)
                                    .resize("Fixed Scale", 0, 50, 0)
                                    .bytes();
        KelvBatchActionRecord record;
        QVERIFY(loadBytes(record, file));
        QCOMPARE(record.getActionList()->size(), 2);
        QCOMPARE(actionAt<KelvBatchActionResize>(record, 1)->getReference(), 0);

        // An action of another type is written as its type alone.
        record.getActionList()->at(0)->setType(9);
        // The changed action still counts, so the header says 2, but its name and rotation are
        // left out.
        const QByteArray expected = KbaBuilder(kVersion, 2).int32(9).resize("Fixed Scale", 0, 50, 0).bytes();
        QCOMPARE(saved(record), expected);
    }

    void emptyAndNegativeCountsGiveAnEmptyBatch()
    {
        // The smallest int is written as a subtraction because 2147483648 does not fit an int
        // literal. The rotation after the header is left unread, and such trailing bytes do not
        // count as damage.
        for (int count : {0, -1, -2147483647 - 1}) {
            KelvBatchActionRecord record;
            QVERIFY(loadBytes(record, KbaBuilder(kVersion, count).rotation("x", 1).bytes()));
            QVERIFY(record.getActionList()->isEmpty());
        }
    }

    // Refused as newer, with no message of its own: the batch dialog tells the user which
    // preset it was. The next load starts afresh.
    void newerFileIsRefused()
    {
        KelvBatchActionRecord record;
        // Loads a full batch first, so that the empty list after the refusal shows the old actions
        // were dropped.
        QVERIFY(loadBytes(record, everyKindFile()));
        QVERIFY(!record.isNewer());
        QVERIFY(!loadBytes(record, KbaBuilder(kVersion + 1, 1).rotation("x", 1).bytes()));
        QVERIFY(record.isNewer());
        QVERIFY(!record.isDamaged());
        QVERIFY(record.getActionList()->isEmpty());
        // The document version is stored even though the file is refused, so this setting is no
        // sign of a successful load.
        QCOMPARE(KelvGlobalSettings::getInstance()->getKbaDocVersion(), kVersion + 1);
        QVERIFY(m_recorder->messages.isEmpty());
        QVERIFY(loadBytes(record, everyKindFile()));
        QVERIFY(!record.isNewer());
    }

    void oldFileTakesAlignmentsFromFlags()
    {
        // The rotation comes last on purpose: a loader that looked for alignments in this version
        // would eat its first bytes and misread it.
        const QByteArray file = KbaBuilder(kOldVersion, 3)
                                    .logo("Logo", QPoint(1, 2), true, false, 1.0, imageField(sampleLogo()), {})
                                    .text("Text", QPoint(3, 4), false, true, 0.5, sampleFont(), "old",
                                          QColor(Qt::red), {})
                                    .rotation("CCW 90 Degrees", 2)
                                    .bytes();
        KelvBatchActionRecord record;
        QVERIFY(loadBytes(record, file));
        QCOMPARE(KelvGlobalSettings::getInstance()->getKbaDocVersion(), kOldVersion);
        QCOMPARE(record.getActionList()->size(), 3);
        auto *logo = actionAt<KelvBatchActionLogo>(record, 0);
        // Left true gives 1 and top false gives 64. The text below has the flags the other way
        // round and gets 2 and 32.
        QCOMPARE(logo->getHAlignMent(), 1);
        QCOMPARE(logo->getVAlignMent(), 64);
        auto *text = actionAt<KelvBatchActionText>(record, 1);
        QCOMPARE(text->getText(), QString("old"));
        QCOMPARE(text->getHAlignMent(), 2);
        QCOMPARE(text->getVAlignMent(), 32);
        QCOMPARE(actionAt<KelvBatchActionRotation>(record, 2)->getRotationType(), 2);
    }

    void oldVersionWritesNoAlignments()
    {
        // This setting governs what save() writes; the document version set by loading is a
        // separate value.
        KelvGlobalSettings::getInstance()->setKbaVersion(kOldVersion);
        KelvBatchActionRecord record;
        auto *text = new KelvBatchActionText;
        text->setName("Text");
        text->setFont(sampleFont());
        text->setColor(Qt::blue);
        text->setAccordingToLeft(true);
        // An alignment that the flags could not produce. It has no place in a file of this version
        // and must leave no trace in the bytes.
        text->setVAlignMent(128);
        record.addAction(text);
        const QByteArray expected = KbaBuilder(kOldVersion, 1)
                                        .text("Text", QPoint(), true, false, 1.0, sampleFont(), QString(),
                                              QColor(Qt::blue), {})
                                        .bytes();
        QCOMPARE(saved(record), expected);
    }

    // A file cut anywhere is refused as damaged and keeps every action that ends before
    // the cut, in order, with no message of its own: the batch dialog tells the user.
    void truncatedFilesKeepTheActionsBeforeTheCut()
    {
        const QByteArray file = everyKindFile();
        KelvBatchActionRecord whole;
        QVERIFY(loadBytes(whole, file));
        QVERIFY(!whole.isDamaged());
        const QStringList names = actionNames(whole);
        // Where each action ends: the file of the actions before it and itself, whose
        // bytes are the whole file's up to there.
        QList<qsizetype> ends;
        // Finds each action's end by loading the whole file, dropping the later actions and saving
        // the rest.
        for (qsizetype kept = 1; kept <= names.size(); ++kept) {
            KelvBatchActionRecord first;
            QVERIFY(loadBytes(first, file));
            while (first.getActionList()->size() > kept)
                delete first.getActionList()->takeLast();
            // The first eight bytes, version and count, are cut off because the count of a
            // shortened record differs from the whole file's.
            const QByteArray prefix = saved(first).mid(8);
            QCOMPARE(prefix, file.mid(8, prefix.size()));
            ends << 8 + prefix.size();
        }
        KelvBatchActionRecord record;
        // Tries every length short of the whole file, including cuts inside the version and the
        // count.
        for (int size = 0; size < file.size(); ++size) {
            // The same record is refilled before each cut, so actions left over from the earlier
            // load would show up in the names.
            QVERIFY(loadBytes(record, everyKindFile()));
            QVERIFY2(!loadBytes(record, file.left(size)), qPrintable(QString::number(size)));
            QVERIFY(record.isDamaged());
            // An action ending exactly at the cut is complete. The first filter takes 4 + 30 + 4 +
            // 64 + 13 = 115 bytes after the 8 of the header and ends at 123: a cut at 122 keeps
            // none, a cut at 123 keeps one.
            const qsizetype complete =
                std::count_if(ends.begin(), ends.end(), [size](qsizetype end) { return end <= size; });
            QCOMPARE(actionNames(record), names.mid(0, complete));
        }
        QVERIFY(m_recorder->messages.isEmpty());
    }

    void craftedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("kept"); // actions read before the damage
        // Past version, count and leading type: a resize body, long enough for a rotation.
        const QByteArray resizeBody = KbaBuilder(kVersion, 1).resize("x", 5, 1, 2).bytes().mid(12);
        // The count promises 2147483647 actions and the bytes hold one. Reading goes on until the
        // data ends, and the rotation is kept.
        QTest::newRow("count beyond the file") << KbaBuilder(kVersion, 0x7FFFFFFF).rotation("x", 1).bytes() << 1;
        QTest::newRow("count one too many") << KbaBuilder(kVersion, 2).rotation("x", 1).bytes() << 1;
        // The two runs of four zero bytes are the lengths of an empty name and GUID, so the
        // parameter length is the first wrong field.
        QTest::newRow("parameter bytes beyond the file")
            << KbaBuilder(kVersion, 1).int32(0).raw(QByteArray(4, '\0')).int32(0).raw(QByteArray(4, '\0'))
                   .int32(0x7FFFFFF0).raw("abc").bytes() << 0;
        // 0x7FFFFFF0 is even, so the name is refused for running past the end and not for an odd
        // length.
        QTest::newRow("name beyond the file")
            << KbaBuilder(kVersion, 1).int32(2).int32(0x7FFFFFF0).raw("abcd").bytes() << 0;
        // Strings are stored as two-byte units, so three bytes cannot be a name. The type and
        // rotation after it are well formed, leaving the length as the single error.
        QTest::newRow("name of odd length")
            << KbaBuilder(kVersion, 1).int32(2).int32(3).raw(QByteArray(3, 'a')).int32(2).int32(0).bytes() << 0;
        // The leading type says rotation while the type repeated after the name says resize.
        // Enough bytes follow for a rotation, so running out of data cannot be what refuses it.
        QTest::newRow("body of another kind")
            << KbaBuilder(kVersion, 1).int32(2).raw(resizeBody).bytes() << 0;
        // The header is valid and its checksum right, but at four bytes a pixel the picture would
        // need 40 GB.
        QTest::newRow("huge logo")
            << KbaBuilder(kVersion, 1)
                   .logo("Logo", QPoint(), true, true, 1.0, hugeImageField(100000, 100000), {1, 32})
                   .bytes() << 0;
        QTest::newRow("logo of zero width")
            << KbaBuilder(kVersion, 1)
                   .logo("Logo", QPoint(), true, true, 1.0, hugeImageField(0, 10), {1, 32})
                   .bytes() << 0;
        // The marker announces a picture, but other data than a PNG signature follows. The length
        // 18 is explicit because the text starts with zero bytes.
        QTest::newRow("logo that is no PNG")
            << KbaBuilder(kVersion, 1)
                   .logo("Logo", QPoint(), true, true, 1.0, QByteArray("\0\0\0\1GIF89a........", 18), {1, 32})
                   .bytes() << 0;
    }
    void craftedFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, kept);
        // Sizes are checked before the decoder would get to refuse them.
        QTest::failOnWarning(QRegularExpression("allocation limit"));
        KelvBatchActionRecord record;
        // Fills the record first, so that kept counts the actions of the crafted file and none
        // from before.
        QVERIFY(loadBytes(record, everyKindFile()));
        QVERIFY(!loadBytes(record, file));
        QVERIFY(record.isDamaged());
        QCOMPARE(record.getActionList()->size(), kept);
        QVERIFY(m_recorder->messages.isEmpty());

        // Repeats the check by path, where the outcome and the flag must be the same as by stream.
        QVERIFY(m_dir->write("crafted.kba", file));
        QVERIFY(!record.load(m_dir->filePath("crafted.kba")));
        QVERIFY(record.isDamaged());
        QCOMPARE(record.getActionList()->size(), kept);
    }

    void missingFileIsRefused()
    {
        KelvBatchActionRecord record;
        QVERIFY(loadBytes(record, everyKindFile()));
        // Twenty bytes end inside the first filter and set the damaged flag. The missing file
        // afterwards must clear it, so a caller can tell a file that is absent from one that is
        // broken.
        QVERIFY(!loadBytes(record, everyKindFile().left(20)));
        QVERIFY(record.isDamaged());
        QVERIFY(!record.load(m_dir->filePath("missing.kba")));
        QVERIFY(!record.isDamaged());
        QVERIFY(record.getActionList()->isEmpty());
        QVERIFY(m_recorder->messages.isEmpty());
    }

    void failedSavesReportFalseAndKeepTheFile()
    {
        KelvBatchActionRecord record;
        QVERIFY(loadBytes(record, everyKindFile()));
        // The folder does not exist, so the file cannot be created.
        QVERIFY(!record.save(m_dir->filePath("no/such/folder/x.kba")));

        QByteArray bytes;
        // A buffer opened for reading refuses writes; save() has to notice the stream's failure
        // and return false.
        QBuffer readOnly(&bytes);
        readOnly.open(QIODevice::ReadOnly);
        QDataStream stream(&readOnly);
        QVERIFY(!record.save(stream));

        // A type that names a kind the action is not cannot be written.
        QVERIFY(m_dir->write("kept.kba", "kept"));
        // Action 3 is a resize. Type 9 would be written as a bare number, but Filter is a known
        // kind whose body this object cannot supply, so the save fails.
        record.getActionList()->at(3)->setType(KelvBatchAction::Filter);
        QVERIFY(!record.save(m_dir->filePath("kept.kba")));
        // The failure must leave the existing file's content as it was, not cut short or half
        // replaced.
        QCOMPARE(m_dir->read("kept.kba"), QByteArray("kept"));
        QCOMPARE(saved(record), QByteArray("save failed"));
    }

    void moveAction_data()
    {
        // A positive offset moves towards the end. The order lists original indices: moving index
        // 2 by -2 puts it at 0 and shifts the others, giving 2, 0, 1. A target outside 0 to 2,
        // such as 0 + 3, changes nothing.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("first down one") << 0 << 1 << QList<int>{1, 0, 2};
        QTest::newRow("last up two") << 2 << -2 << QList<int>{2, 0, 1};
        QTest::newRow("first up one") << 0 << -1 << QList<int>{0, 1, 2};
        QTest::newRow("first down three") << 0 << 3 << QList<int>{0, 1, 2};
        QTest::newRow("not moved") << 1 << 0 << QList<int>{0, 1, 2};
        QTest::newRow("not in the list") << -1 << 1 << QList<int>{0, 1, 2};
    }
    void moveAction()
    {
        QFETCH(int, from);
        QFETCH(int, offset);
        QFETCH(QList<int>, order);
        KelvBatchActionRecord record;
        QList<KelvBatchAction *> actions;
        for (int i = 0; i < 3; ++i) {
            actions << new KelvBatchActionRotation;
            record.addAction(actions.last());
        }
        // Stands for an action the record does not hold, chosen by a negative start index. It
        // lives on the stack and must not end up in the list.
        KelvBatchActionRotation outsider;
        QSignalSpy changed(&record, &KelvBatchActionRecord::actionListChanged);
        record.moveAction(from < 0 ? &outsider : actions[from], offset);
        // The signal comes once per call, even when the order stays the same.
        QCOMPARE(changed.size(), 1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(record.getActionList()->at(i), actions[order[i]]);
    }

    void listChangesAndTheirSignals()
    {
        KelvBatchActionRecord record;
        QStringList signalsSeen;
        connect(&record, &KelvBatchActionRecord::actionPrepared, this, [&] { signalsSeen << "prepared"; });
        connect(&record, &KelvBatchActionRecord::actionListChanged, this, [&] { signalsSeen << "changed"; });
        connect(&record, &KelvBatchActionRecord::actionAdded, this, [&] { signalsSeen << "added"; });

        auto *first = new KelvBatchActionResize;
        record.processAction(first);
        // The order matters to listeners: the action is announced before the list changes, and
        // actionAdded comes last.
        QCOMPARE(signalsSeen, QStringList({"prepared", "changed", "added"}));
        QCOMPARE(record.getActionList()->size(), 1);

        signalsSeen.clear();
        // In mode 1 processAction() neither adds the action nor emits these signals, so a stack
        // object can be passed.
        record.setMode(1);
        KelvBatchActionResize ignored;
        record.processAction(&ignored);
        QVERIFY(signalsSeen.isEmpty());
        QCOMPARE(record.getActionList()->size(), 1);

        KelvBatchActionResize outsider;
        record.removeAction(&outsider);
        // An action outside the list leaves the list as it is, yet both calls still emit
        // actionListChanged.
        record.resetAction(first, &outsider);
        QCOMPARE(signalsSeen, QStringList({"changed", "changed"}));
        QCOMPARE(record.getActionList()->size(), 1);

        // Removing hands the action back to the caller.
        std::unique_ptr<KelvBatchAction> back(first);
        record.removeAction(first);
        QVERIFY(record.getActionList()->isEmpty());

        record.addAction(new KelvBatchActionText);
        signalsSeen.clear();
        // Unlike removeAction(), clear() emits none of the three signals, so a view that follows
        // them is not told.
        record.clear();
        QVERIFY(record.getActionList()->isEmpty());
        QVERIFY(signalsSeen.isEmpty());
    }

    void kindsStartWithTheirTypeAndPlacement()
    {
        QCOMPARE(KelvBatchActionFilter().getType(), 0);
        QCOMPARE(KelvBatchActionResize().getType(), 1);
        QCOMPARE(KelvBatchActionRotation().getType(), 2);
        QCOMPARE(KelvBatchActionText().getType(), 4);
        KelvBatchActionLogo logo;
        QCOMPARE(logo.getType(), 3);
        QCOMPARE(logo.getMargin(), QPoint(0, 0));
        QVERIFY(!logo.isAccordingToLeft() && !logo.isAccordingToTop());
        QCOMPARE(logo.getOpacity(), 1.0f);
        // Alignments stay 0 until a flag setter runs, even though both flags already read false.
        QCOMPARE(logo.getHAlignMent(), 0);
        QCOMPARE(logo.getVAlignMent(), 0);
        // Setting false on a flag that is false still sets the alignment: the setter call causes
        // it, not a change of value.
        logo.setAccordingToLeft(false);
        logo.setAccordingToTop(true);
        QCOMPARE(logo.getHAlignMent(), 2);
        QCOMPARE(logo.getVAlignMent(), 32);
        logo.setAccordingToLeft(true);
        logo.setAccordingToTop(false);
        QCOMPARE(logo.getHAlignMent(), 1);
        QCOMPARE(logo.getVAlignMent(), 64);
    }

    void filterCopiesOwnTheirBytes()
    {
        KelvBatchActionFilter filter;
        // The pointer is valid from the start and refers to a null array, so callers may
        // dereference it without setting parameters first.
        QVERIFY(filter.getParamByteArray()->isNull());
        filter.setParamByteArray(new QByteArray("one"));
        // Handing back the filter's own array must not delete it before it is kept.
        filter.setParamByteArray(filter.getParamByteArray());
        QCOMPARE(*filter.getParamByteArray(), QByteArray("one"));

        KelvBatchActionFilter copy(filter);
        // Appending to the copy would show in the original if both held the same array.
        copy.getParamByteArray()->append("two");
        QCOMPARE(*filter.getParamByteArray(), QByteArray("one"));
        // Declared first and assigned afterwards, so that the assignment operator runs and not the
        // copy constructor.
        KelvBatchActionFilter assigned;
        assigned = copy;
        QCOMPARE(*assigned.getParamByteArray(), QByteArray("onetwo"));

        // Null resets the parameters to a null array; getParamByteArray() still returns a pointer
        // that can be dereferenced.
        filter.setParamByteArray(nullptr);
        QVERIFY(filter.getParamByteArray()->isNull());
    }

private:
    std::unique_ptr<KelvTestDir> m_dir;
    std::unique_ptr<KelvMessageRecorder> m_recorder;
};

// Fonts need a GUI application object, which the guiless variant of this macro would not create.
QTEST_MAIN(TestKelvBatchActionRecord)
#include "tst_kelvbatchactionrecord.moc"
