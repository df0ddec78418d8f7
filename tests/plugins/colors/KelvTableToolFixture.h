#ifndef KELVTABLETOOLFIXTURE_H
#define KELVTABLETOOLFIXTURE_H

// For the tests of the table tools, built from the plug-in's sources: a render checked
// against the tool's mapping table as the curves program looks it up.
#include "KelvColorToolFixture.h"
#include "KelvMappingTable.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace KelvColorTools {

// Floats as a stored table holds them: 4 bytes each, little-endian, nothing in front.
inline QByteArray littleEndianFloats(const std::vector<float> &values)
{
    QByteArray bytes(int(values.size() * 4), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        quint32 bits;
        std::memcpy(&bits, &values[i], 4);
        qToLittleEndian(bits, bytes.data() + i * 4);
    }
    return bytes;
}

// What the curves program makes of `value` (0 to 1) in `column` of `table`: the texel
// bytes of the level below and above, on the straight line between them.
inline double tableCurve(const KelvMappingTable &table, double value, int column)
{
    const double level = value * 255, below = std::floor(level), above = std::min(below + 1, 255.0);
    const double low = KelvMappingTable::toByte(table.at(int(below), column)) / 255.0;
    const double high = KelvMappingTable::toByte(table.at(int(above), column)) / 255.0;
    return low + (high - low) * (level - below);
}

// Checks a table tool's render of a layer against the table: each edited colour value
// through its own column (`columnOf[0..2]` for red, green, blue), then the master column,
// within `tolerance` (and the rounding of the expected value); every other value as
// before.
inline bool rendersThroughTable(const RenderCase &layer, const QByteArray &before, const QByteArray &after,
                                const KelvMappingTable &table, const int (&columnOf)[3], int master, double tolerance)
{
    for (int i = 0; i < layer.values(); ++i) {
        const int was = layer.value(before, i), is = layer.value(after, i);
        if (!layer.edited(i)) {
            if (is != was) {
                qWarning("value %d changed: %d for %d", i, is, was);
                return false;
            }
            continue;
        }
        const int column = columnOf[2 - i % 4]; // blue, green, red, alpha in memory
        const double own = tableCurve(table, double(was) / layer.maximum(), column);
        const double expected = tableCurve(table, own, master) * layer.maximum();
        if (std::abs(is - expected) > tolerance + 1e-3) {
            qWarning("value %d: %d for %f", i, is, expected);
            return false;
        }
    }
    return true;
}

} // namespace KelvColorTools

#endif // KELVTABLETOOLFIXTURE_H
