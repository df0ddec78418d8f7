#include "KelvInsideToolNew.h"

KelvInsideToolNew::KelvInsideToolNew(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("39709A72-FCA3-4fd3-A800-162DE03F5835"), QStringLiteral("New"),
                                  QStringLiteral("Create new project")})
{
}
