#ifndef KELVTOOLCHANNELMIXER_H
#define KELVTOOLCHANNELMIXER_H

#include "KelvFilterTool.h"
#include "KelvToolChannelMixerWidget.h"

#include <QVector4D>

#include <array>

// Rebuilds each output channel from the source red, green and blue: a mixer (x, y, z, w)
// gives the weights of source red, green and blue and a constant, as fractions (1 is
// 100 %). Mixers 0, 1, 2 make red, green and blue; in monochrome mode mixer 3, the grey
// mixer, makes all three and the picture turns grey.
//
// The parameter bytes are the four mixers and the monochrome flag (129 bytes). Batch
// files up to version 20101116 stored steps without the flag (128 bytes): the flag is
// read whenever the bytes hold it, and otherwise keeps its value.
class KelvToolChannelMixer : public KelvFilterTool<KelvToolChannelMixerWidget>
{
    Q_OBJECT

public:
    static constexpr int kGrayMixer = 3;
    // The last batch-file version whose steps carry no monochrome flag.
    static constexpr int kLastVersionWithoutFlag = 20101116;

    explicit KelvToolChannelMixer(QObject *parent);

    void initParamWidget() override;
    void setToolInfo() override;
    void passParamsToShader() override;

    // Index 1 green, 2 blue, 3 grey; 0 and any other index the red mixer.
    void setChannelMixer(int index, const QVector4D &mixer);
    QVector4D getChannelMixer(int index) const;
    void setGray(bool gray) { m_gray = gray; }
    bool isGray() const { return m_gray; }

private:
    static int mixerIndex(int index);

    std::array<QVector4D, 4> m_mixers;
    bool m_gray = false;
};

#endif // KELVTOOLCHANNELMIXER_H
