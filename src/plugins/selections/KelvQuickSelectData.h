#ifndef KELVQUICKSELECTDATA_H
#define KELVQUICKSELECTDATA_H

#include "KelvMaxFlowGraph.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

class IKelvQuickSelectReporter;

// The working data of the quick-select window: the pictures the user marks and sees,
// the regions of the working image and their max-flow graph. The window owns one; the
// worker's phases read and write it while the window keeps its hands off.
struct KelvQuickSelectData
{
    static constexpr int kMaxWorkingWidth = 1536;
    static constexpr int kMaxWorkingHeight = 1536;

    // Mark colours. The phases look only at which colour channel of a marks pixel is
    // non-zero: red foreground, blue background, green boundary.
    static constexpr QRgb kForegroundMark = 0x80FF0000u;
    static constexpr QRgb kBackgroundMark = 0x800000FFu;
    static constexpr QRgb kBoundaryMark = 0x8000FF00u;

    // The rendered document scaled to fit the maximum working size, every alpha 255.
    QImage workingImage;
    // The working colours with the current alpha in the alpha channel.
    QImage matteImage;
    // The selection as opaque gray levels, white selected.
    QImage alphaImage;
    // The user's marks (ARGB, not premultiplied); transparent black where unmarked.
    QImage marksImage;

    // The region of every working pixel, row by row.
    std::vector<int> regionLabels;
    // The signed terminal value each region's node was last given.
    std::vector<int> previousTerminalValues;
    std::vector<int> regionSizes;
    QVector<QColor> regionColors;
    std::unique_ptr<KelvMaxFlowGraph> graph;

    // The Sensitivity value the window hands over when it starts the cut.
    int sensitivity = 10;
    // Set by the GUI thread to end a running phase early.
    std::atomic<bool> stopRequested{false};
    // Where the phases report; not owned, may be null.
    IKelvQuickSelectReporter *reporter = nullptr;

    // Takes a rendered document: scales it to the working size (nearest pixel, aspect
    // kept), makes it opaque and builds the other pictures, then reset().
    void load(const QImage &rendered);
    // White alpha, no marks, the matte the working image; regions and graph stay.
    void reset();
    // Empties the pictures and deletes the graph; the region vectors stay.
    void clear();

    bool isStopRequested() const;
    // True when the working image is not empty and the other pictures match it.
    bool hasPictures() const;
    // True when the regions and the graph belong to the working image.
    bool hasRegionGraph() const;

    // The reporter's calls, skipped without a reporter.
    void reportProgress(const QString &text, int value) const;
    // Reports a finished step; returns false when the phase is to stop.
    bool reportStep(const QString &text, int value) const;
    void reportPainting(bool on) const;
    void reportMessage(const QString &text) const;
    void reportRefresh() const;
    void reportMatteView() const;
};

#endif // KELVQUICKSELECTDATA_H
