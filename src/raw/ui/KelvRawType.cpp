/*
 * Decides by the suffix alone, without opening the file, whether a picture counts as camera raw.
 */
#include "KelvRawType.h"

#include <QFileInfo>

namespace {

const QStringList &rawSuffixes()
{
    // Entries must be lower case, because isRawSuffix lowers the suffix before it looks it up.
    static const QStringList suffixes = {
        QStringLiteral("raw"), QStringLiteral("nef"), QStringLiteral("cr2"), QStringLiteral("crw"),
        QStringLiteral("dng"), QStringLiteral("orf"), QStringLiteral("rw2"), QStringLiteral("rwz"),
        QStringLiteral("pef"), QStringLiteral("sr2"), QStringLiteral("srw"), QStringLiteral("arw"),
        QStringLiteral("nrw"), QStringLiteral("mos"), QStringLiteral("3fr"), QStringLiteral("mef"),
        QStringLiteral("kdc"), QStringLiteral("raf"), QStringLiteral("crf"), QStringLiteral("mrw"),
        QStringLiteral("ptx"),
    };
    return suffixes;
}

} // namespace

bool KelvRawType::isRaw(const QString &path)
{
    // For "a.b.NEF" the suffix is "NEF", which then matches "nef".
    return !path.isEmpty() && isRawSuffix(QFileInfo(path).suffix());
}

bool KelvRawType::isRawSuffix(const QString &suffix)
{
    return !suffix.isEmpty() && rawSuffixes().contains(suffix.toLower());
}

QStringList KelvRawType::rawFormatSuffixs()
{
    return rawSuffixes();
}
