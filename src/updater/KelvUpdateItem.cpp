/*
 * Checks and converts the texts of a list entry, answering unusable text with false, an invalid
 * time or an empty array.
 */
#include "KelvUpdateItem.h"

#include <QRegularExpression>
#include <QStringList>

bool KelvUpdateItem::isSafePath(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return false;
    // Not anchored: a letter followed by a colon is refused anywhere in the path, as in "a/C:/b".
    static const QRegularExpression drive(QStringLiteral("[A-Za-z]:"));
    if (path.contains(drive))
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
    return !path.split(separators).contains(QStringLiteral(".."));
}

QDateTime KelvUpdateItem::parseTime(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return QDateTime();
    const QDate date = QDate::fromString(parts[0], QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(parts[1], QStringLiteral("hh:mm:ss"));
    // Both lists' stamps are read alike; as UTC no daylight-saving gap makes one invalid.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QByteArray KelvUpdateItem::parseSha256(const QString &text)
{
    // Checked first because fromHex() skips characters that are not hex digits instead of failing.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return hex.match(text).hasMatch() ? QByteArray::fromHex(text.toLatin1()) : QByteArray();
}
