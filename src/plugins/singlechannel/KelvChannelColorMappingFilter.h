#ifndef KELVCHANNELCOLORMAPPINGFILTER_H
#define KELVCHANNELCOLORMAPPINGFILTER_H

#include "KelvToolSingleChannelFilter.h"

#include <QtGui/qopengl.h>

#include <array>

class KelvHistoryMemo;

// The base of the mask filters: every mask level is mapped through a 256-entry table
// that the derived tool fills. The table goes to the program as a one-dimensional
// luminance texture on unit 2, uploaded again before every preview and full render.
class KelvChannelColorMappingFilter : public KelvToolSingleChannelFilter
{
    Q_OBJECT

public:
    static constexpr int kLevels = 256;
    static constexpr int kTableUnit = 2;

    explicit KelvChannelColorMappingFilter(QObject *parent);
    ~KelvChannelColorMappingFilter() override;

    void passTextures() override;
    void passParamsToShader() override;
    void preApply() override;
    void postApply() override;
    void preApplyEntire() override;
    void postApplyEntire() override;

    void initMappingTableTexture();
    // The table as bytes, each entry truncated toward zero.
    void updateMappingTableTexture();
    float *getMappingTable() { return m_mappingTable.data(); }
    GLuint tableTexture() const { return m_tableTexture; }

protected:
    // The document's pending step first, then `memo`, so that undo takes them in order.
    void pushMaskMemo(KelvHistoryMemo *memo);

    std::array<float, kLevels> m_mappingTable{};

private:
    GLuint m_tableTexture = 0;
};

#endif // KELVCHANNELCOLORMAPPINGFILTER_H
