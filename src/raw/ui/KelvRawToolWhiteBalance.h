#ifndef KELVRAWTOOLWHITEBALANCE_H
#define KELVRAWTOOLWHITEBALANCE_H

#include "KelvRawColorMappingFilter.h"

#include <array>

class KelvRawToolWhiteBalanceWidget;

// Re-balances red, green and blue through the RGB table from a target colour temperature
// and tint, relative to the picture's as-shot white balance; the factors keep the luma of
// grey. The last tool of the colour chain.
class KELVRAW_EXPORT KelvRawToolWhiteBalance : public KelvRawColorMappingFilter
{
    Q_OBJECT

public:
    explicit KelvRawToolWhiteBalance(QObject *parent);

    QWidget *getWidget() override;
    // The enabled parameter; false without a raw context.
    bool isEnabled() override;
    void updateWidget() override;
    // Scales the RGB table by the factors; leaves the tables alone without a raw context or
    // without a raw picture, whose as-shot balance the factors need.
    void applyToTable(KelvRawColorTable *table) override;

    // The channel multipliers of a daylight temperature (K) and green value, divided by the
    // largest of them.
    static std::array<double, 3> temperatureToMultipliers(double temperature, double green);
    // The red, green and blue factors from an as-shot to a target balance, keeping grey's
    // luma.
    static std::array<double, 3> balanceFactors(double shotTemperature, double shotGreen, double temperature,
                                                double tint);
    // The as-shot multipliers of the last applyToTable.
    std::array<double, 3> getShotMultipliers() const { return m_shot; }

private:
    KelvRawToolWhiteBalanceWidget *m_panel;
    std::array<double, 3> m_shot{{1.0, 1.0, 1.0}};
};

#endif // KELVRAWTOOLWHITEBALANCE_H
