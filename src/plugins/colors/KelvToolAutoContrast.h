#ifndef KELVTOOLAUTOCONTRAST_H
#define KELVTOOLAUTOCONTRAST_H

#include "KelvOneShotTool.h"
#include "KelvTableTool.h"

class KelvHistogram;

// Auto contrast: stretches the tonal range of the active layer in one step. The gray
// levels below which 0.5 % and above which 0.5 % of the canvas view's pixels lie map
// linearly onto 0 to 255 through the master column of a mapping table (the colour
// columns stay the identity), rendered with the curves program. No panel and no
// parameters: its parameter bytes are empty.
//
// Every render counts the canvas histogram anew from the picture as it is then, so a
// stale histogram (the histogram panel hidden during an edit) is never used, and a
// replayed step (undo, batch, repeating the last filter) stretches the pixels it
// replays on just as the first run did.
class KelvToolAutoContrast : public KelvTableTool<KelvOneShotTool<>>
{
    Q_OBJECT

public:
    explicit KelvToolAutoContrast(QObject *parent);

    void setToolInfo() override;
    // The table from a fresh histogram, then its upload.
    void preApplyEntire() override;

    // The table of `histogram`'s clip levels.
    void buildMappingTable(const KelvHistogram &histogram);
    // The table value of `level` in `column` between the clip levels lo and hi: the
    // master column stretched (+0.5, so that the upload's truncation rounds), the others
    // and lo >= hi the identity.
    static float interpolate(int level, int column, int lo, int hi);

private:
    // The canvas histogram of the tool's document, counted now; empty without a canvas.
    KelvHistogram countHistogram();
};

#endif // KELVTOOLAUTOCONTRAST_H
