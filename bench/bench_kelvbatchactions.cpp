// Batch actions on a 6000 x 4000 layer: a resize to half, a quarter turn, a logo and a
// text, each on a fresh document (made outside the timing).

#include "KelvBatchActionLogo.h"
#include "KelvBatchActionResize.h"
#include "KelvBatchActionRotation.h"
#include "KelvBatchActionText.h"
#include "KelvBatchControl.h"
#include "KelvBench.h"

#include <QFont>
#include <QImage>

namespace {

constexpr int kBatchBenchWidth = 6000;
constexpr int kBatchBenchHeight = 4000;

// Times `action` on a new document in each iteration, so no run starts from an already changed
// layer. applyActions is given no document: creating one has made it current. Takes ownership of
// `action`, which serves all iterations and is deleted after the loop.
void applyBatchAction(benchmark::State &state, KelvBatchAction *action)
{
    KelvBatchControl control;
    QList<KelvBatchAction *> actions{action};
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kBatchBenchWidth, kBatchBenchHeight);
        // Waits for the GL work of building the document, which could otherwise spill into the
        // timed part.
        glFinish();
        state.ResumeTiming();
        control.applyActions(&actions, false);
        // GL calls may return before their work is done; waiting here counts it in the action's
        // time.
        glFinish();
        state.PauseTiming();
        // Freed while the timer is stopped, before the next iteration makes its own document.
        document.reset();
        state.ResumeTiming();
    }
    delete action;
}

void batchResize(benchmark::State &state)
{
    auto *resize = new KelvBatchActionResize;
    resize->setReference(0);
    resize->setParam(50, 50);
    applyBatchAction(state, resize);
}

void batchRotation(benchmark::State &state)
{
    auto *rotation = new KelvBatchActionRotation;
    rotation->setRotationType(0);
    applyBatchAction(state, rotation);
}

void batchLogo(benchmark::State &state)
{
    auto *logo = new KelvBatchActionLogo;
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 200));
    logo->setImage(image);
    logo->setOpacity(0.5f);
    logo->setHAlignMent(2);
    logo->setVAlignMent(64);
    logo->setMargin(QPoint(20, 20));
    applyBatchAction(state, logo);
}

void batchText(benchmark::State &state)
{
    auto *text = new KelvBatchActionText;
    QFont font;
    // A size in pixels, unlike one in points, does not vary with the screen's resolution.
    font.setPixelSize(120);
    text->setFont(font);
    text->setText(QStringLiteral("Kelvari batch"));
    text->setColor(QColor(255, 255, 255));
    text->setOpacity(0.8f);
    text->setHAlignMent(1);
    text->setVAlignMent(32);
    text->setMargin(QPoint(40, 40));
    applyBatchAction(state, text);
}

} // namespace

// Real time also covers work on other threads, such as a software GL driver's. The fixed count
// bounds the untimed setup too, as each iteration builds a 24-megapixel document.
BENCHMARK(batchResize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(batchRotation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(batchLogo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(batchText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
