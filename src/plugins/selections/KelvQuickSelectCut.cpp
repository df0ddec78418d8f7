/*
 * Turns the user's marks into a black and white alpha by a minimum cut over the regions of the
 * working image. Control runs one way: mark bits are gathered per region, the mean colours of
 * marked regions are clustered for each side, every region gets a terminal capacity from its
 * distance to both cluster sets, and the cut is painted back pixel by pixel and smoothed. A
 * region's index is also its graph node and its place in all the region vectors. Terminal
 * capacities outlive a cut, so they are changed only as differences from the remembered values.
 * The stop flag is tested between steps and inside the long loops.
 */
#include "KelvQuickSelectCut.h"

#include "KelvQuickSelectData.h"
#include "KelvQuickSelectSmoothing.h"
#include "KelvRandom.h"

#include <cmath>

namespace {

// Bits a marked pixel adds to its region's mark, by the mark's colour channel.
constexpr quint32 kRedBits = 0xFFFF0000u;
constexpr quint32 kGreenBits = 0xFF00FF00u;
constexpr quint32 kBlueBits = 0xFF0000FFu;
// The red bits contain this mask, the blue bits contain the next one and the green bits contain
// neither. A region with only green marks therefore joins no colour list and gets no fixed
// terminal value.
constexpr quint32 kForegroundBits = 0x00FF0000u;
constexpr quint32 kBackgroundBits = 0x000000FFu;
// Region loops test the stop request once per this many regions.
constexpr int kRegionsPerStopTest = 4096;
// Colour-centroid comparisons per k-means round above which the assignment runs in
// parallel.
constexpr size_t kParallelWork = 65536;

// Enough for comparing distances, so no root is taken. The largest result, 3 * 255 * 255 = 195075,
// fits an int easily.
int cutSquaredDistance(const KelvQuickSelectCut::Centroid &color, const KelvQuickSelectCut::Centroid &centroid)
{
    const int r = color[0] - centroid[0];
    const int g = color[1] - centroid[1];
    const int b = color[2] - centroid[2];
    return r * r + g * g + b * b;
}

// Changes a region's terminal capacity from its previous value to value.
void setTerminal(KelvQuickSelectData &data, int region, int value)
{
    // The graph can only add to a capacity, so the new value goes in as source and the old one as
    // sink. Going from 500 to -200 adds -200 - 500 = -700 and leaves -200. This holds only while
    // the remembered value equals the node's real capacity, so a change made past this function
    // would shift all later ones.
    int &previous = data.previousTerminalValues[size_t(region)];
    data.graph->addTerminalWeights(region, value, previous);
    previous = value;
}

// The OR of the bits of every marked pixel of each region; empty when stopped.
std::vector<quint32> regionMarks(const KelvQuickSelectData &data)
{
    const int width = data.workingImage.width();
    const int height = data.workingImage.height();
    // Every label must lie between 0 and the number of regions - 1, as it indexes this vector
    // unchecked.
    std::vector<quint32> marks(data.regionSizes.size(), 0);
    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return {};
        const QRgb *line = reinterpret_cast<const QRgb *>(data.marksImage.constScanLine(y));
        const int *labels = data.regionLabels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const QRgb mark = line[x];
            if (!mark)
                continue;
            // One marked pixel is enough to mark its whole region, and marks of different colours
            // in one region add up.
            quint32 &bits = marks[size_t(labels[x])];
            if (qRed(mark))
                bits |= kRedBits;
            if (qGreen(mark))
                bits |= kGreenBits;
            if (qBlue(mark))
                bits |= kBlueBits;
        }
    }
    return marks;
}

// Alpha white for regions on the source side of the cut, black for the sink side;
// false when stopped.
bool writeCut(KelvQuickSelectData &data)
{
    const int width = data.workingImage.width();
    const int height = data.workingImage.height();
    for (int y = 0; y < height; ++y) {
        if (data.isStopRequested())
            return false;
        QRgb *alpha = reinterpret_cast<QRgb *>(data.alphaImage.scanLine(y));
        const int *labels = data.regionLabels.data() + size_t(y) * size_t(width);
        // The label serves directly as node id. The answer is meaningful only after maxflow() has
        // run, as before that every node counts as source side and the picture would be all white.
        for (int x = 0; x < width; ++x)
            alpha[x] = data.graph->isSinkSide(labels[x]) ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return true;
}

} // namespace

// Both sides get the same number of clusters even if one has fewer colours: 3 and 10 marked
// regions give 10 clusters each, 3 and 200 give 64. The smaller side then starts with repeated
// centroids.
int KelvQuickSelectCut::clusterCount(int foreground, int background)
{
    return qMin(kMaxClusters, qMax(foreground, background));
}

KelvQuickSelectCut::Centroid KelvQuickSelectCut::channels(const QColor &color)
{
    return {color.red(), color.green(), color.blue()};
}

// The result is -1 without centroids, which is no distance; cutRegionGraph() always passes at
// least one.
int KelvQuickSelectCut::nearestDistance(const Centroid &color, const std::vector<Centroid> &centroids)
{
    int best = -1;
    for (const Centroid &centroid : centroids) {
        const int distance = cutSquaredDistance(color, centroid);
        if (best < 0 || distance < best)
            best = distance;
    }
    return best;
}

// All rounds are run, with no early end when the centroids settle. Of two equal centroids the
// lower index takes all the members, so the other becomes black and may attract dark colours in
// the next round. After a stop the centroids hold the state of the last full round.
bool KelvQuickSelectCut::kMeans(const std::vector<Centroid> &colors, std::vector<Centroid> &centroids, int rounds,
                                const KelvQuickSelectData &data)
{
    const size_t clusters = centroids.size();
    if (clusters == 0)
        return true;
    std::vector<int> nearest(colors.size());
    for (int round = 0; round < rounds; ++round) {
        if (data.isStopRequested())
            return false;
        // The nearest centroid of every colour; the sums follow in colour order.
        const int count = int(colors.size());
#pragma omp parallel for if (size_t(count) * clusters > kParallelWork)
        // Each iteration writes only its own element of nearest and reads centroids that stay
        // fixed during the loop, so the threads need no lock and the result does not depend on
        // their number.
        for (int i = 0; i < count; ++i) {
            const Centroid &color = colors[size_t(i)];
            int index = 0;
            int best = cutSquaredDistance(color, centroids[0]);
            for (size_t c = 1; c < clusters; ++c) {
                const int distance = cutSquaredDistance(color, centroids[c]);
                if (distance < best) {
                    best = distance;
                    index = int(c);
                }
            }
            nearest[size_t(i)] = index;
        }
        std::vector<std::array<qint64, 3>> sums(clusters, {0, 0, 0});
        std::vector<qint64> counts(clusters, 0);
        for (size_t i = 0; i < colors.size(); ++i) {
            const size_t c = size_t(nearest[i]);
            for (size_t channel = 0; channel < 3; ++channel)
                sums[c][channel] += colors[i][channel];
            ++counts[c];
        }
        for (size_t c = 0; c < clusters; ++c) {
            // A centroid without members divides 0 by 1 here instead of dividing by zero.
            const qint64 divisor = qMax<qint64>(1, counts[c]);
            for (int channel = 0; channel < 3; ++channel)
                centroids[c][size_t(channel)] = int(sums[c][size_t(channel)] / divisor);
        }
    }
    return true;
}

// Positive values pull towards the foreground, negative ones towards the background. Sensitivity
// 10, size 100 and distances 100 and 300 give 1000 * 10 * 10 * 200 / 400 = 50000. The distance
// quotient stays within -1 and 1, so the magnitude is at most 1000 * sensitivity * sqrt(size). A
// spread of at least 1 makes two zero distances give 0.
int KelvQuickSelectCut::terminalValue(int sensitivity, int size, int toForeground, int toBackground)
{
    const double spread = qMax(1.0, double(toForeground) + double(toBackground));
    return int(std::trunc(1000.0 * sensitivity * std::sqrt(double(size)) * (double(toBackground) - toForeground)
                          / spread));
}

bool KelvQuickSelectCut::cutRegionGraph(KelvQuickSelectData &data)
{
    if (!data.hasPictures() || !data.hasRegionGraph())
        return false;
    const QString text = tr("Marking..");
    data.reportPainting(false);
    if (!data.reportStep(text, 0))
        return false;

    const std::vector<quint32> marks = regionMarks(data);
    // The flag is asked rather than the vector's size, because the loop below indexes marks by
    // region and must not run on the empty result of a stopped scan.
    if (data.isStopRequested())
        return false;
    if (!data.reportStep(text, 10))
        return false;

    const int regions = int(data.regionSizes.size());
    std::vector<Centroid> colors(static_cast<size_t>(regions));
    std::vector<Centroid> foreground;
    std::vector<Centroid> background;
    for (int r = 0; r < regions; ++r) {
        // Colours are kept for all regions, not just marked ones, since each region's distances
        // are needed later. A region marked both ways enters both lists.
        colors[size_t(r)] = channels(data.regionColors[r]);
        if (marks[size_t(r)] & kForegroundBits)
            foreground.push_back(colors[size_t(r)]);
        if (marks[size_t(r)] & kBackgroundBits)
            background.push_back(colors[size_t(r)]);
    }
    if (!data.reportStep(text, 20))
        return false;
    // Besides telling the user, this keeps the random draws below from taking a remainder by zero.
    // Neither the graph nor a picture has been touched yet.
    if (foreground.empty() || background.empty()) {
        data.reportMessage(foreground.empty() ? tr("Please mark foreground objects.")
                                                : tr("Please mark background regions."));
        data.reportProgress(tr("Mark done"), 0);
        data.reportPainting(true);
        return false;
    }

    const int clusters = clusterCount(int(foreground.size()), int(background.size()));
    KelvRandom::srand(0);
    if (!data.reportStep(text, 30))
        return false;

    std::vector<Centroid> foregroundCentroids(static_cast<size_t>(clusters));
    std::vector<Centroid> backgroundCentroids(static_cast<size_t>(clusters));
    for (size_t i = 0; i < size_t(clusters); ++i) {
        // Draws alternate between the two sides, so reordering them would change which colours
        // start the clusters. The same colour may be drawn more than once.
        foregroundCentroids[i] = foreground[size_t(KelvRandom::rand()) % foreground.size()];
        backgroundCentroids[i] = background[size_t(KelvRandom::rand()) % background.size()];
    }
    if (!data.reportStep(text, 40))
        return false;

    // The rounds grow with the clusters: 10 clusters take 40 rounds, 64 take 256.
    if (!kMeans(foreground, foregroundCentroids, 4 * clusters, data)
        || !kMeans(background, backgroundCentroids, 4 * clusters, data))
        return false;
    if (!data.reportStep(text, 50))
        return false;

    const int sensitivity = data.sensitivity;
    for (int r = 0; r < regions; ++r) {
        if (r % kRegionsPerStopTest == 0 && data.isStopRequested())
            return false;
        const Centroid &color = colors[size_t(r)];
        // Every region is set again, marked or not, so a fixed value left by a mark of an earlier
        // cut disappears here.
        setTerminal(data, r,
                    terminalValue(sensitivity, data.regionSizes[size_t(r)], nearestDistance(color, foregroundCentroids),
                                  nearestDistance(color, backgroundCentroids)));
    }
    if (!data.reportStep(text, 60))
        return false;

    // A region marked both ways ends as background.
    for (int r = 0; r < regions; ++r) {
        // This must follow the loop above, as setTerminal() replaces the value and the
        // colour-based one would otherwise win. At sensitivity 10 even a region filling the
        // largest working picture reaches only 15360000, well below the fixed 100000000.
        if (marks[size_t(r)] & kForegroundBits)
            setTerminal(data, r, kMarkedTerminal);
        if (marks[size_t(r)] & kBackgroundBits)
            setTerminal(data, r, -kMarkedTerminal);
    }
    if (!data.reportStep(text, 70))
        return false;

    // maxflow() takes no stop flag, so the flag is tested right before and right after it.
    if (data.isStopRequested())
        return false;
    data.graph->maxflow();
    if (data.isStopRequested() || !writeCut(data))
        return false;
    if (!data.reportStep(text, 80))
        return false;

    if (!KelvQuickSelectSmoothing::smoothAlpha(data, kSmoothingRounds, true, text, {90, 100}))
        return false;
    data.reportProgress(tr("Mark done"), 0);
    data.reportPainting(true);
    data.reportRefresh();
    return true;
}
