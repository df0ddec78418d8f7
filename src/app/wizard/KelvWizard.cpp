#include "KelvWizard.h"

#include "FinishPage.h"
#include "IntroPage.h"
#include "KelvResourceTranslator.h"
#include "OpenPage.h"
#include "RightMouseButtonPage.h"
#include "RightSidebarPage.h"
#include "ZoomPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <QWizardPage>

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
    // The style builds the header when it first lays a page out, and may fill it again
    // on a later page.
    connect(this, &QWizard::currentIdChanged, this, &KelvWizard::groundHeaderLikeDialog);
}

void KelvWizard::showEvent(QShowEvent *event)
{
    QWizard::showEvent(event);
    groundHeaderLikeDialog();
}

// The modern style fills the header with the text fields' ground (white in the toolkit's
// palette) while the skin gives the title and subtitle its own text colour, light in a
// dark skin: the header shows the dialog's ground instead, which the skin's text colour
// is made for. The header is the parent of the one word-wrapped label outside the pages,
// the subtitle.
void KelvWizard::groundHeaderLikeDialog()
{
    for (QLabel *label : findChildren<QLabel *>()) {
        QWidget *parent = label->parentWidget();
        bool inPage = false;
        for (QWidget *up = parent; up && up != this && !inPage; up = up->parentWidget())
            inPage = qobject_cast<QWizardPage *>(up) != nullptr;
        if (label->wordWrap() && !inPage && parent) {
            parent->setBackgroundRole(QPalette::Window);
            parent->setAutoFillBackground(false);
        }
    }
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
