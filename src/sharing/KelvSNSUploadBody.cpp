#include "KelvSNSUploadBody.h"

#include <QBuffer>
#include <QImage>

namespace {

const QByteArray kUploadBoundary = QByteArrayLiteral("--M156A-8Y6B7-8A15D-5C397-F8ELD--");

} // namespace

void KelvSNSUploadBody::openPart(const QByteArray &disposition)
{
    m_body += "--" + kUploadBoundary + "\r\n";
    m_body += "Content-Disposition: form-data; " + disposition + "\r\n";
}

void KelvSNSUploadBody::addText(const QString &name, const QByteArray &value)
{
    openPart("name=\"" + name.toUtf8() + "\"");
    m_body += "\r\n" + value + "\r\n";
}

void KelvSNSUploadBody::addPicture(const QString &name, const QString &fileName, const QImage &picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG"))
        jpeg.clear();
    openPart("name=\"" + name.toUtf8() + "\"; filename=\"" + fileName.toUtf8() + "\"");
    m_body += "Content-Type: image/jpeg\r\n\r\n" + jpeg + "\r\n";
}

QByteArray KelvSNSUploadBody::finish() const
{
    return m_body + "--" + kUploadBoundary + "--\r\n";
}

QByteArray KelvSNSUploadBody::contentType() const
{
    return "multipart/form-data; boundary=" + kUploadBoundary;
}
