#ifndef KELVTOOLENHANCECOLOR_H
#define KELVTOOLENHANCECOLOR_H

#include "KelvOneShotTool.h"

// Converts the active layer's colours from Adobe RGB (1998) to sRGB in one step: the
// Adobe tone curve (a power of 563/256) decoded, the primaries carried through CIE XYZ
// with the D65 white of both spaces, clamped to the sRGB gamut and sRGB-encoded. No
// panel and no parameters.
class KelvToolEnhanceColor : public KelvOneShotTool<>
{
    Q_OBJECT

public:
    explicit KelvToolEnhanceColor(QObject *parent);

    void setToolInfo() override;
};

#endif // KELVTOOLENHANCECOLOR_H
