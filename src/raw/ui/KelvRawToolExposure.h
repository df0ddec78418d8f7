#ifndef KELVRAWTOOLEXPOSURE_H
#define KELVRAWTOOLEXPOSURE_H

#include "KelvRawColorMappingFilter.h"

struct KelvRawExposureParams;
class KelvRawToolExposureWidget;

// Exposure, contrast and brightness through the RGB table, gamma through the lightness
// channel of the HSL table. Positive exposure is a linear gain up to 1.99, negative
// exposure a power curve with exponent 1 / (1 + exposure); contrast is an S-curve around
// the middle and brightness lifts the values towards 1.
class KELVRAW_EXPORT KelvRawToolExposure : public KelvRawColorMappingFilter
{
    Q_OBJECT

public:
    explicit KelvRawToolExposure(QObject *parent);

    QWidget *getWidget() override;
    // Whether exposure, brightness or contrast is not 0 or gamma not 1; false without a
    // raw context.
    bool isEnabled() override;
    void updateWidget() override;
    // Rewrites the RGB table and the lightness channel of the HSL table from the current
    // parameters; nothing without a raw context.
    void applyToTable(KelvRawColorTable *table) override;

    // The RGB transform of one value (0 to 1) before it is scaled, clamped and truncated.
    static double mapRgb(double value, const KelvRawExposureParams &params);

private:
    KelvRawToolExposureWidget *m_panel;
};

#endif // KELVRAWTOOLEXPOSURE_H
