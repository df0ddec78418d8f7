/*
 * Turns a temperature and a tint into one factor per channel and applies the factors to the RGB
 * table. Both balances, as shot and wanted, go from temperature to a daylight chromaticity and
 * from there to RGB multipliers; the quotient of the two gives the factors. The wanted values come
 * from the current parameter block and the as-shot ones from the current picture, so applying
 * needs both.
 */
#include "KelvRawToolWhiteBalance.h"

#include "KelvRawColorTable.h"
#include "KelvRawContext.h"
#include "KelvRawContextManager.h"
#include "KelvRawData.h"
#include "KelvRawParamHandler.h"
#include "KelvRawToolManager.h"
#include "KelvRawToolWhiteBalanceWidget.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Chromaticity x of the daylight locus at T kelvin.
double daylightChromaticityX(double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Three cubics in 1 / T share the range and nearly meet at the borders: at 4000 K the first
    // two both give about 0.3823.
    if (t <= 4000.0)
        return 2.7475e8 / t3 - 985980.0 / t2 + 1174.44 / t + 0.145986;
    if (t <= 7000.0)
        return -4.607e9 / t3 + 2967800.0 / t2 + 99.11 / t + 0.244063;
    return -2.0064e9 / t3 + 1901800.0 / t2 + 247.48 / t + 0.23704;
}

} // namespace

KelvRawToolWhiteBalance::KelvRawToolWhiteBalance(QObject *parent)
    : KelvRawColorMappingFilter(QStringLiteral("White Balance"), KelvRawToolManager::guidFor("20X5"), parent)
    , m_panel(new KelvRawToolWhiteBalanceWidget(this)) // the tool's until a category page takes it
{
    setPanel(m_panel);
    updateWidget();
}

QWidget *KelvRawToolWhiteBalance::getWidget()
{
    return m_panel;
}

bool KelvRawToolWhiteBalance::isEnabled()
{
    const KelvRawParamHandler *params = currentParams();
    return params && params->whiteBalance.enabled;
}

void KelvRawToolWhiteBalance::updateWidget()
{
    if (m_panel)
        m_panel->load();
}

std::array<double, 3> KelvRawToolWhiteBalance::temperatureToMultipliers(double temperature, double green)
{
    const double x = daylightChromaticityX(temperature);
    const double y = 2.87 * x - 3.0 * x * x - 0.275;
    // XYZ for a luminance Y of 1, which is why the middle term of each matrix row below is a bare
    // constant. 6500 K gives x = 0.3128, y = 0.3292, X = 0.950 and Z = 1.088, and so multipliers
    // of about 1, 1, 1.
    const double bigX = x / y;
    const double bigZ = (1.0 - x - y) / y;
    std::array<double, 3> m{{3.24071 * bigX - 1.53726 - 0.498571 * bigZ,
                             -0.969258 * bigX + 1.87599 + 0.0415557 * bigZ,
                             0.0556352 * bigX - 0.203996 + 1.05707 * bigZ}};
    // A larger green value lowers the multiplier: at 6500 K a green of 2 gives about 1, 0.5, 1.
    m[1] /= green;
    const double largest = std::max({m[0], m[1], m[2]});
    for (double &v : m)
        v /= largest;
    return m;
}

std::array<double, 3> KelvRawToolWhiteBalance::balanceFactors(double shotTemperature, double shotGreen,
                                                              double temperature, double tint)
{
    const std::array<double, 3> shot = temperatureToMultipliers(shotTemperature, shotGreen);
    const std::array<double, 3> target = temperatureToMultipliers(temperature, tint);
    // Shot over target, so equal balances give 1, 1, 1. With shot 1, 1, 1 and target 1, 0.5, 1 the
    // quotients are 1, 2, 1, their luma is 0.299 + 1.174 + 0.114 = 1.587, and the factors end as
    // 0.63, 1.26, 0.63: a higher tint turns the picture greener.
    std::array<double, 3> k{{shot[0] / target[0], shot[1] / target[1], shot[2] / target[2]}};
    const double luma = 0.299 * k[0] + 0.587 * k[1] + 0.114 * k[2];
    for (double &v : k)
        v /= luma;
    return k;
}

void KelvRawToolWhiteBalance::applyToTable(KelvRawColorTable *table)
{
    const KelvRawParamHandler *params = currentParams();
    const KelvRawContext *context = KelvRawContextManager::getInstance()->getCurrentContext();
    const KelvRawData *picture = context ? context->getRawData() : nullptr;
    if (!table || !params || !picture)
        return;
    const KelvRawWhiteBalanceParams balance = params->whiteBalance;
    // Set before the factors are tested, so getShotMultipliers is updated even when the table is
    // then left alone.
    m_shot = temperatureToMultipliers(picture->getTemperature(), picture->getGreen());
    const std::array<double, 3> k =
        balanceFactors(picture->getTemperature(), picture->getGreen(), balance.temperature, balance.tint);
    // A zero temperature or tint read from a block gives no usable factors.
    if (!std::all_of(k.begin(), k.end(), [](double v) { return std::isfinite(v) && v >= 0.0; }))
        return;

    const int entries = table->getDimension();
    const double top = entries - 1;
    std::vector<quint16> mapping(size_t(entries), 0);
    // The inner loop refills the whole mapping for each channel; its turns write separate entries,
    // so they can run in parallel. With 256 entries and a factor of 1.5, entry 101 maps to 151.5,
    // cut to 151, and entry 200 would reach 300 and is held at 255.
    for (int c = 0; c < 3; ++c) {
#pragma omp parallel for
        for (int v = 0; v < entries; ++v)
            mapping[size_t(v)] = quint16(qBound(0.0, top * qBound(0.0, v / top * k[size_t(c)], 1.0), top));
        table->mapChannel(0, c, mapping);
    }
    if (balance.temperature != 0.0 || balance.tint != 0.0)
        table->setChanged(0, true);
}
