// The crop tool on a 6000 x 4000 document of three layers, one of them moved: the undo
// step and every layer cut, as a double click applies it. Each run starts from a new
// document. Run under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvToolClip.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void crop(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(kWidth, kHeight);
        KelvLayerManager *layers = context->getLayerManager();
        for (int i = 0; i < 2; ++i) {
            auto *layer = new KelvLayer(QStringLiteral("bench %1").arg(i));
            layer->setKelvPictureHost(kelvBenchPicture(kWidth, kHeight));
            layer->setPosition(QPointF(300 * i, 200 * i));
            layers->addLayer(layer, false);
        }
        KelvCanvas *canvas = context->getCanvas();
        KelvToolClip tool(nullptr);
        tool.active(context.get());
        const QPoint from = canvas->canvasCoordtoUI(QPointF(500, 400)).toPoint();
        const QPoint to = canvas->canvasCoordtoUI(QPointF(5500, 3600)).toPoint();
        tool.onMousePressed(from.x(), from.y());
        tool.onMouseMoved(to.x(), to.y());
        tool.onMouseReleased(to.x(), to.y());
        glFinish();
        state.ResumeTiming();
        tool.apply();
        glFinish();
    }
}
BENCHMARK(crop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
