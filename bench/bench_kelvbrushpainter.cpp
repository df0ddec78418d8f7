// A brush stroke of 200 dabs of a 199-pixel tip across a 6000 x 4000 layer, at 8 and 16
// bits a channel: the stroke's segment walks the admitted points and the dab painter
// blends each dab on the CPU, recording the undo entries; the coverage reset that ends
// the stroke is left out of the time.
#include "KelvBench.h"
#include "KelvBrush.h"
#include "KelvBrushPainter.h"
#include "KelvSparsePicture.h"
#include "KelvStroke.h"
#include "KelvStrokeSegment.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
constexpr int kDiameter = 199;
constexpr float kSpacing = 0.25f;

class CountingPainter : public KelvBrushPainter
{
public:
    void paintDab(KelvStrokeCoverageMap *map, KelvPictureHost *host, KelvSparsePicture *picture,
                  QPointF centre) override
    {
        ++dabs;
        KelvBrushPainter::paintDab(map, host, picture, centre);
    }
    int dabs = 0;
};

void BM_BrushStroke(benchmark::State &state)
{
    const int depth = int(state.range(0));
    std::unique_ptr<KelvContext> document = kelvBenchDocumentWithLayer(kWidth, kHeight, depth);
    auto *layer = qobject_cast<KelvLayer *>(document->getLayerManager()->getActiveLayer());
    std::unique_ptr<KelvBrush> tip(KelvBrush::createRoundBrush(kDiameter, 0.5f));
    CountingPainter painter;
    painter.setBrush(tip.get());
    painter.setColors(QColor(200, 40, 90), Qt::white);
    KelvStroke stroke(layer, 0);

    // Dabs fall every step along a straight line: the press, 199 steps, the release.
    const double step = kSpacing * kDiameter * 0.5;
    const QPointF start(400, kHeight / 2), end = start + QPointF(199 * step, 0);
    int dabsPerStroke = 0;
    for (auto _ : state) {
        painter.dabs = 0;
        stroke.begin(start);
        stroke.getSegment()->setPainter(&painter);
        stroke.setSpacing(kSpacing);
        for (int k = 0; k < 50; ++k) {
            stroke.addPoint(start + QPointF(4 * step * k, 0));
            stroke.paint();
        }
        stroke.paintToEnd(end);
        dabsPerStroke = painter.dabs;

        state.PauseTiming();
        std::unique_ptr<KelvSparsePicture> undo(stroke.getPicture());
        stroke.finish();
        state.ResumeTiming();
    }
    state.counters["dabs"] = dabsPerStroke;
}
BENCHMARK(BM_BrushStroke)->Arg(4)->Arg(8)->ArgName("bytesPerPixel")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
