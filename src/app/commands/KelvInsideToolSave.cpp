#include "KelvInsideToolSave.h"

namespace {

KelvInsideToolBase::Identity identityOf(bool saveAs)
{
    if (!saveAs)
        return {QStringLiteral("3D4282B6-32E0-425a-A358-56653768C1C2"), QStringLiteral("Save"),
                QStringLiteral("Save the document")};
    return {QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857A"), QStringLiteral("Save As"),
            QStringLiteral("Save the document")};
}

} // namespace

KelvInsideToolSave::KelvInsideToolSave(QObject *parent, bool saveAs)
    : KelvInsideToolBase(parent, identityOf(saveAs))
    , m_saveAs(saveAs)
{
}
