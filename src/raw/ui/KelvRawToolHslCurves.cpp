/*
 * Configures the shared curves tool with its own name, GUID suffix and three channel labels, which
 * are translated once, at construction; the base class does the rest.
 */
#include "KelvRawToolHslCurves.h"

#include <QCoreApplication>

KelvRawToolHslCurves::KelvRawToolHslCurves(QObject *parent)
    : KelvRawToolCurves(QString::fromLatin1(QT_TRANSLATE_NOOP("KelvRawToolCurves", "HSL Curves")), "20X4", true,
                        {QCoreApplication::translate("KelvRawToolHslCurves", "Hue"),
                         QCoreApplication::translate("KelvRawToolHslCurves", "Saturation"),
                         QCoreApplication::translate("KelvRawToolHslCurves", "Lightness")},
                        parent)
{
}
