/*
 * Assembles a multipart/form-data body. The add methods collect parts, each with its headers, and
 * finish() picks a boundary and joins them. contentType() names that boundary, so it must be
 * called after finish().
 */
#include "KelvSNSUploadBody.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <algorithm>

void KelvSNSUploadBody::addText(const QString &name, const QByteArray &value)
{
    m_parts << "Content-Disposition: form-data; name=\"" + name.toUtf8() + "\"\r\n\r\n" + value;
}

void KelvSNSUploadBody::addPicture(const QString &name, const QString &fileName, const QImage &picture)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // When the picture cannot be encoded, the part is still added, with no bytes in it.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG"))
        jpeg.clear();
    m_parts << "Content-Disposition: form-data; name=\"" + name.toUtf8() + "\"; filename=\"" + fileName.toUtf8()
                   + "\"\r\nContent-Type: image/jpeg\r\n\r\n" + jpeg;
}

// Draws until a boundary is not empty and occurs in no part, so `draw` must yield such a value at
// some point. With boundary B and one part P the body is "--B", P and "--B--", each ended by CR
// LF.
QByteArray KelvSNSUploadBody::finish(const BoundaryDraw &draw)
{
    // A boundary met inside a part (the JPEG bytes can hold anything) would cut it.
    const auto occurs = [this](const QByteArray &boundary) {
        return std::any_of(m_parts.cbegin(), m_parts.cend(),
                           [&boundary](const QByteArray &part) { return part.contains(boundary); });
    };
    do {
        m_boundary = draw();
    } while (m_boundary.isEmpty() || occurs(m_boundary));

    QByteArray body;
    for (const QByteArray &part : m_parts)
        body += "--" + m_boundary + "\r\n" + part + "\r\n";
    return body + "--" + m_boundary + "--\r\n";
}

QByteArray KelvSNSUploadBody::contentType() const
{
    return "multipart/form-data; boundary=" + m_boundary;
}

// Five groups of five characters joined by hyphens, with two more hyphens at each end: 2 + 25 + 4
// + 2 = 33 characters.
QByteArray KelvSNSUploadBody::randomBoundary()
{
    static const char kBoundaryLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QByteArray boundary("--");
    for (int group = 0; group < 5; ++group) {
        if (group > 0)
            boundary += '-';
        // bounded(36) gives 0 to 35, which leaves out the array's closing zero.
        for (int i = 0; i < 5; ++i)
            boundary += kBoundaryLetters[QRandomGenerator::global()->bounded(36)];
    }
    return boundary + "--";
}
