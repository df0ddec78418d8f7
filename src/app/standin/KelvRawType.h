#ifndef KELVRAWTYPE_H
#define KELVRAWTYPE_H

#include <QObject>
#include <QString>
#include <QStringList>

// Which files are camera-raw files, by their suffix. Stands in for the camera-raw
// library's class of the same name until that library exists.
class KelvRawType : public QObject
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
