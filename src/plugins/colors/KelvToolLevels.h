#ifndef KELVTOOLLEVELS_H
#define KELVTOOLLEVELS_H

#include "KelvFilterTool.h"
#include "KelvLevelsParameter.h"
#include "KelvTableTool.h"
#include "KelvToolLevelsWidget.h"

#include <array>

// Levels: per colour channel, input levels from a black point to a white point map onto
// an output range through a midtone exponent; the RGB record is a master curve over all
// three channels. The records become the mapping table on the CPU, and the curves
// program looks every pixel up in it.
//
// The records run in the panel's channel list order (0 Red, 1 Green, 2 Blue, 3 RGB) and
// so do the table's columns. The parameter bytes are the four records (input low, gamma,
// input high, output low, output high each), the current channel and the table's 4096
// raw bytes: 4196 bytes. A stored step renders its stored table, not one rebuilt from
// its records; the table is rebuilt on every activation and by the panel.
class KelvToolLevels : public KelvTableTool<KelvFilterTool<KelvToolLevelsWidget>>
{
    Q_OBJECT

public:
    using Parameter = KelvLevelsParameter;
    static constexpr int kRecords = 4;
    static constexpr int kMasterRecord = 3;

    explicit KelvToolLevels(QObject *parent);

    void initParamWidget() override;
    void initParams() override;
    void setToolInfo() override;

    // The table value of input level x for record `column`.
    float interpolate(int x, int column) const;
    void buildMappingTable();
    // The four records, which the panel edits in place.
    Parameter *getParameter() { return m_records.data(); }
    // The channel the panel shows, numbered 0 RGB, 1 red, 2 green, 3 blue; stored in the
    // parameter bytes, without effect on the rendering.
    void setCurrentChannel(int channel) { m_currentChannel = channel; }
    int getCurrentChannel() const { return m_currentChannel; }

private:
    std::array<Parameter, kRecords> m_records;
    int m_currentChannel = 0;
};

#endif // KELVTOOLLEVELS_H
