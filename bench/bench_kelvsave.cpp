// Save As of a 6000 x 4000 document opened through the main window, the whole command
// from the composite to the closed file: as .jpg at quality 90 (with its Exif data) and
// as a layered .kvd document.

#include "KelvBench.h"
#include "KelvBenchPhotoJpeg.h"
#include "KelvDialog.h"
#include "KelvInsideToolSave.h"
#include "KelvUI.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

QString g_folder;
QString g_photo;
QString g_target;

// The photo as the current document, opened once for every benchmark.
KelvContext *openedPhoto()
{
    static const bool opened = [] {
        KelvUI::getInstance()->loadJPEG(g_photo);
        return true;
    }();
    KelvContext *document = KelvContextManager::getInstance()->getCurrentContext();
    return opened && document && document->getCanvas()->getCanvasWidth() == kWidth ? document : nullptr;
}

// The save dialog names the target; the JPEG options take quality 90 and OK.
void answerQuestions()
{
    KelvMessageSink *sink = KelvMessageSink::getInstance();
    sink->setQueryHandler([](const KelvMessageSink::Query &) {
        KelvMessageSink::Answer answer;
        answer.accepted = true;
        answer.files << g_target;
        return answer;
    });
    sink->setDialogHandler([](QDialog *dialog) {
        dialog->findChild<QSlider *>(QStringLiteral("quality"))->setValue(90);
        dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
        return int(QDialog::Accepted);
    });
}

void saveAs(benchmark::State &state, const char *name)
{
    answerQuestions();
    KelvContext *document = openedPhoto();
    if (!document) {
        state.SkipWithError("the picture did not open");
        return;
    }
    g_target = QDir(g_folder).filePath(QLatin1String(name));
    KelvInsideToolSave command(nullptr, true);
    for (auto _ : state) {
        document->setSaveAble(true);
        command.active(document, nullptr);
        if (document->isSaveAble()) {
            state.SkipWithError("the document was not saved");
            break;
        }
    }
    state.counters["MB"] = double(QFileInfo(g_target).size()) / (1 << 20);
}

void saveJpg(benchmark::State &state)
{
    saveAs(state, "saved.jpg");
}

void saveKvd(benchmark::State &state)
{
    saveAs(state, "saved.kvd");
}

} // namespace

BENCHMARK(saveJpg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(saveKvd)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    // The window reads and writes ./settings, ./data and ./plugin: a scratch folder.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    g_folder = folder.path();
    g_photo = folder.filePath(QStringLiteral("photo.jpg"));
    if (!kelvWritePhotoJpeg(g_photo, kWidth, kHeight))
        return 1;
    return kelvBenchMain(argc, argv);
}
