#include "KelvInsideToolImageSize.h"

KelvInsideToolImageSize::KelvInsideToolImageSize(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70001"), QStringLiteral("Image Size"),
                                  QStringLiteral("Resize the image")})
{
}
