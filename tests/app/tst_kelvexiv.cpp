// The metadata library: listing a picture's tags, reading and writing Exif data, the
// embedded thumbnail, and damaged metadata from outside.

#include "KelvExifData.h"
#include "KelvExivManager.h"
#include "KelvExivTreeView.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <exiv2/exiv2.hpp>

namespace {

// Returns the path, or an empty string when the JPEG can't be written, so a failed write shows up
// in the caller's next check. The format is named outright and doesn't depend on the extension in
// name.
QString writeJpeg(const QTemporaryDir &dir, const QString &name, const QSize &size = QSize(64, 48))
{
    QImage picture(size, QImage::Format_RGB32);
    // A new QImage of a given size holds uninitialised memory, so it is filled before it is saved.
    picture.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    return picture.save(path, "JPEG") ? path : QString();
}

// Writes a few Exif, IPTC and XMP tags with the library itself.
bool writeTags(const QString &path)
{
    // Exiv2 reports failures by throwing; catching here turns them into a false that QVERIFY can
    // report in the calling test.
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "KelvTestCam";
        // 28/10 is an aperture of 2.8. The tree is expected to show the stored fraction, the
        // manager the formatted F2.8.
        exif["Exif.Photo.FNumber"] = Exiv2::Rational(28, 10);
        exif["Exif.Image.Orientation"] = uint16_t(1);
        Exiv2::IptcData iptc;
        iptc["Iptc.Application2.Caption"] = "A caption";
        Exiv2::XmpData xmp;
        xmp["Xmp.dc.title"] = "A title";
        image->setExifData(exif);
        image->setIptcData(iptc);
        image->setXmpData(xmp);
        // The set calls change only the image object in memory; this call puts the three blocks
        // into the file.
        image->writeMetadata();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The row of the tag's whole key.
const QTreeWidgetItem *rowOf(const QTreeWidget &tree, const QString &key)
{
    // The tree has two levels: group headers at the top, tags below them. The key is read from the
    // data under kKeyRole, since a row's text holds just the last part of it.
    for (int group = 0; group < tree.topLevelItemCount(); ++group) {
        const QTreeWidgetItem *header = tree.topLevelItem(group);
        for (int row = 0; row < header->childCount(); ++row) {
            if (header->child(row)->data(0, KelvExivTreeView::kKeyRole).toString() == key)
                return header->child(row);
        }
    }
    return nullptr;
}

// A missing row and a row with a blank value both give an empty string, so an isEmpty() check on
// the result covers either.
QString valueOf(const QTreeWidget &tree, const QString &key)
{
    const QTreeWidgetItem *row = rowOf(tree, key);
    return row ? row->text(1) : QString();
}

} // namespace

// Each test works in its own temporary directory, but the manager is one shared instance whose
// held data outlives a test. A test that looks up values therefore loads or holds its own data
// first.
class tst_KelvExiv : public QObject
{
    Q_OBJECT

private slots:
    void treeListsTagsOfEveryBlock()
    {
        QTemporaryDir dir;
        const QString path = writeJpeg(dir, QStringLiteral("tagged.jpg"));
        QVERIFY(writeTags(path));
        KelvExivTreeView view;
        view.loadFile(path);
        QCOMPARE(valueOf(view, QStringLiteral("Exif.Image.Make")), QStringLiteral("KelvTestCam"));
        QCOMPARE(valueOf(view, QStringLiteral("Exif.Photo.FNumber")), QStringLiteral("28/10"));
        QCOMPARE(valueOf(view, QStringLiteral("Iptc.Application2.Caption")), QStringLiteral("A caption"));
        // Exiv2 stores dc.title as text by language and puts a language qualifier in front of it,
        // hence contains and not equality.
        QVERIFY(valueOf(view, QStringLiteral("Xmp.dc.title")).contains(QStringLiteral("A title")));
        // A row names its tag, under its group's header, and tells the whole key.
        QStringList headers;
        for (int i = 0; i < view.topLevelItemCount(); ++i)
            headers << view.topLevelItem(i)->text(0);
        // Make and Orientation share the Exif.Image header, so five written tags give four groups.
        // The order Exif, IPTC, XMP is checked too.
        QCOMPARE(headers, (QStringList{"Exif.Image", "Exif.Photo", "Iptc.Application2", "Xmp.dc"}));
        const QTreeWidgetItem *make = rowOf(view, QStringLiteral("Exif.Image.Make"));
        QVERIFY(make);
        QCOMPARE(make->text(0), QStringLiteral("Make"));
        QCOMPARE(make->toolTip(0), QStringLiteral("Exif.Image.Make"));
        QCOMPARE(make->parent()->text(0), QStringLiteral("Exif.Image"));

        // The same view still holds the rows of the tagged picture here, so both an empty path and
        // a missing file have to clear them.
        view.loadFile(QString());
        QCOMPARE(view.topLevelItemCount(), 0);
        view.loadFile(dir.filePath(QStringLiteral("missing.jpg")));
        QCOMPARE(view.topLevelItemCount(), 0);
    }

    void managerReadsValues()
    {
        QTemporaryDir dir;
        const QString path = writeJpeg(dir, QStringLiteral("tagged.jpg"));
        QVERIFY(writeTags(path));
        KelvExivManager *manager = KelvExivManager::getInstance();
        QVERIFY(manager->load(path));
        QCOMPARE(manager->getValueByKey("Exif.Image.Make"), QStringLiteral("KelvTestCam"));
        QCOMPARE(manager->getValueByKey("Exif.Photo.FNumber"), QStringLiteral("F2.8"));
        // A valid tag the picture lacks and a string that is no key at all both come back as an
        // empty value.
        QVERIFY(manager->getValueByKey("Exif.Photo.ISOSpeedRatings").isEmpty());
        QVERIFY(manager->getValueByKey("not a key").isEmpty());
        QVERIFY(!KelvExivManager::commonExifLabel().isEmpty());
        // Loading a picture without metadata returns false and also drops what was held from the
        // tagged one, as the next lookup shows.
        QVERIFY(!manager->load(writeJpeg(dir, QStringLiteral("plain.jpg"))));
        QVERIFY(manager->getValueByKey("Exif.Image.Make").isEmpty());
    }

    // A save carries the held data over and adds the size, the program and a thumbnail.
    void saveWritesSizeSoftwareAndThumbnail()
    {
        QTemporaryDir dir;
        const QString source = writeJpeg(dir, QStringLiteral("tagged.jpg"));
        QVERIFY(writeTags(source));
        // The target has no tags and another size than the source, so Make can come only from the
        // held data and 640 x 480 only from the size passed to save.
        const QString target = writeJpeg(dir, QStringLiteral("saved.jpg"), QSize(640, 480));
        KelvExivManager *manager = KelvExivManager::getInstance();
        QVERIFY(manager->load(source));
        QImage thumbnail(160, 120, QImage::Format_RGB32);
        thumbnail.fill(Qt::red);
        QVERIFY(manager->save(target, QSize(640, 480), thumbnail));

        auto image = Exiv2::ImageFactory::open(target.toStdString());
        // Opening an image doesn't parse its metadata; without this call exifData() would be
        // empty.
        image->readMetadata();
        Exiv2::ExifData &exif = image->exifData();
        QCOMPARE(exif["Exif.Photo.PixelXDimension"].toLong(), 640L);
        QCOMPARE(exif["Exif.Photo.PixelYDimension"].toLong(), 480L);
        QCOMPARE(QString::fromStdString(exif["Exif.Image.Software"].toString()), QStringLiteral("Kelvari 1.9.5"));
        QCOMPARE(QString::fromStdString(exif["Exif.Image.Make"].toString()), QStringLiteral("KelvTestCam"));
        const Exiv2::DataBuf data = Exiv2::ExifThumbC(exif).copy();
        QVERIFY(data.size_ > 0);
        const QImage readBack = QImage::fromData(data.pData_, int(data.size_));
        QCOMPARE(readBack.size(), QSize(160, 120));
        // The bound, in place of an exact 255, leaves room for the loss of JPEG compression.
        QVERIFY(readBack.pixelColor(80, 60).red() > 200);
        QCOMPARE(KelvExivManager::thumbnail(target).size(), QSize(160, 120));
        QVERIFY(QImage(target).size() == QSize(640, 480));
    }

    // Data read once from a file's bytes and written into a JPEG held in memory gives the
    // file a save into the same JPEG on disk gives, byte for byte; bytes that are no
    // picture stay as they are.
    void embedMatchesSave()
    {
        QTemporaryDir dir;
        const QString source = writeJpeg(dir, QStringLiteral("tagged.jpg"));
        QVERIFY(writeTags(source));
        const QString target = writeJpeg(dir, QStringLiteral("saved.jpg"), QSize(320, 200));
        // The target's bytes are taken before save rewrites the file, so that embed starts from
        // the same untagged JPEG.
        const QByteArray sourceBytes = fileBytes(source), targetBytes = fileBytes(target);
        const KelvExifData data = KelvExifData::fromBytes(sourceBytes, source);
        QVERIFY(!data.isEmpty());
        QImage thumbnail(160, 100, QImage::Format_RGB32);
        thumbnail.fill(Qt::blue);

        KelvExivManager *manager = KelvExivManager::getInstance();
        QVERIFY(manager->load(source));
        QVERIFY(manager->save(target, QSize(320, 200), thumbnail));
        QByteArray embedded = targetBytes;
        QVERIFY(KelvExivManager::embed(&embedded, data, QSize(320, 200), thumbnail));
        QCOMPARE(embedded, fileBytes(target));

        manager->hold(data);
        QCOMPARE(manager->getValueByKey("Exif.Image.Make"), QStringLiteral("KelvTestCam"));
        // Holding empty data clears the shared manager, so the values from the line before are
        // gone.
        manager->hold(KelvExifData());
        QVERIFY(manager->getValueByKey("Exif.Image.Make").isEmpty());
        QVERIFY(KelvExifData::fromBytes("not a picture", QStringLiteral("text")).isEmpty());

        QByteArray text("not a picture");
        QVERIFY(!KelvExivManager::embed(&text, data, QSize(1, 1), QImage()));
        QCOMPARE(text, QByteArray("not a picture"));
    }

    void saveFailures()
    {
        QTemporaryDir dir;
        KelvExivManager *manager = KelvExivManager::getInstance();
        QVERIFY(!manager->save(dir.filePath(QStringLiteral("missing.jpg")), QSize(1, 1), QImage()));
        const QString text = dir.filePath(QStringLiteral("text.jpg"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closing flushes the buffered text to disk before save opens the file by its path.
        file.close();
        QVERIFY(!manager->save(text, QSize(1, 1), QImage()));
        QVERIFY(KelvExivManager::thumbnail(text).isNull());
    }

    // An Exif block cut short or filled with nonsense shows nothing and reads as none.
    void damagedExifBlock_data()
    {
        // Counts the bytes kept from the start of the TIFF header; a negative value selects the
        // garbage case.
        QTest::addColumn<int>("keep");
        QTest::newRow("cut after the TIFF header") << 8;
        QTest::newRow("cut inside the first directory") << 20;
        QTest::newRow("garbage directory") << -1;
    }
    void damagedExifBlock()
    {
        QFETCH(int, keep);
        QTemporaryDir dir;
        const QString path = writeJpeg(dir, QStringLiteral("damaged.jpg"));
        QVERIFY(writeTags(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // The length is given because the marker contains zero bytes, at which a plain C string
        // would end.
        const int exif = bytes.indexOf(QByteArray("Exif\0\0", 6));
        QVERIFY(exif > 4);
        const int tiff = exif + 6;
        // The segment length is two bytes, high byte first, just before the marker, and it counts
        // itself; end is thus exif - 2 + length. The uchar casts keep bytes from 0x80 up from
        // turning negative.
        const int length = (uchar(bytes[exif - 2]) << 8) | uchar(bytes[exif - 1]);
        const int end = exif - 2 + length;
        if (keep < 0) {
            // A directory that claims 65535 entries, pointing far beyond the block.
            for (int i = tiff + 8; i < end; ++i)
                bytes[i] = char(0xff);
        } else {
            // Keep the segment length, zero the rest of the block after keep bytes.
            for (int i = tiff + keep; i < end; ++i)
                bytes[i] = 0;
            const QByteArray head = bytes.left(tiff + keep);
            // The new length covers its own 2 bytes, the 6 of the marker and the kept ones: keep =
            // 8 gives 16, keep = 20 gives 28. With it corrected, the next JPEG segment follows
            // directly and the damage stays inside the Exif block.
            const int newLength = tiff + keep - (exif - 2);
            bytes = head + bytes.mid(end);
            bytes[exif - 2] = char(newLength >> 8);
            bytes[exif - 1] = char(newLength & 0xff);
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        KelvExivTreeView view;
        view.loadFile(path);
        QVERIFY(valueOf(view, QStringLiteral("Exif.Image.Make")).isEmpty());
        KelvExivManager *manager = KelvExivManager::getInstance();
        // The result isn't checked, as the lookup below decides; the call must return without an
        // exception escaping.
        manager->load(path);
        QVERIFY(manager->getValueByKey("Exif.Image.Make").isEmpty());
        // Nothing is expected of the image returned; the call just has to survive the damaged
        // block.
        KelvExivManager::thumbnail(path);
    }
};

// The tree view is a widget and needs the QApplication this macro creates.
QTEST_MAIN(tst_KelvExiv)
#include "tst_kelvexiv.moc"
