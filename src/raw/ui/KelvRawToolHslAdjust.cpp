/*
 * Adds one global hue, saturation and lightness offset to table 1 of the colour table. The panel
 * writes the offsets into the current parameter block; applyToTable reads them from there and
 * rewrites the entries in place, so the result builds on what the table already held.
 */
#include "KelvRawToolHslAdjust.h"

#include "KelvRawColorTable.h"
#include "KelvRawParamHandler.h"
#include "KelvRawToolHslWidget.h"
#include "KelvRawToolManager.h"

#include <QtGlobal>

#include <cmath>

KelvRawToolHslAdjust::KelvRawToolHslAdjust(QObject *parent)
    : KelvRawColorMappingFilter(QStringLiteral("HSL"), KelvRawToolManager::guidFor("2001"), parent)
    , m_panel(new KelvRawToolHslWidget(this)) // the tool's until a category page takes it
{
    setPanel(m_panel);
    updateWidget();
}

QWidget *KelvRawToolHslAdjust::getWidget()
{
    return m_panel;
}

bool KelvRawToolHslAdjust::isEnabled()
{
    const KelvRawParamHandler *params = currentParams();
    if (!params)
        return false;
    return params->hsl.hue != 0 || params->hsl.saturation != 0 || params->hsl.lightness != 0;
}

void KelvRawToolHslAdjust::updateWidget()
{
    if (m_panel)
        m_panel->load();
}

void KelvRawToolHslAdjust::applyToTable(KelvRawColorTable *table)
{
    const KelvRawParamHandler *handler = currentParams();
    if (!table || !handler)
        return;
    const KelvRawHslParams params = handler->hsl;
    const int entries = table->getDimension();
    const double top = entries - 1;
    // The extra 65536 keeps the sum positive for negative hues, so the % below can wrap it: with
    // 65536 entries, hue -90 gives 49152, and a stored 20000 becomes 69152 % 65536 = 3616.
    const double hueShift = double(entries) * params.hue / 360.0 + 65536.0;
    const double lightShift = double(entries) * params.lightness / 100.0;
    quint16 *hsl = table->getTable(1);
#pragma omp parallel for
    for (int i = 0; i < entries; ++i) {
        quint16 *entry = hsl + i * KelvRawColorTable::kChannels;
        const qint64 hue = qint64(entry[0] + hueShift) % 65536;
        entry[0] = quint16(qBound<qint64>(0, hue, qint64(top)));
        // The saturation offset grows with the index i: at 50, entry 1000 gains 500, while entry 0
        // gains nothing.
        entry[1] = quint16(qBound(0.0, i * params.saturation / 100.0 + entry[1], top));
        entry[2] = quint16(qBound(0.0, entry[2] + lightShift, top));
    }
    table->setChanged(1, true);
}
