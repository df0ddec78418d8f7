/*
 * Reduces a picture to a small weighted graph in dependent steps: gradient levels, flooded labels,
 * mean colours, border counts, then edges whose capacity is border length times colour likeness.
 * initRegionGraph drives them and leaves its results in KelvQuickSelectData, where one label
 * indexes sizes, colours and graph nodes alike. The other methods keep no state, so overSegment
 * can run alone on an image. Stop requests are looked at row by row and between steps. A stopped
 * run can leave the data partly rebuilt, so it is usable only after initRegionGraph returned true.
 */
#include "KelvQuickSelectRegions.h"

#include "KelvQuickSelectData.h"

#include <cmath>
#include <utility>

namespace {

// Alpha is left out. The result lies between 0 and 3 * 255 * 255 = 195075, so the sum of two still
// fits an int.
int squaredDistance(QRgb p, QRgb q)
{
    const int r = qRed(p) - qRed(q);
    const int g = qGreen(p) - qGreen(q);
    const int b = qBlue(p) - qBlue(q);
    return r * r + g * g + b * b;
}

// Valid only for 32-bit pixels, hence the conversion to ARGB32 before any row is read.
const QRgb *row(const QImage &image, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y));
}

// The 4-neighbours of pixel u inside a width x height image, in the order left, right,
// up, down; returns how many there are.
int neighbours(int u, int width, int height, int (&out)[4])
{
    const int x = u % width;
    const int y = u / width;
    int count = 0;
    if (x > 0)
        out[count++] = u - 1;
    if (x + 1 < width)
        out[count++] = u + 1;
    if (y > 0)
        out[count++] = u - width;
    if (y + 1 < height)
        out[count++] = u + width;
    return count;
}

// Pairs of touching regions a < b with their shared border count, kept in the list of
// a in the order of first encounter.
using Adjacency = std::vector<std::vector<std::pair<int, int>>>;

// Filing the pair under its smaller label makes (3, 7) and (7, 3) the same entry, so a border is
// counted once however it is met.
void addBorderPair(Adjacency &adjacency, int first, int second)
{
    if (first == second)
        return;
    const int a = qMin(first, second);
    const int b = qMax(first, second);
    for (auto &pair : adjacency[size_t(a)]) {
        if (pair.first == b) {
            ++pair.second;
            return;
        }
    }
    adjacency[size_t(a)].emplace_back(b, 1);
}

} // namespace

std::vector<int> KelvQuickSelectRegions::gradient(const QImage &image, const std::atomic<bool> *stop)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<int> result(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        if (stop && stop->load(std::memory_order_relaxed))
            return {};
        const QRgb *line = row(pixels, y);
        const QRgb *up = row(pixels, qMax(y - 1, 0));
        const QRgb *down = row(pixels, qMin(y + 1, height - 1));
        int *out = result.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            out[x] = squaredDistance(line[qMin(x + 1, width - 1)], line[qMax(x - 1, 0)])
                + squaredDistance(down[x], up[x]);
    }
    return result;
}

int KelvQuickSelectRegions::overSegment(const QImage &image, std::vector<int> &labels, const std::atomic<bool> *stop)
{
    return floodRegions(gradient(image, stop), image.width(), image.height(), labels, stop);
}

// For one row with levels 5 3 4 2 the scan starts at 5, descends to 3 and makes it region 0, which
// climbs to 5 and 4 but not down to 2. The last pixel then becomes region 1, giving the labels 0 0
// 0 1.
int KelvQuickSelectRegions::floodRegions(const std::vector<int> &levels, int width, int height,
                                         std::vector<int> &labels, const std::atomic<bool> *stop)
{
    const int size = width * height;
    labels.assign(size_t(size), -1);
    // Also catches the empty result of a stopped gradient; the labels then stay -1.
    if (levels.size() != size_t(size))
        return 0;

    int regions = 0;
    std::vector<int> queue;
    int around[4];
    for (int i = 0; i < size; ++i) {
        if (i % width == 0 && stop && stop->load(std::memory_order_relaxed))
            return 0;
        if (labels[size_t(i)] != -1)
            continue;
        // Descent: walk to the first strictly lower unlabelled neighbour until none is
        // left; that pixel starts a region, whose flood then climbs and crosses plateaus.
        queue.clear();
        // One queue serves both phases: during the descent it holds the path walked, afterwards
        // the flood's frontier.
        queue.push_back(i);
        bool flood = false;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int u = queue[head];
            const int level = levels[size_t(u)];
            const int count = neighbours(u, width, height, around);
            if (!flood) {
                bool lower = false;
                for (int k = 0; k < count && !lower; ++k) {
                    const int v = around[k];
                    if (labels[size_t(v)] == -1 && levels[size_t(v)] < level) {
                        queue.push_back(v);
                        lower = true;
                    }
                }
                if (!lower) {
                    labels[size_t(u)] = regions++;
                    // Queued a second time so that the next step visits it in flood mode; the
                    // first visit only ended the descent.
                    queue.push_back(u);
                    flood = true;
                }
                continue;
            }
            for (int k = 0; k < count; ++k) {
                const int v = around[k];
                // The level is compared with the pixel being expanded, not with the region's
                // start, so a flood goes up or level but never down. The descent path rises from
                // the start pixel, so the flood takes it back and pixel i is sure to get a label.
                if (labels[size_t(v)] == -1 && levels[size_t(v)] >= level) {
                    labels[size_t(v)] = labels[size_t(u)];
                    queue.push_back(v);
                }
            }
        }
    }
    return regions;
}

// Colours that differ by 51 in one channel give 0.2 * 0.2 = 0.04 and 10000 * exp(-0.04), cut to
// 9607. Likeness makes an edge dear, so a cut prefers borders between unlike colours.
int KelvQuickSelectRegions::edgeWeight(const QColor &p, const QColor &q)
{
    // Channels as fractions; r / 255 in double equals the toolkit's 16-bit fraction.
    const double r = (p.red() - q.red()) / 255.0;
    const double g = (p.green() - q.green()) / 255.0;
    const double b = (p.blue() - q.blue()) / 255.0;
    return int(std::trunc(10000.0 * std::exp(-(r * r + g * g + b * b))));
}

bool KelvQuickSelectRegions::initRegionGraph(KelvQuickSelectData &data)
{
    const QString text = tr("Initializing ..");
    data.reportPainting(false);
    if (!data.reportStep(text, 0))
        return false;

    const QImage image = data.workingImage.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    if (!data.reportStep(text, 10))
        return false;

    const int regions = overSegment(image, data.regionLabels, &data.stopRequested);
    // After a stop some labels may still be -1, which must not be used as an index below.
    if (data.isStopRequested())
        return false;
    data.previousTerminalValues.assign(size_t(regions), 0);
    if (!data.reportStep(text, 20))
        return false;

    std::vector<int> redSums(size_t(regions), 0);
    std::vector<int> greenSums(size_t(regions), 0);
    std::vector<int> blueSums(size_t(regions), 0);
    data.regionSizes.assign(size_t(regions), 0);
    if (!data.reportStep(text, 30))
        return false;

    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return false;
        const QRgb *line = row(image, y);
        const int *labels = data.regionLabels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const size_t region = size_t(labels[x]);
            redSums[region] += qRed(line[x]);
            greenSums[region] += qGreen(line[x]);
            blueSums[region] += qBlue(line[x]);
            ++data.regionSizes[region];
        }
    }
    if (!data.reportStep(text, 40))
        return false;

    data.regionColors.resize(regions);
    for (int r = 0; r < regions; ++r) {
        // Never zero, because each region holds at least the pixel it started from.
        const int size = data.regionSizes[size_t(r)];
        data.regionColors[r] = QColor(redSums[size_t(r)] / size, greenSums[size_t(r)] / size,
                                      blueSums[size_t(r)] / size, 255);
    }
    if (!data.reportStep(text, 50))
        return false;

    Adjacency adjacency(static_cast<size_t>(regions));
    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return false;
        const int *labels = data.regionLabels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            // Looking only left and up meets each touching pixel pair once; looking all four ways
            // would double the counts.
            if (x >= 1)
                addBorderPair(adjacency, labels[x - 1], labels[x]);
            if (y >= 1)
                addBorderPair(adjacency, labels[x - width], labels[x]);
        }
    }
    if (!data.reportStep(text, 60))
        return false;

    // Drops the old graph before the new one is allocated, so the two never take memory together.
    data.graph.reset();
    if (!data.reportStep(text, 70))
        return false;

    // Regions are connected areas of a plane, so there are fewer than three touching pairs per
    // region and 6 * regions is well above their number.
    data.graph = std::make_unique<KelvMaxFlowGraph>(regions, 6 * regions);
    data.graph->addNodes(regions);
    if (!data.reportStep(text, 80))
        return false;

    for (int a = 0; a < regions; ++a) {
        const QColor &colorA = data.regionColors[a];
        for (const auto &[b, count] : adjacency[size_t(a)]) {
            // A border of 3 pixel pairs between equal colours costs 3 * 10000 = 30000. The product
            // is taken in 64 bits because a long border could overflow an int.
            const qint64 capacity = qint64(count) * edgeWeight(data.regionColors[b], colorA);
            data.graph->addEdge(a, b, capacity, capacity);
        }
    }
    if (data.isStopRequested())
        return false;
    data.reportProgress(tr("Initialize done."), 0);
    data.reportPainting(true);
    return true;
}
