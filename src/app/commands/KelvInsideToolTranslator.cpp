#include "KelvInsideToolTranslator.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

QTranslator *loadInsideToolsTranslator(const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral("kelvinsidetools_") + language + QStringLiteral(".qm");
    if (!translator->load(QStringLiteral(":/Resources/") + file) && !translator->load(QStringLiteral(":/") + file))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator.release(); // lives until the process ends
}
