/*
 * Compares dotted version numbers part by part as numbers, not as text, so "1.10" is higher than
 * "1.9". All three public functions rest on versionParts(), which turns text into a trimmed list
 * of numbers or into nothing, so they agree on what counts as a version.
 */
#include "KelvVersion.h"

#include <QList>
#include <QStringList>
#include <QStringView>

namespace {

// The parts of a version up to its last one that is not 0 (at least one); nothing when
// text is none.
std::optional<QList<quint64>> versionParts(const QString &text)
{
    QList<quint64> parts;
    for (const QStringView part : QStringView(text).split(QLatin1Char('.'))) {
        if (part.isEmpty())
            return std::nullopt;
        // Only ASCII digits: no sign, space or digit of another script.
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        // Fails for a part above 64 bits, such as 18446744073709551616, instead of wrapping round.
        bool fits = false;
        const quint64 value = part.toULongLong(&fits);
        if (!fits)
            return std::nullopt;
        parts << value;
    }
    while (parts.size() > 1 && parts.last() == 0)
        parts.removeLast();
    if (parts.size() > KelvVersion::kMostParts)
        return std::nullopt;
    return parts;
}

} // namespace

std::optional<int> KelvVersion::compare(const QString &a, const QString &b)
{
    const std::optional<QList<quint64>> left = versionParts(a);
    const std::optional<QList<quint64>> right = versionParts(b);
    if (!left || !right)
        return std::nullopt;
    // A missing part reads as 0: "1.9" against "1.9.5" differs at the third part, 0 < 5, giving
    // -1.
    for (qsizetype i = 0; i < qMax(left->size(), right->size()); ++i) {
        const quint64 x = left->value(i, 0);
        const quint64 y = right->value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool KelvVersion::isVersion(const QString &text)
{
    return versionParts(text).has_value();
}

QString KelvVersion::normalised(const QString &text)
{
    // Leading zeros vanish as well: "01.2.0" gives "1.2".
    const std::optional<QList<quint64>> parts = versionParts(text);
    if (!parts)
        return QString();
    QStringList numbers;
    for (const quint64 part : *parts)
        numbers << QString::number(part);
    return numbers.join(QLatin1Char('.'));
}
