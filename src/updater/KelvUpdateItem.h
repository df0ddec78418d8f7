#ifndef KELVUPDATEITEM_H
#define KELVUPDATEITEM_H

#include <QDateTime>
#include <QString>

// One entry of an update file list.
struct KelvUpdateItem {
    // The entry's modification stamp; invalid when the list's text was not a time.
    QDateTime time;
    // Read from the list, not used.
    QString md5;
    // Relative to the target folder with "/" separators; what matches two lists' entries.
    QString path;
    // Where the file is fetched from.
    QString url;
    bool isDir = false;
    // Read from the list, not used.
    int size = 0;

    // Whether the path stays inside the target folder: not absolute, no drive and no
    // part "..". A path that does not is never created or written.
    bool hasSafePath() const;
    // A list's time text, "yyyy-MM-dd hh:mm:ss"; anything else gives an invalid time.
    static QDateTime parseTime(const QString &text);
};

#endif // KELVUPDATEITEM_H
