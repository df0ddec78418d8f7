#include "KelvInsideToolImageMirror.h"

namespace {

KelvInsideToolBase::Identity identityOf(bool horizontal)
{
    if (horizontal)
        return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70041"), QStringLiteral("Flip Canvas Horizontal"),
                QStringLiteral("Flip the image")};
    return {QStringLiteral("DA6C755A-D795-4c41-A7AB-35EB1FE70042"), QStringLiteral("Flip Canvas Vertical"),
            QStringLiteral("Flip the image")};
}

} // namespace

KelvInsideToolImageMirror::KelvInsideToolImageMirror(QObject *parent, bool horizontal)
    : KelvInsideToolBase(parent, identityOf(horizontal))
    , m_horizontal(horizontal)
{
}
