/*
 * Loads a Qt translation from the resources and installs it for the whole application.
 */
#include "KelvResourceTranslator.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

QTranslator *installResourceTranslator(const QString &stem, const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    // Stem "app" and language "de" give "app_de.qm".
    const QString file = stem + QLatin1Char('_') + language + QStringLiteral(".qm");
    if (!translator->load(QStringLiteral(":/Resources/") + file) && !translator->load(QStringLiteral(":/") + file))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    // Installing does not transfer ownership, hence the release.
    return translator.release();
}
