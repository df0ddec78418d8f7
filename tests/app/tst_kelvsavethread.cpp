#include "KelvCloseRecorder.h"
#include "KelvProgressIndicator.h"
#include "KelvSaveThread.h"
#include "KelvTestDir.h"
#include "KelvTestJpeg.h"

#include <QCloseEvent>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A picture with some detail, so that encodings of different settings differ.
QImage testPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256, 255));
    return image;
}

// A save that starts writing only once its indicator gave up waiting.
class KelvLateSaveThread : public KelvSaveThread
{
public:
    QSemaphore go;

protected:
    void run() override
    {
        go.acquire();
        KelvSaveThread::run();
    }
};

} // namespace

// The save worker: which writer each picture goes to, the chroma subsampling by
// quality, the size estimate, and the indicator it ends whatever happened.
class TestKelvSaveThread : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KelvTestDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Saves the picture on the worker, run to its end on this thread's behalf.
    bool save(QImage *picture, const QString &name, int quality, QObject *indicator = nullptr)
    {
        KelvSaveThread worker;
        worker.setParams(picture, quality, path(name), name.mid(name.lastIndexOf('.') + 1), nullptr, indicator, 2);
        worker.start();
        worker.wait();
        return worker.isSaved();
    }

private slots:
    void initTestCase() { m_dir = std::make_unique<KelvTestDir>(); }

    // Pictures of 20 pixels or less on a side go to the toolkit's writer, which halves
    // chroma both ways; larger ones to the codec, which keeps it whole at quality 90.
    void smallPicturesGoToTheToolkit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("sampling");
        QTest::newRow("20x500") << QSize(20, 500) << 0x22;
        QTest::newRow("500x20") << QSize(500, 20) << 0x22;
        QTest::newRow("21x21") << QSize(21, 21) << 0x11;
    }
    void smallPicturesGoToTheToolkit()
    {
        QFETCH(QSize, size);
        QFETCH(int, sampling);
        QImage picture = testPicture(size);
        QVERIFY(save(&picture, QStringLiteral("small.jpg"), 90));
        const QImage back(path(QStringLiteral("small.jpg")));
        QCOMPARE(back.size(), size);
        QCOMPARE(kelvTestJpegSampling(m_dir->read(QStringLiteral("small.jpg"))), sampling);
    }

    void samplingByQuality_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("sampling");
        QTest::newRow("100") << "q.jpg" << 100 << 0x11;
        QTest::newRow("70") << "q.jpg" << 70 << 0x11;
        QTest::newRow("69") << "q.jpg" << 69 << 0x21;
        QTest::newRow("50") << "q.jpeg" << 50 << 0x21;
        QTest::newRow("49") << "q.jpg" << 49 << 0x22;
        QTest::newRow("0") << "q.jpg" << 0 << 0x22;
    }
    void samplingByQuality()
    {
        QFETCH(QString, name);
        QFETCH(int, quality);
        QFETCH(int, sampling);
        QImage picture = testPicture(QSize(64, 48));
        QVERIFY(save(&picture, name, quality));
        QCOMPARE(kelvTestJpegSampling(m_dir->read(name)), sampling);
        QCOMPARE(QImage(path(name)).size(), QSize(64, 48));
    }

    // The estimate comes from the same encoder and settings as the save: its size is
    // the saved file's. Any other suffix estimates nothing.
    void estimate_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("quality");
        QTest::newRow("jpg 90") << "jpg" << 90;
        QTest::newRow("jpg 60") << "jpg" << 60;
        QTest::newRow("jpeg 10") << "jpeg" << 10;
        QTest::newRow("png") << "png" << 90;
    }
    void estimate()
    {
        QFETCH(QString, suffix);
        QFETCH(int, quality);
        QImage picture = testPicture(QSize(120, 90));
        KelvSaveThread worker;
        worker.setEstimateOnly(true);
        KelvCloseRecorder indicator;
        worker.setParams(&picture, quality, QString(), suffix, nullptr, &indicator, 2);
        QSignalSpy sizes(&worker, &KelvSaveThread::gotSize);
        worker.start();
        QVERIFY(worker.wait());
        QCoreApplication::sendPostedEvents(&indicator);
        QCOMPARE(indicator.closes, 0);
        if (suffix == QLatin1String("png")) {
            QCOMPARE(sizes.count(), 0);
            return;
        }
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.at(0).at(0).value<QByteArray *>(), nullptr);
        QVERIFY(save(&picture, QStringLiteral("estimated.") + suffix, quality));
        QCOMPARE(sizes.at(0).at(1).toInt(), int(QFileInfo(path(QStringLiteral("estimated.") + suffix)).size()));
    }

    // A file that cannot be created is reported through the result, leaves no file
    // behind, and still closes the indicator; an earlier file of that name survives.
    void failedWriteStillEndsTheIndicator_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "plain/sub.png";
        QTest::newRow("codec jpg") << "plain/sub.jpg";
        QTest::newRow("toolkit bmp") << "plain/sub.bmp";
    }
    void failedWriteStillEndsTheIndicator()
    {
        QFETCH(QString, name);
        QVERIFY(m_dir->write(QStringLiteral("plain"), "a plain file"));
        QImage picture = testPicture(QSize(40, 30));
        KelvCloseRecorder recorder;
        QVERIFY(!save(&picture, name, 90, &recorder));
        QCoreApplication::sendPostedEvents(&recorder);
        QCOMPARE(recorder.closes, 1);
        QCOMPARE(m_dir->read(QStringLiteral("plain")), QByteArray("a plain file"));

        KelvProgressIndicator indicator;
        KelvSaveThread worker;
        worker.setParams(&picture, 90, path(name), QStringLiteral("png"), nullptr, &indicator, 2);
        indicator.runWorker(&worker);
        QVERIFY(worker.isFinished());
        QVERIFY(!worker.isSaved());
        QVERIFY(!indicator.isVisible());
    }

    // A save that outlasts the indicator's time limit is still waited for: the run
    // returns only once the file is written.
    void saveOutlastingTheIndicatorIsWaitedFor()
    {
        QImage picture = testPicture(QSize(64, 64));
        KelvProgressIndicator indicator;
        indicator.setTimeLimit(1);
        KelvLateSaveThread worker;
        worker.setParams(&picture, 80, path(QStringLiteral("late.png")), QStringLiteral("png"), nullptr, &indicator, 2);
        QSignalSpy timedOut(&indicator, &KelvProgressIndicator::timedOut);
        connect(&indicator, &KelvProgressIndicator::timedOut, this, [&worker] { worker.go.release(); });
        indicator.runWorker(&worker);
        QVERIFY(timedOut.count() >= 1);
        QVERIFY(worker.isFinished());
        QVERIFY(worker.isSaved());
        QCOMPARE(QImage(path(QStringLiteral("late.png"))).size(), QSize(64, 64));
    }

    // Formats other than kvd, png and JPEG go to the toolkit's writer by their suffix.
    void otherFormatsThroughTheToolkit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bmp") << "other.bmp";
        QTest::newRow("tif") << "other.tif";
        QTest::newRow("tiff") << "other.tiff";
        QTest::newRow("ico") << "other.ico";
        QTest::newRow("xpm") << "other.xpm";
        QTest::newRow("png") << "other.png";
    }
    void otherFormatsThroughTheToolkit()
    {
        QFETCH(QString, name);
        QImage picture = testPicture(QSize(32, 24));
        QVERIFY(save(&picture, name, -1));
        const QImage back(path(name));
        QCOMPARE(back.size(), QSize(32, 24));
        QCOMPARE(back.pixel(5, 7) & 0xffffff, picture.pixel(5, 7) & 0xffffff);
    }
};

QTEST_MAIN(TestKelvSaveThread)
#include "tst_kelvsavethread.moc"
