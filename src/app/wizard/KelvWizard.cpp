#include "KelvWizard.h"

#include "FinishPage.h"
#include "IntroPage.h"
#include "KelvResourceTranslator.h"
#include "OpenPage.h"
#include "RightMouseButtonPage.h"
#include "RightSidebarPage.h"
#include "ZoomPage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

KelvWizard::KelvWizard(QWidget *parent)
    : QWizard(parent)
{
    installTranslator();
    setPage(Intro, new IntroPage(this));
    setPage(Open, new OpenPage(this));
    setPage(Zoom, new ZoomPage(this));
    setPage(RightMouseButton, new RightMouseButtonPage(this));
    setPage(RightSidebar, new RightSidebarPage(this));
    setPage(Finish, new FinishPage(this));
    setStartId(Intro);
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(tr("Getting started with Kelvari!"));
}

void KelvWizard::installTranslator()
{
    // One wizard translator per process, not one per wizard: it is replaced only when the
    // language has changed since the last wizard.
    static std::unique_ptr<QTranslator> installed;
    static QString installedLanguage;
    const QString language = QLocale().name();
    if (installed && language == installedLanguage)
        return;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset(installResourceTranslator(QStringLiteral("kelvwizardlib"), language));
    installedLanguage = language;
}
