#ifndef KELVSNSUPLOADBODY_H
#define KELVSNSUPLOADBODY_H

#include "KelvSNSGlobal.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QImage;

// The multipart/form-data body of a picture upload, built whole in memory: text
// parts and the picture as JPEG, each opened by the boundary line, then the closing line.
// The boundary is drawn anew for each body and never occurs in any part.
class KELVSNS_EXPORT KelvSNSUploadBody
{
public:
    using BoundaryDraw = std::function<QByteArray()>;

    void addText(const QString &name, const QByteArray &value);
    // The picture as JPEG at the writer's default quality; an empty part when it
    // cannot be encoded.
    void addPicture(const QString &name, const QString &fileName, const QImage &picture);
    // Draws the boundary and lays out the body with its closing line.
    QByteArray finish(const BoundaryDraw &draw = randomBoundary);
    // "multipart/form-data; boundary=" and the boundary that finish() drew.
    QByteArray contentType() const;

    // Five groups of five random digits and capitals between "-", framed by "--".
    static QByteArray randomBoundary();

private:
    QList<QByteArray> m_parts;
    QByteArray m_boundary;
};

#endif // KELVSNSUPLOADBODY_H
