/*
 * Binds the shared resource-translator installer to the "kelvinsidetools" name.
 */
#include "KelvInsideToolTranslator.h"

#include "KelvResourceTranslator.h"

QTranslator *loadInsideToolsTranslator(const QString &language)
{
    return installResourceTranslator(QStringLiteral("kelvinsidetools"), language);
}
