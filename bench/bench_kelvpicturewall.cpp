// The picture wall filling a folder of 200 photos: from the opening of the folder until
// every thumbnail has arrived, scrolling the wall on as each stretch of 50 fills. Once with
// an empty thumbnail cache (every photo decoded), once from the cache. Photos named on the
// command line are copied into the folder; without any, 200 photo-like 1600 x 1200 JPEGs
// are generated. Run under an X server.

#include "KelvBenchPhotoJpeg.h"
#include "KelvConfig.h"
#include "KelvMessageSink.h"
#include "KelvPictureItem.h"
#include "KelvPictureWall.h"
#include "KelvPictureWallScene.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kWallBenchPhotos = 200;
QString g_wallFolder;

bool fillFolder(const QString &folder, const QStringList &photos)
{
    for (int i = 0; i < kWallBenchPhotos; ++i) {
        const QString name = QStringLiteral("%1/photo%2").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        if (photos.isEmpty()) {
            if (!kelvWritePhotoJpeg(name + QStringLiteral(".jpg"), 1600, 1200))
                return false;
        } else {
            const QString source = photos.at(i % photos.size());
            if (!QFile::copy(source, name + QLatin1Char('.') + QFileInfo(source).suffix()))
                return false;
        }
    }
    return true;
}

bool stretchDelivered(const KelvPictureWallScene &scene, int first)
{
    const QVector<PictureRecord> records = scene.records();
    for (int i = first; i < qMin(first + KelvPictureWallScene::kReadWindow, int(records.size())); ++i) {
        if (records.at(i).state != PictureRecord::Delivered)
            return false;
    }
    return !scene.isReading();
}

// Shows the folder and scrolls on until every picture's thumbnail has arrived.
bool fillWall(KelvPictureWall &wall)
{
    wall.setPath(g_wallFolder);
    KelvPictureWallScene *scene = wall.wallScene();
    for (int first = 0; first < kWallBenchPhotos; first += KelvPictureWallScene::kReadWindow) {
        const int column = first / scene->rows();
        wall.horizontalScrollBar()->setValue(wall.horizontalScrollBar()->minimum()
                                             + column * KelvPictureItem::kColumnWidth + 6);
        QDeadlineTimer deadline(120000);
        while (!stretchDelivered(*scene, first)) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    }
    return true;
}

void clearCache()
{
    for (const QFileInfo &photo : QDir(g_wallFolder).entryInfoList(QDir::Files))
        QFile::remove(KelvConfig::getInstance()->getCacheFileName(photo.absoluteFilePath()));
}

void wallFill(benchmark::State &state, bool cached)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (cached) {
            KelvPictureWall warm;
            warm.resize(900, 200);
            warm.show();
            fillWall(warm);
        } else {
            clearCache();
        }
        KelvPictureWall wall;
        wall.resize(900, 200);
        wall.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!fillWall(wall)) {
            state.SkipWithError("thumbnails did not arrive");
            break;
        }
    }
    state.counters["thumbnails/s"] =
        benchmark::Counter(double(kWallBenchPhotos) * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // No action list here, so no "Merge to HDR" in the menu: say so on the console, not in a box.
    KelvMessageSink::getInstance()->setMessageHandler([](const KelvMessageSink::Message &message) {
        fprintf(stderr, "%s\n", qPrintable(message.text));
        return QMessageBox::Ok;
    });
    QStringList photos;
    for (int i = 1; i < argc; ++i)
        photos << QString::fromLocal8Bit(argv[i]);
    QTemporaryDir folder;
    g_wallFolder = folder.path();
    if (!fillFolder(g_wallFolder, photos)) {
        fprintf(stderr, "cannot prepare the photos\n");
        return 1;
    }
    benchmark::RegisterBenchmark("wall fill, empty cache", wallFill, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2);
    benchmark::RegisterBenchmark("wall fill, cached", wallFill, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    clearCache();
    return 0;
}
