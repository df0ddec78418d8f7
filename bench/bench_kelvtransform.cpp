// The transform tools on a 6000 x 4000 layer: Rotate by 30 degrees and a free transform
// with one corner pulled (the tessellated mapping), each baked as its Yes answer does,
// undo step included. Each run starts from a new document. Run under an X server
// (xvfb-run -a).
#include "KelvBench.h"
#include "KelvMessageSink.h"
#include "KelvToolRotate.h"
#include "KelvToolRotateWidget.h"
#include "KelvToolTransform.h"

#include <QSlider>
#include <QTest>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void answerYes()
{
    KelvMessageSink::getInstance()->setMessageHandler(
        [](const KelvMessageSink::Message &) { return QMessageBox::Yes; });
}

void rotate30(benchmark::State &state)
{
    answerYes();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(kWidth, kHeight);
        KelvToolRotate tool(nullptr);
        tool.active(context.get());
        tool.panel()->angleSlider()->setValue(30);
        glFinish();
        state.ResumeTiming();
        tool.disActive();
        glFinish();
    }
}
BENCHMARK(rotate30)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Corner 2 pulled with Ctrl held by its own drag: the tool reads the modifier at the press.
void tessellatedTransform(benchmark::State &state)
{
    answerYes();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(kWidth, kHeight);
        KelvCanvas *canvas = context->getCanvas();
        KelvToolTransform tool(nullptr);
        tool.active(context.get());
        const QPoint from = canvas->canvasCoordtoUI(QPointF(kWidth, kHeight)).toPoint();
        const QPoint to = canvas->canvasCoordtoUI(QPointF(kWidth - 900, kHeight - 500)).toPoint();
        QTest::keyPress(canvas, Qt::Key_Control, Qt::ControlModifier);
        tool.onMousePressed(from.x(), from.y());
        tool.onMouseMoved(to.x(), to.y());
        tool.onMouseReleased(to.x(), to.y());
        QTest::keyRelease(canvas, Qt::Key_Control, Qt::NoModifier);
        if (!tool.isTessellated())
            state.SkipWithError("the corner was not pulled freely");
        glFinish();
        state.ResumeTiming();
        tool.disActive();
        glFinish();
    }
}
BENCHMARK(tessellatedTransform)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
