#ifndef KELVRAWTOOLNEIGHBORSENSTIVE_H
#define KELVRAWTOOLNEIGHBORSENSTIVE_H

#include "KelvRawTool.h"

#include <QRectF>

class KelvGLFramebufferObject;
class KelvGLTexture2D;
class KelvRawData;

// A develop tool that runs passes of its own over the picture's neighbourhood. It never
// touches the lookup tables: a render for it reuses the tables as they are.
class KELVRAW_EXPORT KelvRawToolNeighborSenstive : public KelvRawTool
{
    Q_OBJECT

public:
    // The tool's pass: the rectangle `rect` (pixels of `data`) of the input drawn into the
    // whole `target`, through `fbo` when given. Tools that read the picture itself take
    // `data`'s source texture and ignore `source`; the others read `source`. False, nothing
    // drawn, for the base.
    virtual bool renderPass(KelvGLTexture2D *target, KelvGLTexture2D *source, KelvRawData *data,
                            const QRectF &rect, KelvGLFramebufferObject *fbo);

protected:
    KelvRawToolNeighborSenstive(const QString &name, const QString &guid, QObject *parent);
};

#endif // KELVRAWTOOLNEIGHBORSENSTIVE_H
