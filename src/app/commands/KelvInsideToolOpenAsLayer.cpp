#include "KelvInsideToolOpenAsLayer.h"

KelvInsideToolOpenAsLayer::KelvInsideToolOpenAsLayer(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ed-97D8-9F881EAE77F1"), QStringLiteral("Open as a Layer"),
                                  QStringLiteral("Open as a Layer")})
{
}
