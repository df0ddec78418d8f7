// Brightness and contrast of the colour plug-in applied to a 6000 x 4000 layer, end to
// end as OK does it (undo step, render part by part, reduced copies and thumbnails).
// range(0) is the bytes per pixel (4 or 8). Run under an X server (xvfb-run -a).
#include "KelvBench.h"
#include "KelvToolBase.h"
#include "KelvToolPlugin.h"

#include <QDataStream>
#include <QIODevice>
#include <QLibrary>
#include <QtGui/qopengl.h>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

KelvToolBase *brightnessContrast()
{
    static QLibrary library(QStringLiteral(KELV_COLORS_PLUGIN));
    auto instance = reinterpret_cast<KelvGetInstanceFunction>(library.resolve("getInstance"));
    return instance ? qobject_cast<KelvToolBase *>(instance(nullptr, QStringLiteral("Bright Contrast"))) : nullptr;
}

void applyEntire(benchmark::State &state)
{
    std::unique_ptr<KelvToolBase> tool(brightnessContrast());
    if (!tool) {
        state.SkipWithError("the colour plug-in did not load");
        return;
    }
    std::unique_ptr<KelvContext> context = kelvBenchDocumentWithLayer(kWidth, kHeight, int(state.range(0)));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_7);
    stream << 1.3 << 1.6;
    tool->readParamBytes(bytes);
    for (auto _ : state) {
        tool->applyEntire(false);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * qint64(kWidth) * kHeight);
}

} // namespace

BENCHMARK(applyEntire)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    return kelvBenchMain(argc, argv);
}
