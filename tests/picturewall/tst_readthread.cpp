// The thumbnail readers: cache freshness, the sources in order, dcraw's embedded preview
// of raw files, and four readers at once.
#include "KelvConfig.h"
#include "KelvExivManager.h"
#include "KelvFakeDCRaw.h"
#include "KelvTemporaryLedger.h"
#include "KelvThumbnailCache.h"
#include "ReadThread.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Run as "--read <picture> <dcraw folder>": a run of the program whose reader makes the
// picture's thumbnail with the dcraw of that folder, and ends when the reader is done.
constexpr char kReadArgument[] = "--read";

// Runs in a separate process started by copyOfAKilledReadGoesAtTheNextStart(), so everything it
// needs arrives as arguments. Fewer than four, counting the program name and the mode switch, end
// it with 2 before a reader exists.
int readOnce(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 4)
        return 2;
    // The fake dcraw set up in the parent process is not known here, so its folder has to be set
    // again before the reader starts.
    KelvDCRawProgram::setApplicationFolder(QString::fromLocal8Bit(argv[3]));
    ReadThread reader;
    reader.setPath(QString::fromLocal8Bit(argv[2]));
    reader.start();
    // No deadline here: the process lives until the reader ends by itself or the parent kills it.
    reader.wait();
    return 0;
}

QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool writeJpeg(const QString &path, const QImage &image)
{
    // The format is named outright because callers also write JPEG data under raw suffixes such as
    // .nef, from which Qt could not choose a writer.
    return image.save(path, "JPEG", 95);
}

// A JPEG of `picture` whose Exif block holds `thumbnail`, under any file name.
bool writeJpegWithThumbnail(const QString &path, const QImage &picture, const QImage &thumbnail)
{
    return writeJpeg(path, picture) && KelvExivManager::getInstance()->save(path, picture.size(), thumbnail);
}

// Writes two 4-byte integers, the preview image and one more integer. The preview therefore begins
// at byte 8, which the truncated rows of documentHeaderOnlyForLowerCaseSuffix() count on.
bool writeDocument(const QString &path, const QImage &preview)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    // Pins the stream format, so that the bytes do not depend on the Qt version the test is built
    // with.
    stream.setVersion(QDataStream::Qt_4_7);
    stream << qint32(0xBEEF) << qint32(3) << preview << qint32(12345);
    return stream.status() == QDataStream::Ok;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // ReadWrite keeps the contents; WriteOnly alone would truncate the file whose time is being
    // set.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

QColor centre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// JPEG compression and scaling shift colours a little, so each channel may differ by up to 23.
// Pure red, green, blue and yellow still differ from one another by 255 in at least one channel.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// The system temporary folder is `folder` for the life of the object.
class TemporaryFolder
{
public:
    // Qt takes the temporary path from TMPDIR on Unix. The variable belongs to the whole process,
    // so the object has to outlive any reader that is meant to use the folder.
    explicit TemporaryFolder(const QString &folder)
        : m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolder() { qputenv("TMPDIR", m_previous); }

private:
    QByteArray m_previous;
};

} // namespace

// The tests tell the sources of a thumbnail apart by colour: the picture, its Exif block, the
// cache and dcraw's preview are filled differently, so the centre pixel shows which one was
// delivered.
class TestReadThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cacheFreshness_data();
    void cacheFreshness();
    void documentHeaderOnlyForLowerCaseSuffix_data();
    void documentHeaderOnlyForLowerCaseSuffix();
    void rawWithExifThumbnailNeverStartsDCRaw();
    void rawPreviewFromDCRaw();
    void rawPreviewFailures_data();
    void rawPreviewFailures();
    void copyOfAKilledReadGoesAtTheNextStart();
    void fourReadersAtOnce();

private:
    // Runs one reader over path and returns what it emitted.
    QImage read(const QString &path, int index = 0);
    QString file(const QString &name) const { return m_dir->filePath(name); }
    // Subfolders count as well as files, since the private copy for dcraw lies in a folder of its
    // own.
    bool temporaryFolderEmpty() const { return QDir(m_temp->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept apart from m_dir, so that the pictures a test writes are not taken for leftovers of a
    // reader.
    std::unique_ptr<QTemporaryDir> m_temp;
};

QImage TestReadThread::read(const QString &path, int index)
{
    // Declared before the reader and so destroyed after it: TMPDIR stays redirected for the
    // reader's whole life.
    const TemporaryFolder temporary(m_temp->path());
    ReadThread reader;
    reader.setIndex(index);
    reader.setPath(path);
    // The spy records in the emitting thread, so no event loop is needed, and its list may be read
    // once wait() has returned.
    QSignalSpy spy(&reader, &ReadThread::pix);
    reader.start();
    // A null image is a valid answer meaning no thumbnail, and several tests expect it. A timeout,
    // a missing or second signal, or a wrong path must therefore give something that is not null,
    // here an image of 1 x 1.
    if (!reader.wait(QDeadlineTimer(60000)) || spy.count() != 1 || spy.at(0).at(0).toString() != path)
        return QImage(1, 1, QImage::Format_Mono); // a result no source gives, failing the caller's checks
    return spy.at(0).at(1).value<QImage>();
}

void TestReadThread::init()
{
    // Qt Test calls this before each test function and each data row, so no row sees the files or
    // the cached thumbnails of another row's pictures.
    m_dir = std::make_unique<QTemporaryDir>();
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid() && m_temp->isValid());
}

void TestReadThread::cacheFreshness_data()
{
    QTest::addColumn<bool>("brokenCache");
    // Seconds from the cache's modification time to the picture's: -60 makes the picture a minute
    // older than its cache.
    QTest::addColumn<int>("pictureAfterCacheSecs");
    QTest::addColumn<bool>("cacheUsed");

    QTest::newRow("same time is fresh") << false << 0 << true;
    QTest::newRow("older picture is fresh") << false << -60 << true;
    QTest::newRow("newer picture rebuilds") << false << 60 << false;
    QTest::newRow("broken fresh cache rebuilds") << true << 0 << false;
}

// The cache holds a blue thumbnail of a red picture: a fresh one is delivered as it is.
void TestReadThread::cacheFreshness()
{
    QFETCH(bool, brokenCache);
    QFETCH(int, pictureAfterCacheSecs);
    QFETCH(bool, cacheUsed);

    const QString picture = file(QStringLiteral("photo.jpg"));
    QVERIFY(writeJpeg(picture, filled(400, 300, Qt::red)));
    const QString cache = KelvConfig::getInstance()->getCacheFileName(picture);
    if (brokenCache) {
        QFile damaged(cache);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Begins like a bitmap but cannot be decoded, so its time alone would pass it as fresh and
        // only loading it shows the damage.
        damaged.write("BM not really a bitmap");
    } else {
        // The picture of 400 x 300 also scales to 160 x 120, so the size is the same from either
        // source and only the colour decides.
        QVERIFY(KelvThumbnailCache::store(picture, filled(160, 120, Qt::blue)));
    }
    const QDateTime cacheTime = QDateTime::currentDateTime().addSecs(-3600);
    // Both times are set after both files are written, because writing would move them to the
    // present again.
    QVERIFY(setModified(cache, cacheTime));
    QVERIFY(setModified(picture, cacheTime.addSecs(pictureAfterCacheSecs)));

    const QImage thumbnail = read(picture);
    QCOMPARE(thumbnail.size(), QSize(160, 120));
    QVERIFY(near(centre(thumbnail), cacheUsed ? Qt::blue : Qt::red));
    // A rebuilt thumbnail replaces the cached one.
    QVERIFY(near(centre(QImage(cache)), cacheUsed ? Qt::blue : Qt::red));
}

void TestReadThread::documentHeaderOnlyForLowerCaseSuffix_data()
{
    QTest::addColumn<QString>("name");
    // Length in bytes to which the file is cut; -1 leaves it whole.
    QTest::addColumn<int>("truncatedTo");
    QTest::addColumn<bool>("document");

    QTest::newRow("kvd") << QStringLiteral("photo.kvd") << -1 << true;
    QTest::newRow("KVD") << QStringLiteral("photo.KVD") << -1 << false;
    QTest::newRow("header cut in the preview") << QStringLiteral("cut.kvd") << 40 << false;
    // Six bytes end inside the second integer, while the 40 of the row above reach past byte 8
    // into the image data.
    QTest::newRow("header cut before the preview") << QStringLiteral("short.kvd") << 6 << false;
}

void TestReadThread::documentHeaderOnlyForLowerCaseSuffix()
{
    QFETCH(QString, name);
    QFETCH(int, truncatedTo);
    QFETCH(bool, document);

    QVERIFY(writeDocument(file(name), filled(200, 100, Qt::green)));
    if (truncatedTo >= 0)
        QVERIFY(QFile::resize(file(name), truncatedTo));
    const QImage thumbnail = read(file(name));
    // The reader still has to emit once with a null image; silence would come back from read() as
    // the 1 x 1 image and fail here.
    QCOMPARE(thumbnail.isNull(), !document);
    if (document) {
        // 200 x 100 is fitted into 160 x 120 by its width: the factor 0.8 gives 160 x 80.
        QCOMPARE(thumbnail.size(), QSize(160, 80));
        QVERIFY(near(centre(thumbnail), Qt::green));
    }
}

void TestReadThread::rawWithExifThumbnailNeverStartsDCRaw()
{
    KelvFakeDCRaw dcraw;
    // A usable red preview is ready, so a reader that asked dcraw first would show red instead of
    // the Exif block's blue.
    dcraw.setPreview(pngBytes(filled(40, 30, Qt::red)));
    const QString raw = file(QStringLiteral("shot.nef"));
    QVERIFY(writeJpegWithThumbnail(raw, filled(320, 240, Qt::white), filled(160, 120, Qt::blue)));

    const QImage thumbnail = read(raw);
    QCOMPARE(thumbnail.size(), QSize(160, 120));
    QVERIFY(near(centre(thumbnail), Qt::blue));
    QCOMPARE(dcraw.calls(), QStringList());
}

void TestReadThread::rawPreviewFromDCRaw()
{
    KelvFakeDCRaw dcraw;
    dcraw.setPreview(pngBytes(filled(300, 400, Qt::red)));
    const QString raw = file(QStringLiteral("shot one.CR2"));
    QFile plain(raw);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("sensor data without metadata");
    plain.close();

    const QImage thumbnail = read(raw, 7);
    // The portrait preview of 300 x 400 is limited by its height: 120 / 400 = 0.3, and 300 x 0.3 =
    // 90.
    QCOMPARE(thumbnail.size(), QSize(90, 120));
    QVERIFY(near(centre(thumbnail), Qt::red));
    // dcraw read a private copy, which is gone again.
    const QStringList calls = dcraw.calls();
    QCOMPARE(calls.size(), 1);
    // The copy's name ends in the reader's index, 7 here, and keeps the suffix in its own case;
    // nothing of "shot one" appears in it.
    const QString copyPattern = QStringLiteral(R"(^3 \[-e\] \[-c\] \[%1/[^\]]+/kelvari_temp_\d+_7\.CR2\]$)")
                                    .arg(QRegularExpression::escape(m_temp->path()));
    QVERIFY2(QRegularExpression(copyPattern).match(calls.first()).hasMatch(), qPrintable(calls.first()));
    QVERIFY(temporaryFolderEmpty());
    // The scaled thumbnail is cached, not the preview at its full size.
    QCOMPARE(QImage(KelvConfig::getInstance()->getCacheFileName(raw)).size(), QSize(90, 120));
}

void TestReadThread::rawPreviewFailures_data()
{
    QTest::addColumn<QString>("failure");

    QTest::newRow("no dcraw") << QStringLiteral("missing");
    QTest::newRow("hanging dcraw") << QStringLiteral("hanging");
    QTest::newRow("undecodable preview") << QStringLiteral("garbage");
    // No branch of the test handles this row: the fake dcraw simply runs without a preview having
    // been set.
    QTest::newRow("empty preview") << QStringLiteral("empty");
    QTest::newRow("no temporary folder") << QStringLiteral("no temporary folder");
}

// The raw file gets no thumbnail and leaves nothing behind; the next picture still loads.
void TestReadThread::rawPreviewFailures()
{
    QFETCH(QString, failure);

    auto dcraw = std::make_unique<KelvFakeDCRaw>();
    std::unique_ptr<KelvNoDCRaw> none;
    if (failure == QLatin1String("missing")) {
        // The fake is destroyed before its counterpart is made, so the two never exist together.
        // From here dcraw is null, and only rows that kept it may use it.
        dcraw.reset();
        none = std::make_unique<KelvNoDCRaw>();
    } else if (failure == QLatin1String("hanging")) {
        dcraw->setHanging();
    } else if (failure == QLatin1String("garbage")) {
        dcraw->setPreview("no picture format at all");
    } else if (failure == QLatin1String("no temporary folder")) {
        // The preview itself is good, so the missing folder is the only reason for this row to
        // fail.
        dcraw->setPreview(pngBytes(filled(40, 30, Qt::red)));
        m_temp->remove();
    }
    const QString raw = file(QStringLiteral("shot.dng"));
    QFile plain(raw);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("sensor data without metadata");
    plain.close();

    // In the hanging row the reader has to give up on dcraw by itself within the 60 seconds that
    // read() allows.
    QVERIFY(read(raw).isNull());
    // A failure is not cached, so it cannot pass for a fresh thumbnail at a later read.
    QVERIFY(!QFile::exists(KelvConfig::getInstance()->getCacheFileName(raw)));
    // Without a place for the private copy dcraw is not started at all.
    if (failure == QLatin1String("no temporary folder"))
        QCOMPARE(dcraw->calls(), QStringList());
    else
        QVERIFY(temporaryFolderEmpty());

    const QString next = file(QStringLiteral("next.png"));
    QVERIFY(filled(32, 24, Qt::green).save(next));
    QCOMPARE(read(next).size(), QSize(160, 120));
}

// A run killed while dcraw reads its copy of a raw file leaves the copy; the next start
// removes it.
void TestReadThread::copyOfAKilledReadGoesAtTheNextStart()
{
    KelvFakeDCRaw dcraw;
    dcraw.setHanging();
    const QString raw = file(QStringLiteral("shot.dng"));
    QFile plain(raw);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("sensor data without metadata");
    plain.close();

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child only; this process keeps its own temporary folder.
    environment.insert(QStringLiteral("TMPDIR"), m_temp->path());
    run.setProcessEnvironment(environment);
    // A group of its own, so that the hanging dcraw goes with it.
    run.setChildProcessModifier([] { setpgid(0, 0); });
    run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kReadArgument), raw, dcraw.folder()});
    QVERIFY(run.waitForStarted());
    // Once the fake has recorded its call the copy must exist, as its path is one of the
    // arguments. Killing earlier could leave nothing to find.
    QTRY_VERIFY_WITH_TIMEOUT(!dcraw.calls().isEmpty(), 20000);
    const QStringList left = QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left.size(), 1);
    ::kill(-pid_t(run.processId()), SIGKILL);
    QVERIFY(run.waitForFinished(10000));
    // SIGKILL gives the run no chance to clean up, so the very same entry has to be there still.
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), left);

    // The next start, with the same temporary folder.
    KelvTemporaryLedger start(KelvTemporaryLedger::getInstance()->folder(), {m_temp->path()});
    QCOMPARE(start.removeLeftovers(), 1);
    QVERIFY(temporaryFolderEmpty());
}

// Four readers on four pictures at once, each through the embedded Exif thumbnail.
void TestReadThread::fourReadersAtOnce()
{
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    std::vector<std::unique_ptr<ReadThread>> readers;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int round = 0; round < 3; ++round) {
        // The readers of the round before have all been waited for, so none is destroyed while
        // running.
        readers.clear();
        spies.clear();
        for (int i = 0; i < colours.size(); ++i) {
            // The round is part of the name: a repeated path could be answered from the cache and
            // would not reach the Exif block again.
            const QString path = file(QStringLiteral("%1-%2.jpg").arg(round).arg(i));
            QVERIFY(writeJpegWithThumbnail(path, filled(320, 240, Qt::white), filled(160, 120, colours[i])));
            readers.push_back(std::make_unique<ReadThread>());
            readers.back()->setIndex(i);
            readers.back()->setPath(path);
            spies.push_back(std::make_unique<QSignalSpy>(readers.back().get(), &ReadThread::pix));
        }
        // Started in a loop of their own, after all files are written, so that the readers overlap
        // as much as possible.
        for (const auto &reader : readers)
            reader->start();
        for (size_t i = 0; i < readers.size(); ++i) {
            QVERIFY(readers[i]->wait(QDeadlineTimer(60000)));
            QCOMPARE(spies[i]->count(), 1);
            const QImage thumbnail = spies[i]->at(0).at(1).value<QImage>();
            QCOMPARE(thumbnail.size(), QSize(160, 120));
            // Each reader has its own colour, so a thumbnail delivered to the wrong reader shows.
            QVERIFY(near(centre(thumbnail), colours[int(i)]));
        }
    }
}

int main(int argc, char **argv)
{
    // Decided before any application object exists, because readOnce() creates its own and a
    // process may hold only one. Other arguments go on to Qt Test.
    if (argc > 1 && strcmp(argv[1], kReadArgument) == 0)
        return readOnce(argc, argv);
    QCoreApplication application(argc, argv);
    TestReadThread test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_readthread.moc"
