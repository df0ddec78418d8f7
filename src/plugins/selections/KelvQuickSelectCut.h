#ifndef KELVQUICKSELECTCUT_H
#define KELVQUICKSELECTCUT_H

#include <QColor>
#include <QCoreApplication>
#include <QVector>

#include <array>
#include <vector>

struct KelvQuickSelectData;

// The mark phase of quick select: the user's foreground and background marks become a
// hard segmentation by a graph cut of the regions, smoothed along the cut.
class KelvQuickSelectCut
{
    Q_DECLARE_TR_FUNCTIONS(KelvQuickSelectCut)

public:
    static constexpr int kMaxClusters = 64;
    static constexpr int kMarkedTerminal = 100000000;
    static constexpr int kSmoothingRounds = 4;

    // A colour as red, green and blue, 0 ... 255.
    using Centroid = std::array<int, 3>;

    static Centroid channels(const QColor &color);

    // Clusters the colours into the given initial centroids with rounds of k-means: each
    // colour joins the nearest centroid (the lower index on a tie), then each centroid
    // becomes its members' integer mean, (0, 0, 0) without members. Returns false when
    // stopped.
    static bool kMeans(const std::vector<Centroid> &colors, std::vector<Centroid> &centroids, int rounds,
                       const KelvQuickSelectData &data);

    // The number of clusters on each side: the larger count of marked colours, at most
    // kMaxClusters.
    static int clusterCount(int foreground, int background);

    // The smallest squared distance from the colour to a centroid.
    static int nearestDistance(const Centroid &color, const std::vector<Centroid> &centroids);

    // The signed terminal value of a region of size pixels whose mean colour lies at
    // squared distances toForeground and toBackground from the two cluster sets.
    static int terminalValue(int sensitivity, int size, int toForeground, int toBackground);

    // Clusters the marked colours, sets the regions' terminal capacities, cuts the graph
    // and writes alpha, matte and boundary, reporting "Marking..". Without foreground or
    // without background marks it tells the user and changes nothing. Returns false
    // when it did not complete.
    static bool cutRegionGraph(KelvQuickSelectData &data);
};

#endif // KELVQUICKSELECTCUT_H
