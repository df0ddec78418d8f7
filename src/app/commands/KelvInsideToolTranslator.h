#ifndef KELVINSIDETOOLTRANSLATOR_H
#define KELVINSIDETOOLTRANSLATOR_H

#include <QString>

class QTranslator;

// Installs the built-in commands' translator for the language: ":/Resources/" first,
// then the resource root. Returns it, or null (and installs nothing) when neither loads.
QTranslator *loadInsideToolsTranslator(const QString &language);

#endif // KELVINSIDETOOLTRANSLATOR_H
