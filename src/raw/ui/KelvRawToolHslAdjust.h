#ifndef KELVRAWTOOLHSLADJUST_H
#define KELVRAWTOOLHSLADJUST_H

#include "KelvRawColorMappingFilter.h"

class KelvRawToolHslWidget;

// Rotates the hue and shifts saturation and lightness of the whole picture through the HSL
// table; the hue wraps around, saturation and lightness saturate.
class KELVRAW_EXPORT KelvRawToolHslAdjust : public KelvRawColorMappingFilter
{
    Q_OBJECT

public:
    explicit KelvRawToolHslAdjust(QObject *parent);

    QWidget *getWidget() override;
    // Whether hue, saturation or lightness is not 0; false without a raw context.
    bool isEnabled() override;
    void updateWidget() override;
    // Rewrites the HSL table from the current parameters; nothing without a raw context.
    void applyToTable(KelvRawColorTable *table) override;

private:
    KelvRawToolHslWidget *m_panel;
};

#endif // KELVRAWTOOLHSLADJUST_H
