#include "KelvInsideToolImageRotation.h"

namespace {

KelvInsideToolBase::Identity identityOf(int angle)
{
    if (angle == -90)
        return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70031"), QStringLiteral("90 Degrees CW"),
                QStringLiteral("Rotate the image")};
    if (angle == 90)
        return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70032"), QStringLiteral("90 Degrees CCW"),
                QStringLiteral("Rotate the image")};
    return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70033"), QStringLiteral("180 Degrees"),
            QStringLiteral("Rotate the image")};
}

} // namespace

KelvInsideToolImageRotation::KelvInsideToolImageRotation(QObject *parent, int angle)
    : KelvInsideToolBase(parent, identityOf(angle))
    , m_angle(angle)
{
}
