#ifndef KELVRESOURCETRANSLATOR_H
#define KELVRESOURCETRANSLATOR_H

#include <QString>

class QTranslator;

// Installs the translator <stem>_<language>.qm of the compiled-in resources, looked up
// under ":/Resources/" first, then at the resource root. Returns it (it lives until the
// process ends), or null and installs nothing when neither loads.
QTranslator *installResourceTranslator(const QString &stem, const QString &language);

#endif // KELVRESOURCETRANSLATOR_H
