/*
 * Applies exposure, contrast, brightness and gamma by rewriting the color tables in place.
 * applyToTable() takes a copy of the current parameters, sends the RGB values through mapRgb() and
 * the HSL lightness through a power curve, then marks the tables whose settings are not neutral.
 * As it starts from what the tables already hold, running it twice applies the mapping twice.
 */
#include "KelvRawToolExposure.h"

#include "KelvRawColorTable.h"
#include "KelvRawParamHandler.h"
#include "KelvRawToolExposureWidget.h"
#include "KelvRawToolManager.h"

#include <QtGlobal>

#include <cmath>
#include <vector>

namespace {

// D x e clamped to 0 ... D, truncated toward zero.
quint16 exposureTableValue(double e, double top)
{
    return quint16(qBound(0.0, top * e, top));
}

} // namespace

KelvRawToolExposure::KelvRawToolExposure(QObject *parent)
    : KelvRawColorMappingFilter(QStringLiteral("Exposure"), KelvRawToolManager::guidFor("20X2"), parent)
    , m_panel(new KelvRawToolExposureWidget(this)) // the tool's until a category page takes it
{
    setPanel(m_panel);
    updateWidget();
}

QWidget *KelvRawToolExposure::getWidget()
{
    return m_panel;
}

bool KelvRawToolExposure::isEnabled()
{
    const KelvRawParamHandler *params = currentParams();
    if (!params)
        return false;
    const KelvRawExposureParams &p = params->exposure;
    // These are the neutral values, at which the mappings are the identity.
    return p.exposure != 0.0 || p.gamma != 1.0 || p.brightness != 0.0 || p.contrast != 0.0;
}

void KelvRawToolExposure::updateWidget()
{
    if (m_panel)
        m_panel->load();
}

double KelvRawToolExposure::mapRgb(double value, const KelvRawExposureParams &params)
{
    const double gain = params.exposure + 1.0;
    // Exposure 0.5 gives gain 1.5 and takes 0.4 to 0.6; exposure -0.5 gives exponent 2 and takes
    // 0.4 to 0.16. Exposure must stay above -1, or the gain is no longer positive.
    double e = gain > 1.0 ? value * gain : std::pow(value, 1.0 / gain);
    // Without this cap 1.0 - e could turn negative, and pow() of a negative base with a fractional
    // exponent is NaN.
    if (e >= 1.0)
        e = 1.0;
    const double s = std::pow(2.0, params.contrast / 100.0);
    // Contrast 100 gives s = 2: 0.25 falls to 0.125, 0.75 rises to 0.875, and 0.5 stays put.
    e = e > 0.5 ? 1.0 - 0.5 * std::pow(2.0 * (1.0 - e), s) : 0.5 * std::pow(2.0 * e, s);
    const double k = std::pow(2.0, params.brightness / 100.0);
    // Brightness 100 gives k = 2 and takes 0.5 to 0.75; 0 and 1 stay fixed.
    return 1.0 - std::pow(1.0 - e, k);
}

void KelvRawToolExposure::applyToTable(KelvRawColorTable *table)
{
    const KelvRawParamHandler *handler = currentParams();
    if (!table || !handler)
        return;
    const KelvRawExposureParams params = handler->exposure;
    const int count = table->getDimension() * KelvRawColorTable::kChannels;
    const double top = table->getDimension() - 1;

    // Every new value is a function of the stored one: each stored value is worked out
    // once, not once per entry and channel.
    const int entries = table->getDimension();
    std::vector<quint16> mapped(static_cast<size_t>(entries));
#pragma omp parallel for
    for (int v = 0; v < entries; ++v)
        mapped[size_t(v)] = exposureTableValue(mapRgb(v / top, params), top);
    quint16 *rgb = table->getTable(0);
#pragma omp parallel for
    // Stored values serve as indexes, so each must be below the table's dimension.
    for (int i = 0; i < count; ++i)
        rgb[i] = mapped[rgb[i]];

    quint16 *hsl = table->getTable(1);
    const double power = 1.0 / params.gamma;
#pragma omp parallel for
    for (int e = 0; e < entries; ++e) {
        quint16 &lightness = hsl[e * KelvRawColorTable::kChannels + 2];
        // Gamma 2 gives power 0.5, so a lightness of a quarter of the range becomes half. Gamma
        // must not be 0.
        lightness = exposureTableValue(std::pow(lightness / top, power), top);
    }

    // Marks are only set here, never cleared, so one set earlier survives.
    if (params.exposure != 0.0 || params.brightness != 0.0 || params.contrast != 0.0)
        table->setChanged(0, true);
    if (params.gamma != 1.0)
        table->setChanged(1, true);
}
