#ifndef KELVQUICKSELECTREGIONS_H
#define KELVQUICKSELECTREGIONS_H

#include <QColor>
#include <QCoreApplication>
#include <QImage>

#include <atomic>
#include <vector>

struct KelvQuickSelectData;

// The first quick-select phase: the working image is split into small regions of
// similar colour, and the regions become the nodes of a max-flow graph whose edges
// join touching regions. Cutting regions instead of pixels keeps the cut short.
class KelvQuickSelectRegions
{
    Q_DECLARE_TR_FUNCTIONS(KelvQuickSelectRegions)

public:
    // Labels every pixel (row by row) with its region by flooding from the local minima
    // of the colour gradient; returns the region count, at least 1 for a non-empty
    // image. A set stop flag ends the work early with 0.
    static int overSegment(const QImage &image, std::vector<int> &labels,
                           const std::atomic<bool> *stop = nullptr);

    // The flood of overSegment on given gradient levels of a width x height picture.
    // From each unlabelled pixel in turn the descent walks to the first strictly lower
    // unlabelled neighbour (left, right, up, down) until there is none; that pixel starts
    // a region, which floods every unlabelled neighbour of a level at least its own.
    static int floodRegions(const std::vector<int> &levels, int width, int height, std::vector<int> &labels,
                            const std::atomic<bool> *stop = nullptr);

    // The gradient of every pixel: the squared colour distance of its right and left
    // neighbours plus that of its lower and upper ones, the pixel itself standing in for
    // a neighbour beyond the edge. Empty when a set stop flag ended the work.
    static std::vector<int> gradient(const QImage &image, const std::atomic<bool> *stop = nullptr);

    // The cost of cutting one pixel pair between regions of colours p and q:
    // 10000 for equal colours down to 497 for black against white.
    static int edgeWeight(const QColor &p, const QColor &q);

    // Builds labels, sizes, mean colours, zero terminal values and the graph from the
    // working image, reporting "Initializing ..". Returns false when it was stopped,
    // having reported nothing further.
    static bool initRegionGraph(KelvQuickSelectData &data);
};

#endif // KELVQUICKSELECTREGIONS_H
