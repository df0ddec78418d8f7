#ifndef KELVCHANNELLEVELS_H
#define KELVCHANNELLEVELS_H

#include "KelvChannelLevelsWidget.h"
#include "KelvChannelPanelTool.h"
#include "KelvLevelsParameter.h"

#include <array>

// Mask Levels: the mask mapped through input black and white points, a gamma and an
// output range, set in the panel. Of the four records (red, green, blue, RGB, as the
// panel's hidden channel list orders them) the RGB one is edited and used. Every
// activation starts from the defaults; OK records the whole mask and applies.
class KelvChannelLevels : public KelvChannelPanelTool<KelvChannelLevelsWidget>
{
    Q_OBJECT

public:
    using Parameter = KelvLevelsParameter;
    static constexpr int kRecords = 4;
    static constexpr int kRgbRecord = 3;

    explicit KelvChannelLevels(QObject *parent);

    void initParamWidget() override;
    void initParams() override;
    void setToolInfo() override;
    void ok() override;

    // Entry j of the table: level j through the RGB record.
    void buildMappingTable();
    Parameter *getParameter() { return m_parameters.data(); }
    void setChannel(int channel) { m_channel = channel; }
    int channel() const { return m_channel; }

private:
    std::array<Parameter, kRecords> m_parameters{};
    int m_channel = 0; // 0 RGB, 1 red, 2 green, 3 blue
};

#endif // KELVCHANNELLEVELS_H
