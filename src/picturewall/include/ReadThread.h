#ifndef READTHREAD_H
#define READTHREAD_H

#include "KelvPictureWallGlobal.h"

#include <QImage>
#include <QString>
#include <QThread>

// One of the picture wall's thumbnail readers. Each run makes the thumbnail (at most
// 160 x 120) of one picture: from the thumbnail cache when the cached file is at least
// as new as the picture, otherwise from the best source the file offers (a layered
// document's header, the embedded Exif thumbnail, dcraw's embedded preview of a raw
// file, the whole picture), which is then cached. Each run ends with one pix signal.
class KELVPICTUREWALL_EXPORT ReadThread : public QThread
{
    Q_OBJECT

public:
    explicit ReadThread(QObject *parent = nullptr);

    // Set only while the thread is not running.
    void setIndex(int index) { m_index = index; }
    void setPath(const QString &path) { m_path = path; }
    int index() const { return m_index; }
    QString path() const { return m_path; }

    // The thumbnail of a file from its own content, ignoring the cache; null when none.
    QImage buildThumbnail() const;

signals:
    // The thumbnail of path, null when the file gave none.
    void pix(QString path, QImage thumbnail);

protected:
    void run() override;

private:
    QImage documentThumbnail() const;
    QImage rawPreview() const;
    static QImage wholePicture(const QString &path);

    int m_index = 0;
    QString m_path;
};

#endif // READTHREAD_H
