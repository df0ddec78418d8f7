#include "KelvInsideToolPrint.h"

KelvInsideToolPrint::KelvInsideToolPrint(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("CD556497-37E3-4ba5-A468-D5CF05BF8111"), QStringLiteral("Print"),
                                  QStringLiteral("Print the document")})
{
}
