#ifndef KELVEXIVMANAGER_H
#define KELVEXIVMANAGER_H

#include "KelvExifData.h"
#include "KelvExivGlobal.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

#include <memory>
#include <string>

// Holds the Exif data of the picture opened last and writes it into saved JPEG files.
// Metadata comes from outside: a damaged block is logged and read as none.
class KELVEXIV_EXPORT KelvExivManager
{
public:
    static KelvExivManager *getInstance();
    ~KelvExivManager();
    KelvExivManager(const KelvExivManager &) = delete;
    KelvExivManager &operator=(const KelvExivManager &) = delete;

    // Holds the Exif data of the file; false (holding none) when it has none or
    // cannot be read.
    bool load(const QString &path);
    // Holds data read before (none drops what was held).
    void hold(const KelvExifData &data);
    // Holds no Exif data (a document without a source file).
    void clear();
    // The data held now, for writing on another thread.
    KelvExifData held() const;
    // Writes the held Exif data into the JPEG file at path, with the picture size,
    // the program as its software and the thumbnail, replacing the file whole; false
    // (the file as it was) when it cannot be read or written.
    bool save(const QString &path, const QSize &size, const QImage &thumbnail);
    // The same into a whole JPEG file held in memory, with the given data instead of
    // the held one; the bytes come out as save would leave the file. Safe to call from
    // several threads at once. False (bytes unchanged) when they are no JPEG it can write.
    static bool embed(QByteArray *jpeg, const KelvExifData &data, const QSize &size, const QImage &thumbnail);
    // The thumbnail embedded in a picture file; null when there is none. Safe to call
    // from several threads at once.
    static QImage thumbnail(const QString &path);

    // The tags worth showing, as (label, key) pairs in display order, the labels in the
    // application's language.
    static QList<QPair<QString, QString>> commonExifLabel();
    // Installs the library's translation for the application's language, once.
    static void installTranslator();
    // The display text of a tag of the held data; empty when it has no such tag.
    QString getValueByKey(const std::string &key) const;

    // The software named in every saved file.
    static QString softwareName();

private:
    KelvExivManager();

    struct Data;
    std::unique_ptr<Data> m_data;
};

#endif // KELVEXIVMANAGER_H
