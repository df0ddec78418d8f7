#include "KelvRawToolNeighborSenstive.h"

KelvRawToolNeighborSenstive::KelvRawToolNeighborSenstive(const QString &name, const QString &guid, QObject *parent)
    : KelvRawTool(name, guid, NeighborSensitive, parent)
{
}

bool KelvRawToolNeighborSenstive::renderPass(KelvGLTexture2D *, KelvGLTexture2D *, KelvRawData *, const QRectF &,
                                             KelvGLFramebufferObject *)
{
    return false;
}
