// The image commands on a 6000 x 4000 document opened through the main window: a turn
// by 90 degrees, and halving with Bicubic resampling through the image size form. Each
// run starts from a freshly opened document (not timed).

#include "KelvBench.h"
#include "KelvBenchPhotoJpeg.h"
#include "KelvInsideToolImageRotation.h"
#include "KelvInsideToolImageSize.h"
#include "KelvInsideToolImageSizeWidget.h"
#include "KelvUI.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QString g_jpegPath;

// A fresh document of the picture, without a save prompt for the one it replaces.
bool openFresh()
{
    KelvUI *window = KelvUI::getInstance();
    if (KelvContext *document = KelvContextManager::getInstance()->getCurrentContext())
        document->setSaveAble(false);
    window->loadJPEG(g_jpegPath);
    return window->getCanvas()->getCanvasWidth() == kWidth;
}

void rotate90(benchmark::State &state)
{
    KelvInsideToolImageRotation rotation(nullptr, -90);
    for (auto _ : state) {
        state.PauseTiming();
        const bool opened = openFresh();
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the picture did not open");
            break;
        }
        rotation.rotateImage();
        glFinish();
    }
}

void halveBicubic(benchmark::State &state)
{
    KelvInsideToolImageSize command(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        const bool opened = openFresh();
        command.getForm()->setImageSize(kWidth, kHeight);
        command.getForm()->findChild<QLineEdit *>(QStringLiteral("widthEdit"))->setText(QStringLiteral("3000"));
        state.ResumeTiming();
        if (!opened || command.getForm()->getNewHeight() != kHeight / 2) {
            state.SkipWithError("the picture did not open");
            break;
        }
        command.applyImageSize();
        glFinish();
    }
}

} // namespace

BENCHMARK(rotate90)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(halveBicubic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    // The window reads and writes ./settings, ./data and ./plugin: a scratch folder.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    g_jpegPath = folder.filePath(QStringLiteral("photo.jpg"));
    if (!kelvWritePhotoJpeg(g_jpegPath, kWidth, kHeight))
        return 1;
    return kelvBenchMain(argc, argv);
}
