// Opening a 6000 x 4000 JPEG: the whole road through the main window's loadJPEG (codec,
// copy into the host picture, document, layer textures, render), and the codec's decode
// alone for comparison.

#include "KelvBench.h"
#include "KelvBenchPhotoJpeg.h"
#include "KelvJpegCodec.h"
#include "KelvUI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QString g_jpegPath;

// The picture, written on first use.
const QString &jpegPath()
{
    static const bool written = kelvWritePhotoJpeg(g_jpegPath, kWidth, kHeight);
    Q_UNUSED(written);
    return g_jpegPath;
}

void loadJpegThroughTheWindow(benchmark::State &state)
{
    KelvUI *window = KelvUI::getInstance();
    for (auto _ : state)
        window->loadJPEG(jpegPath());
    if (window->getCanvas()->getCanvasWidth() != kWidth)
        state.SkipWithError("the picture did not open");
}

void codecDecode(benchmark::State &state)
{
    std::vector<unsigned char> rows(size_t(KelvJpegCodec::rowBytes(kWidth) * kHeight));
    for (auto _ : state) {
        if (!KelvJpegCodec::readWhole(jpegPath(), rows.data(), kWidth, kHeight)) {
            state.SkipWithError("the codec did not decode the picture");
            break;
        }
        benchmark::DoNotOptimize(rows.data());
    }
}

} // namespace

BENCHMARK(loadJpegThroughTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(codecDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The window reads and writes ./settings, ./data and ./plugin: a scratch folder.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    g_jpegPath = folder.filePath(QStringLiteral("photo.jpg"));
    return kelvBenchMain(argc, argv);
}
