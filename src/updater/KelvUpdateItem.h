#ifndef KELVUPDATEITEM_H
#define KELVUPDATEITEM_H

#include <QDateTime>
#include <QString>

// One entry of an update file list.
struct KelvUpdateItem {
    // The entry's modification stamp; invalid when the list's text was not a time.
    QDateTime time;
    // Read from the list, not used: the SHA-256 below binds the file.
    QString md5;
    // Relative to the target folder with "/" separators; what matches two lists' entries.
    QString path;
    // Where the file is fetched from.
    QString url;
    bool isDir = false;
    // The file's size in bytes; 0 when the list's text was not a number.
    qint64 size = 0;
    // The file's SHA-256 (32 raw bytes); empty when the list gives none or not 64 hex
    // digits. With the size it binds the file to its entry of the signed list: a file
    // is kept only when both match.
    QByteArray sha256;

    // Whether the path stays inside the target folder: not absolute, no drive and no
    // part "..". A path that does not is never created or written.
    bool hasSafePath() const { return isSafePath(path); }
    static bool isSafePath(const QString &path);
    // A list's time text, "yyyy-MM-dd hh:mm:ss"; anything else gives an invalid time.
    static QDateTime parseTime(const QString &text);
    // A list's digest text: 64 hex digits give 32 bytes, anything else nothing.
    static QByteArray parseSha256(const QString &text);
};

#endif // KELVUPDATEITEM_H
