#include "KelvInsideToolPaste.h"

KelvInsideToolPaste::KelvInsideToolPaste(QObject *parent)
    : KelvInsideToolBase(parent, {QStringLiteral("AEF8BDE8-BB8C-49ED-97D8-9F881EAE1988"), QStringLiteral("Paste"),
                                  QStringLiteral("Paste")})
{
}
