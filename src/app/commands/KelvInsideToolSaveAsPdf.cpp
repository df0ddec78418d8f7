#include "KelvInsideToolSaveAsPdf.h"

namespace {

KelvInsideToolBase::Identity identityOf(bool eps)
{
    if (!eps)
        return {QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857C"), QStringLiteral("Save As PDF"),
                QStringLiteral("Save as a PDF document")};
    return {QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF857D"), QStringLiteral("Save As EPS"),
            QStringLiteral("Save as a PostScript document")};
}

} // namespace

KelvInsideToolSaveAsPdf::KelvInsideToolSaveAsPdf(QObject *parent, bool eps)
    : KelvInsideToolBase(parent, identityOf(eps))
    , m_eps(eps)
{
}
