/*
 * Finds a translation file among the compiled-in resources and installs it on the application,
 * either for a language the caller names or, once per name, for the default locale.
 */
#include "KelvToolPlugin.h"

#include "KelvToolManager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTranslator>

QTranslator *kelvInstallTranslator(const QString &deliverable, const QString &language)
{
    // Only the first part is lowercased: "Blur" with "de_DE" gives blur_de_DE.qm.
    const QString file = deliverable.toLower() + QLatin1Char('_') + language + QStringLiteral(".qm");
    QTranslator *translator = getTranslater(QStringLiteral(":/Resources/") + file);
    if (!translator)
        translator = getTranslater(QStringLiteral(":/") + file);
    if (!translator)
        return nullptr;
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator);
    return translator;
}

void kelvInstallTranslatorOnce(const QString &deliverable)
{
    static QSet<QString> installed;
    if (!QCoreApplication::instance() || installed.contains(deliverable))
        return;
    // Recorded before the attempt, so a missing file isn't searched for again.
    installed.insert(deliverable);
    kelvInstallTranslator(deliverable, QLocale().name());
}
