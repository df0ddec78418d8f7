#ifndef KELVBENCHSTROKE_H
#define KELVBENCHSTROKE_H

// What the painting benchmarks share: one long stroke of a paint tool across a layer.
#include "KelvBench.h"
#include "KelvHistory.h"
#include "KelvStroke.h"
#include "KelvToolPaintBase.h"

#include <cmath>

// The point at x of a gentle wave across the middle of a picture `height` high.
inline QPointF kelvBenchWave(double x, int height)
{
    return QPointF(x, height / 2 + 600 * std::sin(x / 900));
}

// One stroke of `tool` along the wave as a drag feeds it: the press at `from`, a move every
// 40 pixels, the release 200 pixels before the right edge of a width x height picture. The
// undo step that ends the stroke is left out of the time, and cleared.
inline void kelvBenchStroke(KelvToolPaintBase &tool, KelvContext *document, benchmark::State &state, double from,
                            int width, int height)
{
    tool.start(kelvBenchWave(from, height));
    for (double x = from + 40; x < width - 200; x += 40) {
        tool.forward(kelvBenchWave(x, height));
        tool.getStroke()->paint();
    }
    tool.getStroke()->paintToEnd(kelvBenchWave(width - 200, height));
    state.PauseTiming();
    tool.end();
    document->getHistory()->clearHistory();
    state.ResumeTiming();
}

#endif // KELVBENCHSTROKE_H
