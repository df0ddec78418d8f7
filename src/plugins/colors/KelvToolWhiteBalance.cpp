/*
 * Corrects a colour cast by scaling red and blue through a lookup table. An automatic tool counts
 * its gains and rebuilds the table before the base class prepares the application; otherwise the
 * base class gets the table as it stands. Saving and loading carry the table alone, so the gain
 * getters do not follow a loaded table.
 */
#include "KelvToolWhiteBalance.h"

#include "KelvCanvas.h"
#include "KelvContext.h"
#include "KelvHistogram.h"
#include "KelvLayer.h"
#include "KelvLog.h"
#include "KelvMessageSink.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>

namespace {

// The master in the first column, then red, green and blue.
constexpr KelvMappingTable::Components kWhiteBalanceComponents = {KelvMappingTable::Master, KelvMappingTable::Red,
                                                                  KelvMappingTable::Green, KelvMappingTable::Blue};

// The near-grey threshold of the histogram: luma minus both chroma magnitudes above it.
constexpr double kNearGrey = 10;

bool usable(double gain)
{
    return std::isfinite(gain) && gain > 0;
}

} // namespace

KelvToolWhiteBalance::KelvToolWhiteBalance(QObject *parent, bool automatic)
    : KelvTableTool(parent, kWhiteBalanceComponents)
    , m_automatic(automatic)
{
    setToolInfo();
    m_shaderResource = QStringLiteral(":/Resources/curves.glsl_");
    buildMappingTable(); // the texture comes with the first use, in a current GL context
}

void KelvToolWhiteBalance::setToolInfo()
{
    m_GUID = QStringLiteral("69AE7BF2-279A-4765-9892-4CBBF4848017");
    m_name = QStringLiteral("Auto White Balance");
    m_info = tr("Auto White Balance");
    m_version = QStringLiteral("1.1");
}

void KelvToolWhiteBalance::setGains(double red, double blue)
{
    // Each gain falls back on its own: setGains(0, 1.2) stores 1 and 1.2.
    m_redGain = usable(red) ? red : 1.0;
    m_blueGain = usable(blue) ? blue : 1.0;
}

void KelvToolWhiteBalance::buildMappingTable()
{
    // The order must match kWhiteBalanceComponents, since the column number indexes both.
    const double gains[] = {1.0, m_redGain, m_greenGain, m_blueGain};
    // With a gain of 1.5, level 100 becomes 150, while level 200 would be 300 and is stored as
    // 255.
    for (int level = 0; level < KelvMappingTable::kLevels; ++level) {
        for (int column = 0; column < KelvMappingTable::kColumns; ++column)
            m_table.at(level, column) = float(std::clamp(level * gains[column], 0.0, 255.0));
    }
}

bool KelvToolWhiteBalance::countGains()
{
    KelvCanvas *canvas = m_document ? m_document->getCanvas() : nullptr;
    if (!canvas)
        return true; // nothing to count: the gains stay
    // The threshold and the refreshed thumbnail must be in place before updateHistogram counts;
    // the gains are read after that.
    canvas->getHistogram()->setPhi(kNearGrey);
    if (m_layer)
        m_layer->updateFullThumb(); // the histogram's copy of the layer, as it is now
    canvas->updateHistogram();
    const KelvHistogram *histogram = canvas->getHistogram();
    // One unusable gain discards both, so that a picture is not corrected in a single channel.
    const bool found = usable(histogram->getAr()) && usable(histogram->getAb());
    setGains(found ? histogram->getAr() : 1.0, found ? histogram->getAb() : 1.0);
    return found;
}

void KelvToolWhiteBalance::preApplyEntire()
{
    if (m_automatic) {
        if (!countGains())
            KelvMessageSink::information(tr("Auto White Balance"),
                                         tr("No neutral area was found in the picture: its colours are kept."));
        // Also needed when nothing was found: the gains are then 1, and the rebuilt identity table
        // replaces that of an earlier application.
        buildMappingTable();
    }
    KelvTableTool::preApplyEntire();
}

void KelvToolWhiteBalance::serializeParams(QDataStream &stream)
{
    stream << quint32(KelvMappingTable::kRawBytes);
    m_table.writeRaw(stream);
}

void KelvToolWhiteBalance::deserializeParams(QDataStream &stream)
{
    // The length is checked before any float is read, so a refused block leaves the present table
    // whole.
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok || length != quint32(KelvMappingTable::kRawBytes)) {
        KelvLog::Instance()->Log("Auto white balance: stored table of %u bytes refused, the table is kept\n",
                                 unsigned(length));
        // The failed status tells the caller of the refusal.
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    m_table.readRaw(stream);
}
