#ifndef KELVRAWTYPE_H
#define KELVRAWTYPE_H

#include "KelvRawGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Which files are camera-raw files, by their suffix: every deliverable that opens pictures
// asks it, and sends the files it accepts to the develop dialog.
class KELVRAW_EXPORT KelvRawType : public QObject
{
    Q_OBJECT

public:
    // The path has a non-empty suffix (after the last dot of the file name) that is raw.
    static bool isRaw(const QString &path);
    // The lower-cased suffix is one of the list; false for an empty suffix.
    static bool isRawSuffix(const QString &suffix);
    // A copy of the 21 raw suffixes, "raw" first and "ptx" last.
    static QStringList rawFormatSuffixs();
};

#endif // KELVRAWTYPE_H
