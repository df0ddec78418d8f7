#ifndef KELVTOOLWHITEBALANCE_H
#define KELVTOOLWHITEBALANCE_H

#include "KelvOneShotTool.h"
#include "KelvTableTool.h"

// Auto white balance in one step: the canvas histogram's near-grey pixels (threshold 10)
// give red and blue gains that make their mean colour neutral with green unchanged; the
// gains scale the red and blue curves of a mapping table rendered with the curves
// program. Every application counts the histogram anew, so a replayed step corrects the
// picture it replays on; its stored table is not rendered. A picture without near-grey
// pixels keeps its colours (gains 1) and the user is told. No panel.
//
// The parameter bytes are the table as one block: a big-endian length of 4096, then the
// 1024 floats little-endian. A block of any other length is refused.
class KelvToolWhiteBalance : public KelvTableTool<KelvOneShotTool<>>
{
    Q_OBJECT

public:
    // Without `automatic` the tool renders its table as stored, without counting.
    KelvToolWhiteBalance(QObject *parent, bool automatic);

    void setToolInfo() override;
    // The gains from a fresh histogram, then the table and its upload.
    void preApplyEntire() override;
    void serializeParams(QDataStream &stream) override;
    void deserializeParams(QDataStream &stream) override;

    bool isAutomatic() const { return m_automatic; }
    // Gains that are not finite or not above 0 count as 1.
    void setGains(double red, double blue);
    double getRedGain() const { return m_redGain; }
    double getBlueGain() const { return m_blueGain; }
    // Level x of each colour column times its gain, kept within 0 to 255; the master
    // column is the identity.
    void buildMappingTable();

private:
    // False when the histogram found no near-grey pixel.
    bool countGains();

    bool m_automatic;
    double m_redGain = 1.0;
    double m_greenGain = 1.0;
    double m_blueGain = 1.0;
};

#endif // KELVTOOLWHITEBALANCE_H
