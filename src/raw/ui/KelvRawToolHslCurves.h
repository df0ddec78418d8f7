#ifndef KELVRAWTOOLHSLCURVES_H
#define KELVRAWTOOLHSLCURVES_H

#include "KelvRawToolCurves.h"

// Maps the hue, saturation and lightness channels of the HSL table through one curve each;
// the fourth curve is kept but has no effect.
class KELVRAW_EXPORT KelvRawToolHslCurves : public KelvRawToolCurves
{
    Q_OBJECT

public:
    explicit KelvRawToolHslCurves(QObject *parent);
};

#endif // KELVRAWTOOLHSLCURVES_H
