#ifndef KELVSNSUPLOADBODY_H
#define KELVSNSUPLOADBODY_H

#include <QByteArray>
#include <QString>

class QImage;

// The multipart/form-data body of a picture upload, built whole in memory: text
// parts and the picture as JPEG, each opened by the boundary line, then the closing line.
class KelvSNSUploadBody
{
public:
    void addText(const QString &name, const QByteArray &value);
    // The picture as JPEG at the writer's default quality; an empty part when it
    // cannot be encoded.
    void addPicture(const QString &name, const QString &fileName, const QImage &picture);
    // The body with its closing line.
    QByteArray finish() const;
    QByteArray contentType() const;

private:
    void openPart(const QByteArray &disposition);

    QByteArray m_body;
};

#endif // KELVSNSUPLOADBODY_H
